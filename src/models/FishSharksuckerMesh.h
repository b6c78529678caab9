#pragma once

#include "models/MeshData.h"

// The skin layout of CFishSharksucker (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The
// head, the jaw and the body are one side view; the sucking disc is painted
// on the crown of it.
namespace FishSharksuckerSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.06f, 0.983f, 1.323f, 1.509f};
inline constexpr SkinRect kHead{"upper head (the side view continued)", 0.031f, 0.085f, 1.418f, 1.469f};
inline constexpr SkinRect kJaw{"lower jaw (the side view continued)", 0.006f, 0.066f, 1.382f, 1.428f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.984f, 1.798f, 1.994f};
inline constexpr SkinRect kPectoral{"pectoral fins (s out from the root)", 0.006f, 0.392f, 1.006f, 1.158f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.404f, 0.64f, 1.008f, 1.31f};
inline constexpr SkinRect kAnal{"anal fin", 0.006f, 0.994f, 1.525f, 1.785f};
inline constexpr SkinRect kTail{"tail fin", 0.652f, 0.994f, 1.006f, 1.311f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.006f, 0.141f, 1.17f, 1.305f};
inline constexpr SkinRect kAll[] = {kBody, kHead, kJaw, kDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishSharksuckerSkin

// The designed mesh of CFishSharksucker at size 1: lower jaw tip x -0.5,
// tail edge 0.5. Paired parts are stored on the -y side.
namespace FishSharksuckerMesh {

extern const MeshGrid<22, 6> kBody;         // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<6, 3> kUpperHead;     // snout to body; mouth line up to the crown's midline
extern const MeshGrid<6, 4> kLowerJaw;      // tip to throat; mouth line down to the chin's midline
extern const MeshGrid<10, 2> kDorsalFin;    // base, edge
extern const MeshGrid<10, 2> kPectoralFin;  // outline point, root
extern const MeshGrid<15, 2> kPelvicFin;    // outline point, root
extern const MeshGrid<10, 2> kAnalFin;      // base, edge
extern const MeshGrid<25, 2> kTailFin;      // root, outline point
extern const MeshGrid<7, 3> kEye;           // outer ring, inner ring, apex; column 6 closes it

// The body segment each column of the dorsal and anal fins rides on.
extern const float kFinSegments[10];

}  // namespace FishSharksuckerMesh
