#pragma once

#include "models/FishBlueTangSkin.h"
#include "models/MeshData.h"

// The designed mesh of CFishBlueTang, a deep oval surgeonfish: positions at
// size 1, x from the lip (-0.5) to the tail tip (+0.498), y across (the
// stored side is the fish's left, -y; its mirror +y), z up.

namespace FishBlueTangMesh {

extern const MeshGrid<14, 9> kBody;
extern const MeshGrid<4, 6> kUpperJaw;
extern const MeshGrid<4, 4> kLowerJaw;
extern const MeshGrid<11, 2> kDorsalFin;
extern const MeshGrid<8, 2> kPectoralFin;
extern const MeshGrid<15, 2> kPelvicFin;
extern const MeshGrid<6, 2> kAnalFin;
extern const MeshGrid<6, 2> kTailFin;
extern const MeshGrid<9, 2> kEyeCap;
extern const MeshGrid<9, 2> kEyeRing;

}  // namespace FishBlueTangMesh
