#pragma once

#include "models/MeshData.h"

// The skin layout of CFishNeonTetra (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The head
// and the jaw are the body's side view continued left of it.
namespace FishNeonTetraSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.104f, 0.986f, 1.546f, 1.994f};
inline constexpr SkinRect kHead{"upper head and snout (side view)", 0.007f, 0.112f, 1.73f, 1.886f};
inline constexpr SkinRect kJaw{"lower jaw and throat (side view)", 0.006f, 0.113f, 1.631f, 1.784f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.24f, 1.006f, 1.275f};
inline constexpr SkinRect kAdipose{"adipose fin", 0.213f, 0.334f, 1.287f, 1.348f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.346f, 0.612f, 1.283f, 1.533f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.006f, 0.202f, 1.287f, 1.489f};
inline constexpr SkinRect kAnal{"anal fin", 0.252f, 0.609f, 1.006f, 1.27f};
inline constexpr SkinRect kTail{"tail fin", 0.622f, 0.992f, 1.006f, 1.533f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.213f, 0.328f, 1.361f, 1.476f};
inline constexpr SkinRect kAll[] = {kBody, kHead, kJaw, kDorsal, kAdipose, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishNeonTetraSkin

// The designed mesh of CFishNeonTetra at size 1: snout x -0.5, tail tips
// 0.499. Paired parts are stored on the -y side.
namespace FishNeonTetraMesh {

extern const MeshGrid<20, 6> kBody;       // ventral midline up the -y flank to the dorsal midline
extern const MeshGrid<7, 4> kUpperHead;   // snout to body; mouth line up to the top midline
extern const MeshGrid<7, 3> kLowerJaw;    // tip to throat; mouth line down to the bottom midline
extern const MeshGrid<4, 2> kDorsalFin;   // root, tip
extern const MeshGrid<10, 2> kAdiposeFin;  // root, outline point
extern const MeshGrid<23, 2> kPectoralFin;  // root, outline point
extern const MeshGrid<9, 2> kPelvicFin;     // outline point, root
extern const MeshGrid<12, 2> kAnalFin;      // root, outline point
extern const MeshGrid<31, 2> kTailFin;      // outline point (top of the root round both lobes), root
extern const MeshGrid<31, 2> kDeepForkTailFin;  // the notch and the lobes pulled in
extern const MeshGrid<7, 3> kEye;           // outer ring, inner ring, centre; column 6 closes it

// The body segment each column of the dorsal and anal fins rides on.
extern const float kDorsalSegments[4];
extern const float kAnalSegments[12];

}  // namespace FishNeonTetraMesh
