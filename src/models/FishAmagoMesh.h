#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishAmago: a slender, pointed trout-like fish with a
// mouth that opens, a tall dorsal fin, a small fin before the tail, side
// and belly fin pairs, an anal fin and a forked tail (snout x -0.5, tail
// tip x +0.5 at size 1; y across, z up). The tables hold the left (-y)
// side; the right side mirrors it with the same normals and skin.

namespace FishAmagoMesh {

// The skin layout: every part draws from its own rectangle.
inline constexpr SkinRect kSkin[] = {
    {"body and jaws (side view: s along x, t up z)", 0.005f, 0.994f, 1.39f, 1.717f},
    {"dorsal fin", 0.006f, 0.531f, 1.729f, 1.994f},
    {"anal fin", 0.541f, 0.991f, 1.73f, 1.994f},
    {"side fins (s along x, t from the tip in)", 0.322f, 0.683f, 1.162f, 1.379f},
    {"belly fins", 0.006f, 0.311f, 1.006f, 1.382f},
    {"small fin before the tail", 0.479f, 0.686f, 1.068f, 1.15f},
    {"tail fin", 0.696f, 0.994f, 1.006f, 1.382f},
    {"eyes (pupil in the middle)", 0.322f, 0.461f, 1.006f, 1.15f},
};

extern const MeshPoint kBody[14][9];
extern const MeshPoint kUpperJaw[4][7];
extern const MeshPoint kLowerJaw[4][3];
extern const MeshPoint kDorsalFin[2][14];
extern const MeshPoint kRearDorsalFin[2][9];
extern const MeshPoint kPectoralFin[2][6];
extern const MeshPoint kPelvicFin[2][8];
extern const MeshPoint kAnalFin[2][14];
extern const MeshPoint kTailRoots[4];
extern const MeshPoint kTailEdge[20];
extern const MeshPoint kEyeMiddle[3];
extern const MeshPoint kEyeRim[8];
extern const MeshPoint kEyeOuter[8];

}  // namespace FishAmagoMesh
