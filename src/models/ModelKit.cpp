#include "models/ModelKit.h"

namespace {

// What one fin's columns share, worked out once per fin.
struct FinFrame {
    const FinPart& fin;
    const float* bend;
    const float* sway;
    float fixedSway;  // the sway of a fin on one segment, or with its own sway segment
    float waveScale;
    MeshScale size;
};

// Moves p's emitted position where the reshape puts it.
void Reshape(MeshOffset& moved, const MeshPoint& p, const PointReshape& r, int c, const MeshScale& size) {
    const float odd = c % 2 == 1 ? 1.0f : 0.0f;
    const auto axis = [&](float v, float scale, float shift, float perColumn, float oddColumns) {
        return v * (scale - 1.0f) + shift + static_cast<float>(c) * perColumn + odd * oddColumns;
    };
    moved.x += size.x * axis(p.x, r.scale.x, r.shift.x, r.perColumn.x, r.oddColumns.x);
    moved.y += size.y * axis(p.y, r.scale.y, r.shift.y, r.perColumn.y, r.oddColumns.y);
    moved.z += size.z * axis(p.z, r.scale.z, r.shift.z, r.perColumn.z, r.oddColumns.z);
}

StripColumn FinColumn(const FinFrame& f, int c, bool mirror) {
    const FinPart& fin = f.fin;
    StripColumn col;
    col.keepBend = !fin.segments;
    if (fin.segments) col.angle = AtSegment(f.bend, fin.segments[c]);
    if (fin.reshape) {
        Reshape(col.first, fin.mesh[c][0], fin.reshape->first, c, f.size);
        Reshape(col.second, fin.mesh[c][1], fin.reshape->second, c, f.size);
        // The mirrored fin is reshaped as its mirror image.
        if (mirror) {
            col.first.y = -col.first.y;
            col.second.y = -col.second.y;
        }
    }
    if (fin.sways) {
        const bool own = fin.segments && fin.swaySegment < 0.0f;
        const float sway = fin.swaySegments ? AtSegment(f.sway, fin.swaySegments[c])
                           : own           ? AtSegment(f.sway, fin.segments[c]) * fin.swayScale
                                           : f.fixedSway;
        const float outer =
            fin.outerSwaySegment >= 0.0f ? AtSegment(f.sway, fin.outerSwaySegment) * fin.swayScale : sway;
        col.first.y += outer * f.waveScale;
        col.second.y += sway * f.waveScale;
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
    const FinFrame frame = {fin, bend, sway, fin.sways ? AtSegment(sway, swaySegment) * fin.swayScale : 0.0f,
                            waveScale, size};
    const int sides = fin.paired ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        const bool mirror = side == 1;
        EmitStrip(fish, &fin.mesh[0][0], &fin.mesh[0][1], fin.columns, 2, size, mirror,
                  [&](int c) { return FinColumn(frame, c, mirror); });
    }
}
