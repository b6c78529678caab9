#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAngel: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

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
