#pragma once

#include "models/MeshData.h"

// The skin layout of CFishManta (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The disc is
// seen from below and from above, each half of it with the front edge at
// the left.
namespace FishMantaSkin {

inline constexpr SkinRect kBelly{"disc from below (s along x, t from the midline out)", 0.031f, 0.852f, 1.005f,
                                 1.245f};
inline constexpr SkinRect kBack{"disc from above (s along x, t from the edge in)", 0.031f, 0.852f, 1.26f, 1.5f};
inline constexpr SkinRect kMouth{"the mouth's corners", 0.015f, 0.035f, 1.61f, 1.635f};
inline constexpr SkinRect kTail{"tail (s round it, t along it)", 0.871f, 0.93f, 1.006f, 1.668f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.701f, 0.983f, 1.814f, 1.995f};
inline constexpr SkinRect kHeadLobe{"head lobes", 0.485f, 0.688f, 1.816f, 1.991f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.873f, 0.995f, 1.677f, 1.803f};
inline constexpr SkinRect kAll[] = {kBack, kBelly, kMouth, kTail, kDorsal, kHeadLobe, kEye};

// The one skin point of the strips by the mouth.
inline constexpr float kMouthS = 0.024698f;
inline constexpr float kMouthT = 1.62222f;

}  // namespace FishMantaSkin

// The designed mesh of CFishManta at size 1: head toward -x, the wing tips
// at y +/-0.5, the tail's tip at x 0.4877.
namespace FishMantaMesh {

// The +y half of the disc, front edge (column 0) to rear edge: rows 0 to 3
// the underside out from the midline, 4 and 5 the wing's edge (below and
// above; column 6 the tip), 6 and 7 the back in to the midline.
extern const MeshGrid<13, 8> kDisc;
extern const MeshGrid<13, 8> kNarrowDisc;  // the wings folded in to the disc's edge
extern const MeshGrid<3, 2> kFiller;       // by the mouth, +y: upper, then lower point
extern const MeshGrid<10, 5> kTail;        // root to tip, round it (row 4 closes on row 0)
extern const MeshGrid<4, 3> kDorsalFin;    // base to top, front to back
extern const MeshGrid<9, 8> kHeadLobe;     // the -y lobe: round it (column 8 closes), root to tip
extern const MeshGrid<5, 3> kEye;          // the -y eye: centre, ring, rim (column 4 closes)

}  // namespace FishMantaMesh
