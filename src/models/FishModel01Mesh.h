#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel01 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishModel01Skin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along the fish, t from the belly up to the back)",
                                0.006f, 0.992f, 1.643f, 1.978f};
inline constexpr SkinRect kEye{"eye, painted on the body side (no eye mesh)", 0.17f, 0.2f, 1.82f, 1.86f};
inline constexpr SkinRect kSail{"dorsal sail (s from its front edge back, t from its top down to the back)",
                                0.006f, 0.406f, 1.006f, 1.28f};
inline constexpr SkinRect kSideFins{"side fins, both pairs (s along x, t from the root out to the tip)",
                                    0.04f, 0.292f, 1.295f, 1.594f};
inline constexpr SkinRect kTail{"tail fin (top view: s across from the +y lobe, t from the inner edge out)",
                                0.432f, 0.72f, 1.006f, 1.631f};
inline constexpr SkinRect kAll[] = {kBody, kEye, kSail, kSideFins, kTail};

}  // namespace FishModel01Skin

// The designed mesh of CFishModel01: a slender fish one unit long at size 1
// (snout x -0.5, tail x +0.5; y across, z up) with jaws that open, a sail
// on the back, side fins under the front and a flat, crescent tail fin
// lying in the horizontal plane. The tables hold the -y side; the +y side
// mirrors it with the same normals and skin coordinates.

namespace FishModel01Mesh {

extern const MeshGrid<9, 5> kBody;
extern const MeshGrid<10, 3> kUpperJaw;
extern const MeshGrid<10, 3> kLowerJaw;
extern const MeshGrid<3, 5> kDorsalFin;
extern const MeshGrid<2, 6> kPectoralFin;
extern const MeshGrid<15, 2> kTailFin;

}  // namespace FishModel01Mesh
