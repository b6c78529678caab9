#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishModel03, a perch-like fish with a spiny and a
// soft dorsal fin and a jutting lower jaw: positions at size 1, x from the
// chin (-0.5) to the tail tip (+0.5), y across (the stored side is -y, its
// mirror +y), z up. The fins and the body take side projections of their
// points; the jaws have their own corner of the skin.

namespace FishModel03Mesh {

// The skin layout.
inline constexpr SkinRect kSkin[] = {
    {"body side (side view: s = 1.048x + 0.565, t = 1.374z + 1.537)", 0.165f, 0.975f, 1.365f, 1.765f},
    {"head: upper jaw (t 1.523 up) and lower jaw (up to t 1.559), side views", 0.005f, 0.205f, 1.42f, 1.68f},
    {"spiny front dorsal fin (side view)", 0.005f, 0.56f, 1.795f, 1.925f},
    {"soft rear dorsal fin (side view)", 0.58f, 0.995f, 1.795f, 1.995f},
    {"pectoral fins (side view)", 0.445f, 0.755f, 1.11f, 1.33f},
    {"pelvic fins (side view)", 0.005f, 0.095f, 1.005f, 1.115f},
    {"anal fin (side view)", 0.005f, 0.435f, 1.125f, 1.33f},
    {"tail fin (side view)", 0.765f, 0.995f, 1.005f, 1.325f},
    {"eye (pupil at (0.156, 1.058), iris to 0.0215, rim 0.0525)", 0.1f, 0.21f, 1.005f, 1.115f},
};

extern const MeshPoint kBody[9][5];
extern const MeshPoint kUpperJaw[5][3];
extern const MeshPoint kLowerJaw[5][3];
extern const MeshPoint kDorsalFinFront[5][2];
extern const MeshPoint kDorsalFinRear[8][2];
extern const MeshPoint kPectoralFin[11][2];
extern const MeshPoint kPelvicFin[8][2];
extern const MeshPoint kAnalFin[10][2];
extern const MeshPoint kTailFin[13][2];
extern const MeshPoint kEye[5][3];

}  // namespace FishModel03Mesh
