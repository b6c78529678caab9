#pragma once

#include "models/MeshData.h"

// The skin layout of CFishHariyoM (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws
// lie over the front of the body's rectangle: that corner is painted as
// the snout.
namespace FishHariyoMSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.059f, 0.994f, 1.311f, 1.722f};
inline constexpr SkinRect kLowerJaw{"lower jaw", 0.005f, 0.076f, 1.43f, 1.518f};
inline constexpr SkinRect kUpperJaw{"upper jaw", 0.009f, 0.064f, 1.498f, 1.572f};
inline constexpr SkinRect kDorsal{"soft dorsal fin", 0.308f, 0.781f, 1.732f, 1.994f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.789f, 0.994f, 1.732f, 1.995f};
inline constexpr SkinRect kPelvic{"pelvic spines", 0.011f, 0.106f, 1.189f, 1.3f};
inline constexpr SkinRect kAnal{"anal fin", 0.339f, 0.774f, 1.005f, 1.297f};
inline constexpr SkinRect kTail{"tail fin", 0.786f, 0.995f, 1.005f, 1.301f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.008f, 0.19f, 1.008f, 1.176f};
inline constexpr SkinRect kSpines{"free dorsal spines", 0.005f, 0.118f, 1.838f, 1.995f};
inline constexpr SkinRect kAll[] = {kBody, kLowerJaw, kUpperJaw, kDorsal, kPectoral,
                                    kPelvic, kAnal,     kTail,     kEye,    kSpines};

}  // namespace FishHariyoMSkin

// The designed mesh of CFishHariyoM at size 1: lower jaw tip x -0.5, tail
// tip 0.5; the pelvic spines' tips and the second spine's top at z -/+0.173025.
namespace FishHariyoMMesh {

extern const MeshGrid<15, 9> kBody;      // back midline down the -y flank to the belly
extern const MeshGrid<4, 5> kLowerJaw;   // body to tip; lip down to the chin
extern const MeshGrid<4, 5> kUpperJaw;   // body to tip; snout ridge down to the lip
extern const MeshGrid<5, 2> kDorsalFin;  // root, then edge
extern const MeshGrid<9, 2> kPectoralFin;  // the -y fin: root, then rim
extern const MeshGrid<7, 3> kPelvicFin;    // the -y spine, root to tip: spine, web, trailing edge
extern const MeshGrid<4, 2> kAnalFin;
extern const MeshGrid<12, 2> kTailFin;     // upper to lower: root, then edge
extern const MeshGrid<9, 3> kEye;          // the -y eye: centre, pupil ring, rim
extern const MeshGrid<7, 3> kFrontDorsalA;  // base to tip: front, ridge, web
extern const MeshGrid<7, 3> kFrontDorsalB;  // the second spine, skinned as the first

}  // namespace FishHariyoMMesh
