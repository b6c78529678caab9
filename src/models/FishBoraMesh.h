#pragma once

#include "models/MeshData.h"

// The skin layout of CFishBora (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws
// take their own side views of the head, reaching into the body's
// rectangle; the pectoral fins keep to the part of their rectangle below
// the body's.
namespace FishBoraSkin {

inline constexpr SkinRect kBody{"body side (side view, snout left, back up)", 0.058f, 0.994f, 1.401f, 1.727f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.008f, 0.095f, 1.495f, 1.623f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.006f, 0.094f, 1.469f, 1.548f};
inline constexpr SkinRect kDorsal{"spiny dorsal fin (side view)", 0.338f, 0.601f, 1.741f, 1.994f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.006f, 0.453f, 1.008f, 1.395f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.467f, 0.647f, 1.006f, 1.195f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.611f, 0.902f, 1.742f, 1.994f};
inline constexpr SkinRect kTail{"forked tail fin (side view)", 0.662f, 0.993f, 1.006f, 1.388f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.476f, 0.635f, 1.21f, 1.382f};
inline constexpr SkinRect kAll[] = {kBody, kUpperJaw, kLowerJaw, kDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishBoraSkin

// The designed mesh of CFishBora, a grey mullet: positions at size 1, x
// from the snout (-0.5) to the tail's tips (+0.5), y across (the stored side
// is -y, its mirror +y), z up.
namespace FishBoraMesh {

extern const MeshGrid<16, 6> kBody;
extern const MeshGrid<7, 5> kUpperJaw;
extern const MeshGrid<7, 2> kLowerJaw;
extern const MeshGrid<6, 2> kDorsalFin;
extern const MeshGrid<12, 2> kPectoralFin;
extern const MeshGrid<12, 2> kPelvicFin;
extern const MeshGrid<8, 2> kAnalFin;
extern const MeshGrid<20, 2> kTailFin;
extern const MeshGrid<6, 3> kEye;

}  // namespace FishBoraMesh
