#pragma once

#include "models/FishAngelSkin.h"
#include "models/MeshData.h"

// The designed mesh of CFishAngel: a tall, disc-bodied fish with a high
// swept-back dorsal sail, a long anal fin, long trailing belly fins, small
// side fins and a lyre tail (mouth x -0.32, tail tip x +0.32 at size 1; y
// across, z up). The tables hold the -y side; the +y side mirrors it with
// the same normals and skin coordinates.

namespace FishAngelMesh {

extern const MeshGrid<10, 16> kBody;
extern const MeshGrid<3, 5> kLowerJaw;
extern const MeshGrid<3, 6> kUpperJaw;
extern const MeshGrid<3, 10> kDorsalBase;
extern const MeshGrid<5, 5> kDorsalUpper;
extern const MeshGrid<8> kPectoralFin;
extern const MeshGrid<2, 8> kPelvicFin;
extern const MeshGrid<2, 8> kAnalFin;
extern const MeshGrid<2, 15> kTailFin;
extern const MeshGrid<3, 5> kEye;

}  // namespace FishAngelMesh
