#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel02: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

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
