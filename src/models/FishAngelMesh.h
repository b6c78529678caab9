#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAngel (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishAngelSkin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.006f, 0.605f, 1.006f, 1.494f};
inline constexpr SkinRect kDorsal{"dorsal sail", 0.008f, 0.412f, 1.506f, 1.994f};
inline constexpr SkinRect kAnal{"anal fin", 0.424f, 0.666f, 1.506f, 1.994f};
inline constexpr SkinRect kTail{"tail fin", 0.745f, 0.994f, 1.506f, 1.994f};
inline constexpr SkinRect kSideFins{"side fins", 0.623f, 0.798f, 1.007f, 1.184f};
inline constexpr SkinRect kBellyFins{"belly fins", 0.626f, 0.841f, 1.197f, 1.482f};
inline constexpr SkinRect kEye{"eyes (pupil in the middle)", 0.828f, 0.972f, 1.024f, 1.167f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kAnal, kTail, kSideFins, kBellyFins, kEye};

}  // namespace FishAngelSkin

// The designed mesh of CFishAngel: a tall, disc-bodied fish with a high
// swept-back dorsal sail, a long anal fin, long trailing belly fins, small
// side fins and a lyre tail (mouth x -0.32, tail tip x +0.32 at size 1; y
// across, z up). The tables hold the -y side; the +y side mirrors it with
// the same normals and skin coordinates.

namespace FishAngelMesh {

extern const MeshGrid<16, 10> kBody;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<6, 3> kUpperJaw;
extern const MeshGrid<10, 3> kDorsalBase;
extern const MeshGrid<5, 5> kDorsalUpper;
extern const MeshGrid<8> kPectoralFin;
extern const MeshGrid<8, 2> kPelvicFin;
extern const MeshGrid<8, 2> kAnalFin;
extern const MeshGrid<15, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishAngelMesh
