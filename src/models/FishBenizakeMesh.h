#pragma once

#include "models/MeshData.h"

// The skin layout of CFishBenizake (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishBenizakeSkin {

inline constexpr SkinRect kBody{"body side and snout (side view: s = 1.0794x + 0.5456, t = 1.0794z + 1.5887)",
                                0.005f, 0.995f, 1.425f, 1.72f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.005f, 0.32f, 1.73f, 1.995f};
inline constexpr SkinRect kPectoral{"pectoral fins (root near t 1.83, tip at the top)", 0.33f, 0.6f, 1.73f, 2.0f};
inline constexpr SkinRect kPelvic{"pelvic fins (root near t 1.99, outer edge below)", 0.615f, 0.835f, 1.735f, 1.995f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.0f, 0.435f, 1.005f, 1.42f};
inline constexpr SkinRect kAdipose{"small rear back fin (side view)", 0.445f, 0.735f, 1.02f, 1.115f};
inline constexpr SkinRect kEye{"eye (pupil at (0.5905, 1.2741), iris to 0.055 (0.10 upward), rim 0.14)",
                               0.45f, 0.735f, 1.13f, 1.415f};
inline constexpr SkinRect kTail{"forked tail fin (side view)", 0.74f, 0.995f, 1.005f, 1.415f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kPectoral, kPelvic, kAnal, kAdipose, kEye, kTail};

}  // namespace FishBenizakeSkin

// The designed mesh of CFishBenizake, a slender salmon: positions at size 1,
// x from the snout tip (-0.5) to the tail tip (+0.5), y across (the stored
// side is -y, its mirror +y), z up. The skin coordinates are side
// projections of each part (the paired fins in their own tilted planes, the
// eye radial), so a painter can draw the fish's side view straight in.

namespace FishBenizakeMesh {

extern const MeshGrid<12, 5> kBody;
extern const MeshGrid<10, 3> kUpperJaw;
extern const MeshGrid<7, 3> kLowerJaw;
extern const MeshGrid<4, 2> kDorsalFin;
extern const MeshGrid<5, 2> kAdiposeFin;
extern const MeshGrid<5, 2> kPectoralFin;
extern const MeshGrid<3, 2> kPelvicFin;
extern const MeshGrid<5, 2> kAnalFin;
extern const MeshGrid<11, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishBenizakeMesh
