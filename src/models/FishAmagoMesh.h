#pragma once

#include "models/FishAmagoSkin.h"
#include "models/MeshData.h"

// The designed mesh of CFishAmago: a slender, pointed trout-like fish with a
// mouth that opens, a tall dorsal fin, a small fin before the tail, side
// and belly fin pairs, an anal fin and a forked tail (snout x -0.5, tail
// tip x +0.5 at size 1; y across, z up). The tables hold the left (-y)
// side; the right side mirrors it with the same normals and skin.

namespace FishAmagoMesh {

extern const MeshGrid<14, 9> kBody;
extern const MeshGrid<4, 7> kUpperJaw;
extern const MeshGrid<4, 3> kLowerJaw;
extern const MeshGrid<2, 14> kDorsalFin;
extern const MeshGrid<2, 9> kRearDorsalFin;
extern const MeshGrid<2, 6> kPectoralFin;
extern const MeshGrid<2, 8> kPelvicFin;
extern const MeshGrid<2, 14> kAnalFin;
extern const MeshGrid<4> kTailRoots;
extern const MeshGrid<20> kTailEdge;
extern const MeshGrid<3> kEyeMiddle;
extern const MeshGrid<8> kEyeRim;
extern const MeshGrid<8> kEyeOuter;

}  // namespace FishAmagoMesh
