#pragma once

#include "models/FishBenizakeSkin.h"
#include "models/MeshData.h"

// The designed mesh of CFishBenizake, a slender salmon: positions at size 1,
// x from the snout tip (-0.5) to the tail tip (+0.5), y across (the stored
// side is -y, its mirror +y), z up. The skin coordinates are side
// projections of each part (the paired fins in their own tilted planes, the
// eye radial), so a painter can draw the fish's side view straight in.

namespace FishBenizakeMesh {

extern const MeshGrid<12, 5> kBody;
extern const MeshGrid<10, 3> kUpperJaw;
extern const MeshGrid<7, 3> kLowerJaw;
extern const MeshGrid<4, 2> kDorsalFin;
extern const MeshGrid<5, 2> kAdiposeFin;
extern const MeshGrid<5, 2> kPectoralFin;
extern const MeshGrid<3, 2> kPelvicFin;
extern const MeshGrid<5, 2> kAnalFin;
extern const MeshGrid<11, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishBenizakeMesh
