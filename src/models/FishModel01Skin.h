#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel01: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

namespace FishModel01Skin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along the fish, t from the belly up to the back)", 0.006f, 0.992f, 1.643f, 1.978f};
inline constexpr SkinRect kEye{"eye, painted on the body side (no eye mesh)", 0.17f, 0.2f, 1.82f, 1.86f};
inline constexpr SkinRect kSail{"dorsal sail (s from its front edge back, t from its top down to the back)", 0.006f, 0.406f, 1.006f, 1.28f};
inline constexpr SkinRect kSideFins{"side fins, both pairs (s along x, t from the root out to the tip)", 0.04f, 0.292f, 1.295f, 1.594f};
inline constexpr SkinRect kTail{"tail fin (top view: s across from the +y lobe, t from the inner edge out)", 0.432f, 0.72f, 1.006f, 1.631f};
inline constexpr SkinRect kAll[] = {kBody, kEye, kSail, kSideFins, kTail};

}  // namespace FishModel01Skin
