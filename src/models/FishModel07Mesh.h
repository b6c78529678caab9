#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel07 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. Some
// rectangles overlap: the body, seen head right, shares a corner of its back
// with the first dorsal fin's root; the second dorsal fin's rim shares
// pixels with the pelvic fins.
namespace FishModel07Skin {

inline constexpr SkinRect kBody{"body side (side view, snout right, back up)", 0.242f, 0.994f, 1.010f, 1.329f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.006f, 0.243f, 1.135f, 1.206f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.118f, 0.243f, 1.071f, 1.136f};
inline constexpr SkinRect kDorsal{"first dorsal fin (side view)", 0.006f, 0.666f, 1.257f, 1.605f};
inline constexpr SkinRect kSecondDorsal{"second dorsal fin (side view)", 0.488f, 0.648f, 1.342f, 1.806f};
inline constexpr SkinRect kThirdDorsal{"third dorsal fin (side view)", 0.295f, 0.451f, 1.615f, 1.695f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t from the tip to the root)", 0.006f, 0.522f, 1.841f,
                                    1.994f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.523f, 0.645f, 1.689f, 1.742f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.006f, 0.264f, 1.615f, 1.832f};
inline constexpr SkinRect kTail{"square tail fin (side view)", 0.658f, 0.994f, 1.342f, 1.994f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.533f, 0.647f, 1.881f, 1.994f};
inline constexpr SkinRect kAll[] = {kBody,     kUpperJaw, kLowerJaw, kDorsal, kSecondDorsal, kThirdDorsal,
                                    kPectoral, kPelvic,   kAnal,     kTail,   kEye};

}  // namespace FishModel07Skin

// The designed mesh of CFishModel07, a cod: positions at size 1, x from the
// snout (-0.5) to the tail's edge (+0.5), y across about the fish's own
// midplane (the stored side is -y, its mirror +y; the class moves both by
// 0.053), z up.
namespace FishModel07Mesh {

extern const MeshGrid<11, 5> kBody;
extern const MeshGrid<7, 3> kUpperJaw;
extern const MeshGrid<6, 3> kLowerJaw;
extern const MeshGrid<7, 2> kDorsalFin;
extern const MeshGrid<4, 2> kSecondDorsalFin;
extern const MeshGrid<6, 2> kThirdDorsalFin;
extern const MeshGrid<7, 2> kPectoralFin;
extern const MeshGrid<4, 2> kPelvicFin;
extern const MeshGrid<7, 2> kAnalFin;
extern const MeshGrid<14, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel07Mesh
