#pragma once

#include "models/FishModel04Skin.h"
#include "models/MeshData.h"

// The designed mesh of CFishModel04, a deep, flat-sided bream with a spiny
// and a soft dorsal fin: positions at size 1, x from the snout (-0.5) to the
// tail's rear edge (+0.5), y across (the stored side is -y, its mirror +y),
// z up. The body and both jaws share one side projection.

namespace FishModel04Mesh {

extern const MeshGrid<12, 5> kBody;
extern const MeshGrid<6, 3> kUpperJaw;
extern const MeshGrid<6, 3> kLowerJaw;
extern const MeshGrid<14, 2> kDorsalFinFront;
extern const MeshGrid<10, 2> kDorsalFinRear;
extern const MeshGrid<9, 2> kPectoralFin;
extern const MeshGrid<9, 2> kPelvicFin;
extern const MeshGrid<13, 2> kAnalFin;
extern const MeshGrid<14, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel04Mesh
