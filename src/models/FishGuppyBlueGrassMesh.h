#pragma once

#include "models/MeshData.h"

// The skin layout of CFishGuppyBlueGrass (s 0..1 left to right, t 1..2
// bottom to top), read by the mesh below, the skin painter and the tests.
// The anal fin is the dorsal fin's table from its second column and takes
// its skin; the upper jaw takes the head's, the lower jaw the throat's.
namespace FishGuppyBlueGrassSkin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.023f, 0.722f, 1.677f, 1.994f};
inline constexpr SkinRect kLowerJaw{"lower jaw", 0.005f, 0.079f, 1.796f, 1.921f};
inline constexpr SkinRect kUpperJaw{"upper jaw", 0.028f, 0.079f, 1.905f, 1.949f};
inline constexpr SkinRect kDorsal{"dorsal and anal fin", 0.005f, 0.483f, 1.011f, 1.278f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.196f, 0.48f, 1.292f, 1.56f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.732f, 0.987f, 1.689f, 1.889f};
inline constexpr SkinRect kTail{"tail fan", 0.494f, 0.984f, 1.064f, 1.616f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.005f, 0.182f, 1.291f, 1.467f};
inline constexpr SkinRect kAll[] = {kBody, kLowerJaw, kUpperJaw, kDorsal, kPectoral, kPelvic, kTail, kEye};

}  // namespace FishGuppyBlueGrassSkin

// The designed mesh of CFishGuppyBlueGrass at size 1: lower jaw tip x -0.5,
// the tail fan's edge out to x 0.491.
namespace FishGuppyBlueGrassMesh {

extern const MeshGrid<23, 5> kBody;       // back midline down the -y flank to the belly
extern const MeshGrid<6, 6> kLowerJaw;    // front to back; lip down to the chin
extern const MeshGrid<4, 6> kUpperJaw;    // front to back; top midline down to the lip, then one corner point
extern const MeshGrid<9, 2> kDorsalFin;   // root, then edge
extern const MeshGrid<9, 2> kPectoralFin;  // the -y fin: five root points, each in two columns; rim
extern const MeshGrid<7, 2> kPelvicFin;    // the -y fin: four root points, each in two columns; edge
extern const MeshGrid<37, 2> kTailFin;     // seven spokes, each repeated over its columns: root, edge
extern const MeshGrid<9, 4> kEye;          // the -y eye: pupil ring, iris, outer iris, rim (column 8 closes)
extern const MeshGrid<4> kPupil;           // the -y pupil's diamond

}  // namespace FishGuppyBlueGrassMesh
