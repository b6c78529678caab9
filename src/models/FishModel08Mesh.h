#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel08 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests. The jaws
// take their own side views of the head, reaching into the body's rectangle.
namespace FishModel08Skin {

inline constexpr SkinRect kBody{"body side (side view, snout left, back up)", 0.142f, 0.994f, 1.335f, 1.768f};
inline constexpr SkinRect kUpperJaw{"upper jaw (side view of the snout)", 0.006f, 0.198f, 1.476f, 1.644f};
inline constexpr SkinRect kLowerJaw{"lower jaw (side view of the chin)", 0.013f, 0.191f, 1.421f, 1.548f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.006f, 0.424f, 1.006f, 1.321f};
inline constexpr SkinRect kSecondDorsal{"small second dorsal fin (side view)", 0.604f, 0.863f, 1.779f, 1.886f};
inline constexpr SkinRect kPectoral{"pectoral fins (s along x, t up)", 0.006f, 0.272f, 1.778f, 1.994f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.436f, 0.761f, 1.006f, 1.290f};
inline constexpr SkinRect kPelvic{"pelvic fins (s along x, t up)", 0.283f, 0.472f, 1.782f, 1.994f};
inline constexpr SkinRect kTail{"forked tail fin (side view)", 0.773f, 0.994f, 1.006f, 1.321f};
inline constexpr SkinRect kEye{"eye (side view, pupil at the centre)", 0.482f, 0.592f, 1.779f, 1.889f};
inline constexpr SkinRect kAll[] = {kBody,    kUpperJaw, kLowerJaw, kDorsal, kSecondDorsal,
                                    kPectoral, kAnal,     kPelvic,   kTail,   kEye};

}  // namespace FishModel08Skin

// The designed mesh of CFishModel08, a slim, round-backed fish with a
// small second dorsal fin near the tail and a forked tail: positions at
// size 1, x from the snout (-0.5) to the tail's tips (+0.5), y across (the
// stored side is -y, its mirror +y), z up.
namespace FishModel08Mesh {

extern const MeshGrid<10, 5> kBody;
extern const MeshGrid<11, 4> kUpperJaw;
extern const MeshGrid<12, 2> kLowerJaw;
extern const MeshGrid<8, 2> kDorsalFin;
extern const MeshGrid<6, 2> kSecondDorsalFin;
extern const MeshGrid<10, 2> kPectoralFin;
extern const MeshGrid<8, 2> kAnalFin;
extern const MeshGrid<9, 2> kPelvicFin;
extern const MeshGrid<10, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel08Mesh
