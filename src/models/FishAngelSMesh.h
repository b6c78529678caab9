#pragma once

#include "models/FishAngelSSkin.h"
#include "models/MeshData.h"

// The designed mesh of CFishAngelS, a flat, broad fish seen from above: a
// body whose outer edges are wide wings, two small fins on the tail stalk
// and an upright tail fin. Positions at size 1, x from the snout (-0.5) to
// the tail tip (+0.5), y across, z up.

namespace FishAngelSMesh {

extern const MeshGrid<14, 5> kBody;
extern const MeshGrid<14, 2> kUnderside;
extern const MeshGrid<4, 2> kFrontDorsalFin;
extern const MeshGrid<4, 2> kRearDorsalFin;
extern const MeshGrid<12, 2> kTailFin;

}  // namespace FishAngelSMesh
