#pragma once

#include "models/FishModel02Skin.h"
#include "models/MeshData.h"

// The designed mesh of CFishModel02: a side-flattened, high-backed fish
// (mouth x -0.5, tail tip x +0.5 at size 1; y across, z up). The tables
// hold the -y side; the +y side mirrors it with the same normals and skin
// coordinates, so the skin shows on both flanks.

namespace FishModel02Mesh {

extern const MeshGrid<10, 5> kBody;
extern const MeshGrid<5, 3> kUpperJaw;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<11, 2> kDorsalFin;
extern const MeshGrid<6, 2> kRearDorsalFin;
extern const MeshGrid<10, 2> kPectoralFin;
extern const MeshGrid<7, 2> kPelvicFin;
extern const MeshGrid<6, 2> kAnalFin;
extern const MeshGrid<15, 2> kTailFin;
extern const MeshGrid<3, 5> kEye;

}  // namespace FishModel02Mesh
