#pragma once

#include "models/FishModel01Skin.h"
#include "models/MeshData.h"

// The designed mesh of CFishModel01: a slender fish one unit long at size 1
// (snout x -0.5, tail x +0.5; y across, z up) with jaws that open, a sail
// on the back, side fins under the front and a flat, crescent tail fin
// lying in the horizontal plane. The tables hold the -y side; the +y side
// mirrors it with the same normals and skin coordinates.

namespace FishModel01Mesh {

extern const MeshGrid<9, 5> kBody;
extern const MeshGrid<10, 3> kUpperJaw;
extern const MeshGrid<10, 3> kLowerJaw;
extern const MeshGrid<5, 3> kDorsalFin;
extern const MeshGrid<6, 2> kPectoralFin;
extern const MeshGrid<15, 2> kTailFin;

}  // namespace FishModel01Mesh
