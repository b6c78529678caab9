#pragma once

#include "models/MeshData.h"

// The skin layout of CFishTurquoiseDiscus (s 0..1 left to right, t 1..2
// bottom to top), read by the mesh below, the skin painter and the tests.
namespace FishTurquoiseDiscusSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.022f, 0.994f, 1.014f, 1.49f};
inline constexpr SkinRect kLowerJaw{"lower jaw", 0.006f, 0.064f, 1.202f, 1.228f};
inline constexpr SkinRect kUpperJaw{"upper jaw", 0.008f, 0.053f, 1.226f, 1.263f};
inline constexpr SkinRect kDorsalFront{"front dorsal fin", 0.02f, 0.282f, 1.507f, 1.606f};
inline constexpr SkinRect kDorsalRear{"rear dorsal fin", 0.542f, 0.994f, 1.766f, 1.995f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.006f, 0.378f, 1.773f, 1.908f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.006f, 0.204f, 1.614f, 1.764f};
inline constexpr SkinRect kAnalFront{"front anal fin", 0.006f, 0.371f, 1.916f, 1.997f};
inline constexpr SkinRect kAnalRear{"rear anal fin", 0.547f, 0.985f, 1.504f, 1.759f};
inline constexpr SkinRect kTail{"tail fin", 0.295f, 0.538f, 1.503f, 1.683f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.217f, 0.358f, 1.69f, 1.764f};
inline constexpr SkinRect kAll[] = {kBody,   kLowerJaw,  kUpperJaw, kDorsalFront, kDorsalRear, kPectoral,
                                    kPelvic, kAnalFront, kAnalRear, kTail,        kEye};

}  // namespace FishTurquoiseDiscusSkin

// The designed mesh of CFishTurquoiseDiscus at size 1: jaw tip x -0.422,
// tail edge 0.421. Paired parts are stored on the -y (left) side.
namespace FishTurquoiseDiscusMesh {

extern const MeshGrid<14, 9> kBody;             // dorsal rim down the -y flank to the ventral rim
extern const MeshGrid<4, 2> kLowerJaw;          // front centre round to the corner: lip, chin
extern const MeshGrid<4, 2> kUpperJaw;          // front centre round to the corner: lip, snout
extern const MeshGrid<4, 2> kDorsalFinFront;    // outer edge, base
extern const MeshGrid<7, 2> kDorsalFinRear;     // outer edge, base
extern const MeshGrid<16, 2> kPectoralFin;      // outer edge, base
extern const MeshGrid<16, 2> kFlatPectoralFin;  // variant 6's left fin, half as tall
extern const MeshGrid<5, 2> kPelvicFin;         // front edge, rear edge; root to tip
extern const MeshGrid<4, 2> kAnalFinFront;      // base, outer edge
extern const MeshGrid<5, 2> kAnalFinRear;       // base, outer edge
extern const MeshGrid<20, 2> kTailFin;          // outer point, root
extern const MeshGrid<20, 2> kTallTailFin;      // variant 6's, its outline 2.5 times as tall
extern const MeshGrid<9, 3> kEye;               // inner point, ring, rim; column 8 closes it

// The body segment each column of the dorsal and anal fins rides on.
extern const float kDorsalFrontSegments[4];
extern const float kDorsalRearSegments[7];
extern const float kAnalFrontSegments[4];
extern const float kAnalRearSegments[5];

}  // namespace FishTurquoiseDiscusMesh
