#pragma once

#include "models/MeshData.h"

// The skin layout of CFishBlueTang (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishBlueTangSkin {

inline constexpr SkinRect kBody{"body side (s along x from the head, t up from the belly)", 0.07f, 0.98f, 1.03f, 1.31f};
inline constexpr SkinRect kMouth{"mouth halves: upper (t 1.13 up) and lower (to t 1.15)", 0.005f, 0.17f, 1.08f, 1.23f};
inline constexpr SkinRect kDorsal{"long dorsal fin (side view)", 0.005f, 0.995f, 1.315f, 1.5f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.775f, 0.99f, 1.5f, 1.58f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.065f, 0.77f, 1.51f, 1.69f};
inline constexpr SkinRect kEye{"eye (s = 3.785x + 2.281, t = 1.904z + 1.514: pupil at (0.8805, 1.6416), "
                               "iris ring 0.067 across and 0.034 up, rim 0.09 and 0.045)",
                               0.79f, 0.975f, 1.595f, 1.69f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.56f, 0.98f, 1.69f, 1.95f};
inline constexpr SkinRect kPectoral{"pectoral fins (tip at the top right, root at the bottom left)",
                                    0.005f, 0.415f, 1.695f, 1.985f};
inline constexpr SkinRect kAll[] = {kBody, kMouth, kDorsal, kPelvic, kAnal, kEye, kTail, kPectoral};

}  // namespace FishBlueTangSkin

// The designed mesh of CFishBlueTang, a deep oval surgeonfish: positions at
// size 1, x from the lip (-0.5) to the tail tip (+0.498), y across (the
// stored side is the fish's left, -y; its mirror +y), z up.

namespace FishBlueTangMesh {

extern const MeshGrid<14, 9> kBody;
extern const MeshGrid<4, 6> kUpperJaw;
extern const MeshGrid<4, 4> kLowerJaw;
extern const MeshGrid<11, 2> kDorsalFin;
extern const MeshGrid<8, 2> kPectoralFin;
extern const MeshGrid<15, 2> kPelvicFin;
extern const MeshGrid<6, 2> kAnalFin;
extern const MeshGrid<6, 2> kTailFin;
extern const MeshGrid<9, 2> kEyeCap;
extern const MeshGrid<9, 2> kEyeRing;

}  // namespace FishBlueTangMesh
