#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel04 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishModel04Skin {

inline constexpr SkinRect kBody{"body side and jaws (side view: s = 1.15874x + 0.58523, t = 1.15874z + 1.25453)",
                                0.005f, 0.995f, 1.005f, 1.535f};
inline constexpr SkinRect kSpinyDorsal{"spiny front dorsal fin (side view, ray tips and notches alternate)",
                                       0.005f, 0.475f, 1.815f, 1.995f};
inline constexpr SkinRect kSoftDorsal{"soft rear dorsal fin (side view)", 0.4f, 0.715f, 1.75f, 1.995f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t up)", 0.455f, 0.71f, 1.545f, 1.74f};
inline constexpr SkinRect kPelvic{"pelvic fins (s along x, t up)", 0.295f, 0.45f, 1.545f, 1.695f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.005f, 0.285f, 1.545f, 1.735f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.725f, 0.995f, 1.545f, 1.995f};
inline constexpr SkinRect kEye{"eye (pupil at (0.346, 1.752), iris to 0.018, rim 0.047)", 0.295f, 0.395f, 1.705f, 1.8f};
inline constexpr SkinRect kAll[] = {kBody, kSpinyDorsal, kSoftDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishModel04Skin

// The designed mesh of CFishModel04, a deep, flat-sided bream with a spiny
// and a soft dorsal fin: positions at size 1, x from the snout (-0.5) to the
// tail's rear edge (+0.5), y across (the stored side is -y, its mirror +y),
// z up. The body and both jaws share one side projection.

namespace FishModel04Mesh {

extern const MeshGrid<12, 5> kBody;
extern const MeshGrid<6, 3> kUpperJaw;
extern const MeshGrid<6, 3> kLowerJaw;
extern const MeshGrid<14, 2> kDorsalFinFront;
extern const MeshGrid<10, 2> kDorsalFinRear;
extern const MeshGrid<9, 2> kPectoralFin;
extern const MeshGrid<9, 2> kPelvicFin;
extern const MeshGrid<13, 2> kAnalFin;
extern const MeshGrid<14, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel04Mesh
