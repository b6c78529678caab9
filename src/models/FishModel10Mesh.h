#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel10 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The jaws
// take their own side views of the head, which the body's rectangle holds.
namespace FishModel10Skin {

inline constexpr SkinRect kBody{"body side (side view, snout left, back up)", 0.070f, 0.994f, 1.009f, 1.601f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.017f, 0.145f, 1.234f, 1.374f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.006f, 0.141f, 1.189f, 1.308f};
inline constexpr SkinRect kDorsal{"tall dorsal fin (side view)", 0.217f, 0.485f, 1.772f, 1.994f};
inline constexpr SkinRect kSecondDorsal{"small second dorsal fin (side view)", 0.006f, 0.158f, 1.744f, 1.830f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t up)", 0.170f, 0.488f, 1.611f, 1.760f};
inline constexpr SkinRect kPelvic{"pelvic fins (s along x, t up)", 0.006f, 0.203f, 1.843f, 1.994f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.502f, 0.787f, 1.612f, 1.948f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.797f, 0.994f, 1.614f, 1.994f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.006f, 0.128f, 1.611f, 1.733f};
inline constexpr SkinRect kAll[] = {kBody,    kUpperJaw, kLowerJaw, kDorsal, kSecondDorsal,
                                    kPectoral, kPelvic,   kAnal,     kTail,   kEye};

}  // namespace FishModel10Skin

// The designed mesh of CFishModel10, a deep-bodied fish with a steep
// forehead, a small mouth and a tall dorsal fin: positions at size 1, x from
// the snout (-0.5) to the tail's rear edge (+0.5), y across (the stored side
// is -y, its mirror +y), z up.
namespace FishModel10Mesh {

extern const MeshGrid<12, 5> kBody;
extern const MeshGrid<6, 4> kUpperJaw;
extern const MeshGrid<6, 2> kLowerJaw;
extern const MeshGrid<8, 2> kDorsalFin;
extern const MeshGrid<5, 2> kSecondDorsalFin;
extern const MeshGrid<6, 2> kPectoralFin;
extern const MeshGrid<9, 2> kPelvicFin;
extern const MeshGrid<9, 2> kAnalFin;
extern const MeshGrid<14, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel10Mesh
