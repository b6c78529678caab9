#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishModel04, a deep, flat-sided bream with a spiny
// and a soft dorsal fin: positions at size 1, x from the snout (-0.5) to the
// tail's rear edge (+0.5), y across (the stored side is -y, its mirror +y),
// z up. The body and both jaws share one side projection.

namespace FishModel04Mesh {

// The skin layout. The front and rear dorsal fins share the strip s 0.40 to
// 0.475 above t 1.815; paint it as one fin.
inline constexpr SkinRect kSkin[] = {
    {"body side and jaws (side view: s = 1.15874x + 0.58523, t = 1.15874z + 1.25453)", 0.005f, 0.995f, 1.005f,
     1.535f},
    {"spiny front dorsal fin (side view, ray tips and notches alternate)", 0.005f, 0.475f, 1.815f, 1.995f},
    {"soft rear dorsal fin (side view)", 0.4f, 0.715f, 1.75f, 1.995f},
    {"pectoral fins (s along x, t up)", 0.455f, 0.71f, 1.545f, 1.74f},
    {"pelvic fins (s along x, t up)", 0.295f, 0.45f, 1.545f, 1.695f},
    {"anal fin (side view)", 0.005f, 0.285f, 1.545f, 1.735f},
    {"tail fin (side view)", 0.725f, 0.995f, 1.545f, 1.995f},
    {"eye (pupil at (0.346, 1.752), iris to 0.018, rim 0.047)", 0.295f, 0.395f, 1.705f, 1.8f},
};

extern const MeshPoint kBody[12][5];
extern const MeshPoint kUpperJaw[6][3];
extern const MeshPoint kLowerJaw[6][3];
extern const MeshPoint kDorsalFinFront[14][2];
extern const MeshPoint kDorsalFinRear[10][2];
extern const MeshPoint kPectoralFin[9][2];
extern const MeshPoint kPelvicFin[9][2];
extern const MeshPoint kAnalFin[13][2];
extern const MeshPoint kTailFin[14][2];
extern const MeshPoint kEye[5][3];

}  // namespace FishModel04Mesh
