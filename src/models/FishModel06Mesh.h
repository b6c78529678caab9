#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel06 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The jaws
// take their own side views of the head.
namespace FishModel06Skin {

inline constexpr SkinRect kBody{"body side (side view, snout left, back up)", 0.142f, 0.994f, 1.633f, 1.991f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.006f, 0.145f, 1.748f, 1.904f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.007f, 0.145f, 1.679f, 1.786f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.006f, 0.423f, 1.006f, 1.294f};
inline constexpr SkinRect kSecondDorsal{"small second dorsal fin (side view)", 0.771f, 0.994f, 1.510f, 1.617f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t up; rays from the root)", 0.006f, 0.316f, 1.307f,
                                    1.620f};
inline constexpr SkinRect kPelvic{"pelvic fins (s along x, t up)", 0.436f, 0.630f, 1.007f, 1.221f};
inline constexpr SkinRect kAnal{"anal fin (side view; the dorsal fin, painted over it, owns the overlap)", 0.006f,
                                0.433f, 1.126f, 1.327f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.643f, 0.993f, 1.008f, 1.500f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.490f, 0.629f, 1.232f, 1.371f};
inline constexpr SkinRect kAll[] = {kBody,     kUpperJaw, kLowerJaw, kDorsal, kSecondDorsal,
                                    kPectoral, kPelvic,   kAnal,     kTail,   kEye};

}  // namespace FishModel06Skin

// The designed mesh of CFishModel06, a slim, round-headed fish, one mesh
// for three variants (the class reshapes some rows): positions at size 1, x
// from the snout (-0.5) to the tail's rear edge (+0.5), y across (the stored
// side is -y, its mirror +y), z up.
namespace FishModel06Mesh {

extern const MeshGrid<10, 5> kBody;
extern const MeshGrid<6, 3> kUpperJaw;
extern const MeshGrid<6, 3> kLowerJaw;
extern const MeshGrid<10, 2> kDorsalFin;
extern const MeshGrid<6, 2> kSecondDorsalFin;
extern const MeshGrid<11, 2> kPectoralFin;
extern const MeshGrid<10, 2> kPelvicFin;
extern const MeshGrid<10, 2> kAnalFin;
extern const MeshGrid<13, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel06Mesh
