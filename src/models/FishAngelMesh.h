#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishAngel: a tall, disc-bodied fish with a high
// swept-back dorsal sail, a long anal fin, long trailing belly fins, small
// side fins and a lyre tail (mouth x -0.32, tail tip x +0.32 at size 1; y
// across, z up). The tables hold the -y side; the +y side mirrors it with
// the same normals and skin coordinates.

namespace FishAngelMesh {

// The skin layout: every part draws from its own rectangle.
inline constexpr SkinRect kSkin[] = {
    {"body and jaws (side view: s along x, t up z)", 0.006f, 0.605f, 1.006f, 1.494f},
    {"dorsal sail", 0.008f, 0.412f, 1.506f, 1.994f},
    {"anal fin", 0.424f, 0.666f, 1.506f, 1.994f},
    {"tail fin", 0.745f, 0.994f, 1.506f, 1.994f},
    {"side fins", 0.623f, 0.798f, 1.007f, 1.184f},
    {"belly fins", 0.626f, 0.841f, 1.197f, 1.482f},
    {"eyes (pupil in the middle)", 0.828f, 0.972f, 1.024f, 1.167f},
};

extern const MeshPoint kBody[10][16];
extern const MeshPoint kLowerJaw[3][5];
extern const MeshPoint kUpperJaw[3][6];
extern const MeshPoint kDorsalBase[3][10];
extern const MeshPoint kDorsalUpper[5][5];
extern const MeshPoint kPectoralFin[8];
extern const MeshPoint kPelvicFin[2][8];
extern const MeshPoint kAnalFin[2][8];
extern const MeshPoint kTailFin[2][15];
extern const MeshPoint kEye[3][5];

}  // namespace FishAngelMesh
