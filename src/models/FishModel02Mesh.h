#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel02 (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishModel02Skin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.006f, 0.96f, 1.26f, 1.65f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.01f, 0.3f, 1.66f, 1.86f};
inline constexpr SkinRect kAnal{"fin under the rear body", 0.33f, 0.65f, 1.66f, 1.85f};
inline constexpr SkinRect kTail{"tail fin", 0.66f, 0.99f, 1.66f, 1.99f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.52f, 0.65f, 1.86f, 1.99f};
inline constexpr SkinRect kSideFins{"side fins", 0.01f, 0.34f, 1.01f, 1.24f};
inline constexpr SkinRect kBellyFins{"belly fins", 0.35f, 0.54f, 1.01f, 1.24f};
inline constexpr SkinRect kRearDorsal{"rear fin on the back", 0.55f, 0.99f, 1.04f, 1.24f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kAnal, kTail, kEye, kSideFins, kBellyFins, kRearDorsal};

}  // namespace FishModel02Skin

// The designed mesh of CFishModel02, mouth x -0.5 to tail tip +0.5 at size 1.
namespace FishModel02Mesh {

extern const MeshGrid<10, 5> kBody;
extern const MeshGrid<5, 3> kUpperJaw;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<11, 2> kDorsalFin;
extern const MeshGrid<6, 2> kRearDorsalFin;
extern const MeshGrid<10, 2> kPectoralFin;
extern const MeshGrid<7, 2> kPelvicFin;
extern const MeshGrid<6, 2> kAnalFin;
extern const MeshGrid<15, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;

}  // namespace FishModel02Mesh
