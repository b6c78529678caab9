#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAsiaArowana: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

namespace FishAsiaArowanaSkin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.006f, 0.972f, 1.298f, 1.707f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.502f, 1.729f, 1.993f};
inline constexpr SkinRect kAnal{"anal fin", 0.514f, 0.988f, 1.722f, 1.994f};
inline constexpr SkinRect kSideFins{"side fins (s along x, t from the root out)", 0.014f, 0.254f, 1.006f, 1.283f};
inline constexpr SkinRect kTail{"tail fin", 0.268f, 0.575f, 1.006f, 1.284f};
inline constexpr SkinRect kBellyFins{"belly fins", 0.588f, 0.788f, 1.006f, 1.284f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.811f, 0.994f, 1.006f, 1.189f};
inline constexpr SkinRect kBarbels{"barbels", 0.811f, 0.979f, 1.207f, 1.285f};
inline constexpr SkinRect kAll[] = {kBody, kDorsal, kAnal, kSideFins, kTail, kBellyFins, kEye, kBarbels};

}  // namespace FishAsiaArowanaSkin
