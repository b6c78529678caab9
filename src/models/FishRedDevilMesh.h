#pragma once

#include "models/MeshData.h"

// The skin layout of CFishRedDevil (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The lower
// half holds the body's side view with the jaws before it; the upper the
// fins and the eye.
namespace FishRedDevilSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.068f, 0.994f, 1.006f, 1.58f};
inline constexpr SkinRect kLowerJaw{"lower jaw and chin (side view)", 0.006f, 0.17f, 1.059f, 1.202f};
inline constexpr SkinRect kUpperJaw{"forehead, snout and upper lip (side view)", 0.007f, 0.17f, 1.171f, 1.325f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.011f, 0.683f, 1.789f, 1.994f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.424f, 0.616f, 1.592f, 1.774f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.816f, 0.994f, 1.592f, 1.716f};
inline constexpr SkinRect kAnal{"anal fin", 0.006f, 0.403f, 1.592f, 1.775f};
inline constexpr SkinRect kTail{"tail fin", 0.794f, 0.994f, 1.728f, 1.994f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.627f, 0.775f, 1.592f, 1.746f};
inline constexpr SkinRect kAll[] = {kBody, kLowerJaw, kUpperJaw, kDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishRedDevilSkin

// The designed mesh of CFishRedDevil at size 1: lips x -0.5, tail edge 0.5.
// Paired parts are stored on the -y (left) side.
namespace FishRedDevilMesh {

extern const MeshGrid<18, 9> kBody;         // dorsal ridge down the -y flank to the belly line; 8 and 9 one column
extern const MeshGrid<4, 4> kLowerJaw;      // corner round to the front centre; lip line down to the chin
extern const MeshGrid<3, 6> kUpperJaw;      // forehead, snout, lip; midline out to the corner
extern const MeshGrid<13, 2> kDorsalFin;    // base, edge
extern const MeshGrid<21, 2> kPectoralFin;  // root, edge
extern const MeshGrid<8, 2> kPelvicFin;     // root, outer ray
extern const MeshGrid<9, 2> kAnalFin;       // base, edge
extern const MeshGrid<27, 2> kTailFin;      // root, edge
extern const MeshGrid<9, 3> kEye;           // inner point, ring, rim; column 8 closes it

}  // namespace FishRedDevilMesh
