#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAmago: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

namespace FishAmagoSkin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.005f, 0.994f, 1.39f, 1.717f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.531f, 1.729f, 1.994f};
inline constexpr SkinRect kAnal{"anal fin", 0.541f, 0.991f, 1.73f, 1.994f};
inline constexpr SkinRect kSideFins{"side fins (s along x, t from the tip in)", 0.322f, 0.683f, 1.162f, 1.379f};
inline constexpr SkinRect kBellyFins{"belly fins", 0.006f, 0.311f, 1.006f, 1.382f};
inline constexpr SkinRect kRearDorsal{"small fin before the tail", 0.479f, 0.686f, 1.068f, 1.15f};
inline constexpr SkinRect kTail{"tail fin", 0.696f, 0.994f, 1.006f, 1.382f};
inline constexpr SkinRect kEye{"eyes (pupil in the middle)", 0.322f, 0.461f, 1.006f, 1.15f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kAnal, kSideFins, kBellyFins, kRearDorsal, kTail, kEye};

}  // namespace FishAmagoSkin
