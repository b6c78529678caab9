#include "models/ModelKit.h"

namespace {

// What one fin's columns share, worked out once per fin.
struct FinFrame {
    const FinPart& fin;
    const float* bend;
    const float* sway;
    float fixedSway;  // the sway of a fin on one segment, or with its own sway segment
    float waveScale;
};

StripColumn FinColumn(const FinFrame& f, int c, bool mirror) {
    const FinPart& fin = f.fin;
    StripColumn col;
    col.keepBend = !fin.segments;
    if (fin.segments) col.angle = AtSegment(f.bend, fin.segments[c]);
    if (fin.sways) {
        const bool own = fin.segments && fin.swaySegment < 0.0f;
        const float sway = fin.swaySegments ? AtSegment(f.sway, fin.swaySegments[c])
                           : own           ? AtSegment(f.sway, fin.segments[c]) * fin.swayScale
                                           : f.fixedSway;
        col.first.y = col.second.y = sway * f.waveScale;
    }
    if (fin.edge) {
        // An axis the wave does not move along is left as it is (adding
        // 0 x e would change nothing). The mirrored fin of a pair moves the
        // other way across the body, unless the pair keeps the wave; the
        // sway moves both alike.
        const float e = fin.edge[c] * f.waveScale;
        const float side = mirror && !fin.mirrorKeepsWave ? -1.0f : 1.0f;
        const auto move = [&](MeshOffset& moved) {
            if (fin.along.x != 0.0f) moved.x += fin.along.x * e;
            moved.y += side * (fin.along.y * e);
            if (fin.along.z != 0.0f) moved.z += fin.along.z * e;
        };
        if (fin.edgePoint != 1) move(col.first);
        if (fin.edgePoint != 0) move(col.second);
    }
    return col;
}

}  // namespace

void EmitFin(CFishBase& fish, const FinPart& fin, const float* bend, const float* sway, float waveScale) {
    EmitFinAt(fish, fin, bend, sway, fish.SizeFactor(), waveScale);
}

void EmitFinAt(CFishBase& fish, const FinPart& fin, const float* bend, const float* sway, const MeshScale& size,
               float waveScale) {
    if (!fin.segments) fish.SetBendMatrix(AtSegment(bend, fin.segment), 0.0f, 0.0f, 1.0f);
    const float swaySegment = fin.swaySegment >= 0.0f ? fin.swaySegment : fin.segment;
    const FinFrame frame = {fin, bend, sway, fin.sways ? AtSegment(sway, swaySegment) * fin.swayScale : 0.0f, waveScale};
    const int sides = fin.paired ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        const bool mirror = side == 1;
        EmitStrip(fish, &fin.mesh[0][0], &fin.mesh[0][1], fin.columns, 2, size, mirror,
                  [&](int c) { return FinColumn(frame, c, mirror); });
    }
}
