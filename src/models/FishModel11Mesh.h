#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel11 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The jaws
// take their own side views of the head, reaching into the body's rectangle.
namespace FishModel11Skin {

inline constexpr SkinRect kBody{"body side (side view, snout left, back up)", 0.075f, 0.993f, 1.492f, 1.703f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.006f, 0.084f, 1.553f, 1.665f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.015f, 0.084f, 1.527f, 1.555f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.006f, 0.373f, 1.006f, 1.241f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.006f, 0.371f, 1.256f, 1.477f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.006f, 0.331f, 1.755f, 1.994f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.346f, 0.71f, 1.717f, 1.994f};
inline constexpr SkinRect kTail{"rounded tail fin (side view)", 0.389f, 0.875f, 1.024f, 1.358f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.725f, 0.945f, 1.717f, 1.93f};
inline constexpr SkinRect kFeeler1{"front feelers (side view)", 0.65f, 0.901f, 1.444f, 1.476f};
inline constexpr SkinRect kFeeler2{"middle feelers (side view)", 0.389f, 0.52f, 1.369f, 1.479f};
inline constexpr SkinRect kFeeler3{"rear feelers (side view)", 0.535f, 0.564f, 1.369f, 1.477f};
inline constexpr SkinRect kAll[] = {kBody, kUpperJaw, kLowerJaw, kDorsal,  kPectoral, kPelvic,
                                    kAnal, kTail,     kEye,      kFeeler1, kFeeler2,  kFeeler3};

}  // namespace FishModel11Skin

// The designed mesh of CFishModel11, a loach: positions at size 1, x from
// the feelers' tips (-0.5) to the tail's edge (+0.5), y across (the stored
// side is -y, its mirror +y), z up.
namespace FishModel11Mesh {

extern const MeshGrid<12, 5> kBody;
extern const MeshGrid<5, 4> kUpperJaw;
extern const MeshGrid<5, 2> kLowerJaw;
extern const MeshGrid<8, 2> kDorsalFin;
extern const MeshGrid<9, 2> kPectoralFin;
extern const MeshGrid<8, 2> kPelvicFin;
extern const MeshGrid<7, 2> kAnalFin;
extern const MeshGrid<13, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;
extern const MeshGrid<4, 2> kFeeler1;
extern const MeshGrid<4, 2> kFeeler2;
extern const MeshGrid<4, 2> kFeeler3;

}  // namespace FishModel11Mesh
