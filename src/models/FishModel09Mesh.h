#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel09 (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws
// take their skin from the body's side view, left of the body itself: that
// strip is painted as lips and chin.
namespace FishModel09Skin {

inline constexpr SkinRect kBody{"body, lips and chin (side view: s along x, t up z)", 0.006f, 0.994f, 1.003f, 1.271f};
inline constexpr SkinRect kDorsal{"spiny dorsal fin", 0.006f, 0.501f, 1.276f, 1.383f};
inline constexpr SkinRect kSecondDorsal{"soft second dorsal fin", 0.514f, 0.993f, 1.276f, 1.43f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.014f, 0.216f, 1.392f, 1.493f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.006f, 0.486f, 1.503f, 1.742f};
inline constexpr SkinRect kTail{"tail fin", 0.498f, 0.994f, 1.503f, 1.792f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.654f, 0.994f, 1.798f, 1.935f};
inline constexpr SkinRect kAnal{"anal fin", 0.132f, 0.641f, 1.802f, 1.962f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kSecondDorsal, kEye, kPectoral, kTail, kPelvic, kAnal};

}  // namespace FishModel09Skin

// The designed mesh of CFishModel09 at size 1: mouth tip x -0.5, tail tip
// 0.447. The body has one column per body station (31, head to tail root);
// the single fins' columns ride the stations listed beside them.
namespace FishModel09Mesh {

extern const MeshGrid<31, 7> kBody;     // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<7, 5> kUpperJaw;  // tip to mouth corner; lip line up over the snout
extern const MeshGrid<6, 3> kLowerJaw;  // tip to mouth corner; lip line down to the chin
extern const MeshGrid<18, 2> kDorsalFin;  // base, then outer point
extern const MeshGrid<32, 2> kSecondDorsalFin;
extern const MeshGrid<36, 2> kPectoralFin;  // the -y fin
extern const MeshGrid<32, 2> kPelvicFin;    // the -y fin
extern const MeshGrid<38, 2> kAnalFin;      // just on the +y side of the midplane
extern const MeshGrid<90, 2> kTailFin;      // root to outline, lower tip to upper
extern const MeshGrid<9, 4> kEye;           // the -y eye: rim, two rings, apex; the first column closes it

// The body station each column of the single fins rides on.
extern const float kDorsalStations[18];
extern const float kSecondDorsalStations[32];
extern const float kAnalStations[38];

}  // namespace FishModel09Mesh
