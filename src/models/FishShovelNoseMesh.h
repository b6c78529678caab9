#pragma once

#include "models/MeshData.h"

// The skin layout of CFishShovelNose (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The back
// and the belly are each seen flat, from the midline (top and bottom of the
// pair) out to the rim where they meet.
namespace FishShovelNoseSkin {

inline constexpr SkinRect kBack{"back (s snout to tail, t ridge down to the rim)", 0.006f, 0.994f, 1.43f, 1.72f};
inline constexpr SkinRect kBelly{"belly (s snout to tail, t rim down to the midline)", 0.006f, 0.994f, 1.155f, 1.43f};
inline constexpr SkinRect kDorsal{"first dorsal fin", 0.006f, 0.258f, 1.74f, 1.994f};
// The second dorsal fin takes its skin from the first one's picture.
inline constexpr SkinRect kRearDorsal{"second dorsal fin", 0.006f, 0.26f, 1.732f, 1.966f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.346f, 0.474f, 1.889f, 1.99f};
inline constexpr SkinRect kTail{"tail fin", 0.717f, 0.994f, 1.732f, 1.994f};
inline constexpr SkinRect kAll[] = {kBack, kBelly, kDorsal, kRearDorsal, kEye, kTail};

}  // namespace FishShovelNoseSkin

// The designed mesh of CFishShovelNose at size 1: snout x -0.5, tail tip 0.5.
namespace FishShovelNoseMesh {

// Six rows round the body: +y rim, ridge, -y rim, -y belly rim (on the -y
// rim), belly midline, +y belly rim (on the +y rim); 32 columns snout to tail.
extern const MeshGrid<32, 6> kBody;
extern const MeshGrid<4, 2> kDorsalFin;      // base, tip
extern const MeshGrid<3, 2> kRearDorsalFin;  // base, tip
extern const MeshGrid<15, 2> kTailFin;       // root, edge
extern const MeshGrid<6, 3> kEye;            // the -y eye: inner ring, outer ring, apex; column 5 closes it

// The body segment each column of the dorsal fins rides on.
extern const float kDorsalSegments[4];
extern const float kRearDorsalSegments[3];

}  // namespace FishShovelNoseMesh
