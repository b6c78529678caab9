#pragma once

#include "models/FishAsiaArowanaSkin.h"
#include "models/MeshData.h"

// The designed mesh of CFishAsiaArowana: a long, straight-backed fish with an
// upturned mouth and two barbels at the chin, large side fins and the
// dorsal and anal fins set far back by the fan tail (barbel tips x -0.5,
// tail tip x +0.5 at size 1; y across, z up). The tables hold the -y side;
// the +y side mirrors it with the same normals and skin coordinates.

namespace FishAsiaArowanaMesh {

extern const MeshGrid<5, 9> kBody;
extern const MeshGrid<3, 5> kUpperJaw;
extern const MeshGrid<3, 5> kLowerJaw;
extern const MeshGrid<2, 9> kDorsalFin;
extern const MeshGrid<2, 6> kPectoralFin;
extern const MeshGrid<2, 5> kPelvicFin;
extern const MeshGrid<2, 7> kAnalFin;
extern const MeshGrid<2, 9> kTailFin;
extern const MeshGrid<3, 5> kEye;
extern const MeshGrid<2, 4> kBarbel;

}  // namespace FishAsiaArowanaMesh
