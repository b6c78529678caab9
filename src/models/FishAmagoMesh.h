#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAmago (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishAmagoSkin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.005f, 0.994f, 1.39f, 1.717f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.531f, 1.729f, 1.994f};
inline constexpr SkinRect kAnal{"anal fin", 0.541f, 0.991f, 1.73f, 1.994f};
inline constexpr SkinRect kSideFins{"side fins (s along x, t from the tip in)", 0.322f, 0.683f, 1.162f, 1.379f};
inline constexpr SkinRect kBellyFins{"belly fins", 0.006f, 0.311f, 1.006f, 1.382f};
inline constexpr SkinRect kRearDorsal{"small fin before the tail", 0.479f, 0.686f, 1.068f, 1.15f};
inline constexpr SkinRect kTail{"tail fin", 0.696f, 0.994f, 1.006f, 1.382f};
inline constexpr SkinRect kEye{"eyes (pupil in the middle)", 0.322f, 0.461f, 1.006f, 1.15f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kAnal, kSideFins, kBellyFins, kRearDorsal, kTail, kEye};

}  // namespace FishAmagoSkin

// The designed mesh of CFishAmago: a slender, pointed trout-like fish with a
// mouth that opens, a tall dorsal fin, a small fin before the tail, side
// and belly fin pairs, an anal fin and a forked tail (snout x -0.5, tail
// tip x +0.5 at size 1; y across, z up). The tables hold the left (-y)
// side; the right side mirrors it with the same normals and skin.

namespace FishAmagoMesh {

extern const MeshGrid<14, 9> kBody;
extern const MeshGrid<4, 7> kUpperJaw;
extern const MeshGrid<4, 3> kLowerJaw;
extern const MeshGrid<14, 2> kDorsalFin;
extern const MeshGrid<9, 2> kRearDorsalFin;
extern const MeshGrid<6, 2> kPectoralFin;
extern const MeshGrid<8, 2> kPelvicFin;
extern const MeshGrid<14, 2> kAnalFin;
extern const MeshGrid<20, 2> kTailFin;
extern const MeshGrid<9, 3> kEye;

}  // namespace FishAmagoMesh
