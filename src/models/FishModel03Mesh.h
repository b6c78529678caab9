#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel03 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishModel03Skin {

inline constexpr SkinRect kBody{"body side (side view: s = 1.048x + 0.565, t = 1.374z + 1.537)",
                                0.165f, 0.975f, 1.365f, 1.765f};
inline constexpr SkinRect kHead{"head: upper jaw (t 1.523 up) and lower jaw (up to t 1.559), side views",
                                0.005f, 0.205f, 1.42f, 1.68f};
inline constexpr SkinRect kSpinyDorsal{"spiny front dorsal fin (side view)", 0.005f, 0.56f, 1.795f, 1.925f};
inline constexpr SkinRect kSoftDorsal{"soft rear dorsal fin (side view)", 0.58f, 0.995f, 1.795f, 1.995f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.445f, 0.755f, 1.11f, 1.33f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.005f, 0.095f, 1.005f, 1.115f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.005f, 0.435f, 1.125f, 1.33f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.765f, 0.995f, 1.005f, 1.325f};
inline constexpr SkinRect kEye{"eye (pupil at (0.156, 1.058), iris to 0.0215, rim 0.0525)",
                               0.1f, 0.21f, 1.005f, 1.115f};
inline constexpr SkinRect kAll[] = {kBody, kHead, kSpinyDorsal, kSoftDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishModel03Skin

// The designed mesh of CFishModel03, a perch-like fish with a spiny and a
// soft dorsal fin and a jutting lower jaw: positions at size 1, x from the
// chin (-0.5) to the tail tip (+0.5), y across (the stored side is -y, its
// mirror +y), z up. The fins and the body take side projections of their
// points; the jaws have their own corner of the skin.

namespace FishModel03Mesh {

extern const MeshGrid<9, 5> kBody;
extern const MeshGrid<5, 3> kUpperJaw;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<5, 2> kDorsalFinFront;
extern const MeshGrid<8, 2> kDorsalFinRear;
extern const MeshGrid<11, 2> kPectoralFin;
extern const MeshGrid<8, 2> kPelvicFin;
extern const MeshGrid<10, 2> kAnalFin;
extern const MeshGrid<13, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel03Mesh
