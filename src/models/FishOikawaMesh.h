#pragma once

#include "models/MeshData.h"

// The skin layout of CFishOikawa (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The head
// and the jaw are the body's side view continued left of it.
namespace FishOikawaSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.054f, 0.993f, 1.342f, 1.701f};
inline constexpr SkinRect kHead{"upper head and snout (side view)", 0.006f, 0.067f, 1.479f, 1.595f};
inline constexpr SkinRect kJaw{"lower jaw and chin (side view)", 0.012f, 0.056f, 1.442f, 1.497f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.324f, 1.714f, 1.993f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.342f, 0.725f, 1.713f, 1.991f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.736f, 0.993f, 1.713f, 1.955f};
inline constexpr SkinRect kAnal{"anal fin", 0.62f, 0.994f, 1.008f, 1.328f};
inline constexpr SkinRect kTail{"tail fin", 0.314f, 0.608f, 1.007f, 1.33f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.009f, 0.3f, 1.008f, 1.288f};
inline constexpr SkinRect kAll[] = {kBody, kHead, kJaw, kDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishOikawaSkin

// The designed mesh of CFishOikawa at size 1: snout x -0.5, tail tips 0.5.
// Paired parts are stored on the -y side; the fringed fins of variant 1
// push every second outline point out.
namespace FishOikawaMesh {

extern const MeshGrid<18, 6> kBody;      // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<6, 4> kUpperHead;  // snout to body; mouth line up to the top midline
extern const MeshGrid<6, 3> kLowerJaw;   // tip to body; mouth line down to the bottom midline
extern const MeshGrid<10, 2> kDorsalFin;  // root, outline point
extern const MeshGrid<10, 2> kFringedDorsalFin;
extern const MeshGrid<20, 2> kPectoralFin;  // outline point, root
extern const MeshGrid<20, 2> kFringedPectoralFin;
extern const MeshGrid<17, 2> kPelvicFin;  // outline point, root
extern const MeshGrid<17, 2> kFringedPelvicFin;
extern const MeshGrid<45, 2> kAnalFin;  // root, outline point
extern const MeshGrid<31, 2> kTailFin;  // outline point, root
extern const MeshGrid<31, 2> kFringedTailFin;
extern const MeshGrid<9, 3> kEye;  // outer ring, inner ring, centre; column 8 closes it

// The body segment each column of the dorsal and the anal fins rides on.
extern const float kDorsalSegments[10];
extern const float kAnalSegments[45];

}  // namespace FishOikawaMesh
