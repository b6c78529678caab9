#include "models/ModelKit.h"

namespace {

StripColumn FinColumn(const FinPart& fin, const float* bend, const float* sway, int c, bool mirror) {
    const float segment = fin.segments ? fin.segments[c] : fin.segment;
    StripColumn col;
    col.keepBend = !fin.segments;
    col.angle = AtSegment(bend, segment);
    if (fin.sways) col.first.y = col.second.y = AtSegment(sway, fin.swaySegment >= 0.0f ? fin.swaySegment : segment);
    if (fin.edge) {
        const float e = fin.edge[c];
        for (int point = 0; point < 2; ++point) {
            if (fin.edgePoint != point && fin.edgePoint != FinPart::kBothPoints) continue;
            MeshOffset& moved = point == 0 ? col.first : col.second;
            moved.x += fin.along.x * e;
            moved.y += fin.along.y * e;
            moved.z += fin.along.z * e;
        }
    }
    if (mirror) {
        col.first.y = -col.first.y;
        col.second.y = -col.second.y;
    }
    return col;
}

}  // namespace

void EmitFin(CFishBase& fish, const FinPart& fin, const float* bend, const float* sway) {
    if (!fin.segments) fish.SetBendMatrix(AtSegment(bend, fin.segment), 0.0f, 0.0f, 1.0f);
    const float size = fish.SizeFactor();
    const int sides = fin.paired ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        const bool mirror = side == 1;
        EmitStrip(fish, &fin.mesh[0][0], &fin.mesh[0][1], fin.columns, 2, size, mirror,
                  [&](int c) { return FinColumn(fin, bend, sway, c, mirror); });
    }
}
