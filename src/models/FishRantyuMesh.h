#pragma once

#include "models/MeshData.h"

// The skin layout of CFishRantyu (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The face
// and the mouth are seen from the front and overlap the front of the
// body's side view: that corner is painted as the hood.
namespace FishRantyuSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.04f, 0.89f, 1.01f, 1.63f};
inline constexpr SkinRect kFace{"face and hood (front view: s out from the midline)", 0.006f, 0.154f, 1.24f, 1.43f};
inline constexpr SkinRect kMouth{"mouth and chin (front view)", 0.007f, 0.125f, 1.21f, 1.31f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.27f, 0.65f, 1.76f, 1.99f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.006f, 0.26f, 1.77f, 1.99f};
inline constexpr SkinRect kAnal{"anal fins", 0.006f, 0.31f, 1.64f, 1.75f};
inline constexpr SkinRect kTail{"double tail", 0.73f, 0.99f, 1.64f, 1.99f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.32f, 0.42f, 1.64f, 1.75f};
inline constexpr SkinRect kAll[] = {kBody, kFace, kMouth, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishRantyuSkin

// The designed mesh of CFishRantyu at size 1: mouth x -0.5, tail tips 0.5
// (0.7 with the long tail). Paired parts are stored on the -y side.
namespace FishRantyuMesh {

extern const MeshGrid<23, 6> kBody;       // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<7, 4> kUpperHead;   // front midline round to the side; mouth line up to the forehead
extern const MeshGrid<6, 2> kLowerJaw;    // upper lip down to the chin; midline, then out along the mouth line
extern const MeshGrid<23, 2> kPectoralFin;  // outline point, root point
extern const MeshGrid<19, 2> kPelvicFin;
extern const MeshGrid<10, 2> kAnalFin;
extern const MeshGrid<35, 2> kTailFin;      // one lobe of the double tail
extern const MeshGrid<35, 2> kLongTailFin;  // the same lobe reaching 1.4 times as far back
extern const MeshGrid<7, 3> kEye;           // outer ring, inner ring, centre; column 6 closes it

}  // namespace FishRantyuMesh
