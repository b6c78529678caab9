#pragma once

#include "models/FishModel03Skin.h"
#include "models/MeshData.h"

// The designed mesh of CFishModel03, a perch-like fish with a spiny and a
// soft dorsal fin and a jutting lower jaw: positions at size 1, x from the
// chin (-0.5) to the tail tip (+0.5), y across (the stored side is -y, its
// mirror +y), z up. The fins and the body take side projections of their
// points; the jaws have their own corner of the skin.

namespace FishModel03Mesh {

extern const MeshGrid<9, 5> kBody;
extern const MeshGrid<5, 3> kUpperJaw;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<5, 2> kDorsalFinFront;
extern const MeshGrid<8, 2> kDorsalFinRear;
extern const MeshGrid<11, 2> kPectoralFin;
extern const MeshGrid<8, 2> kPelvicFin;
extern const MeshGrid<10, 2> kAnalFin;
extern const MeshGrid<13, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel03Mesh
