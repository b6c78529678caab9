#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAngelS: one rectangle per part (s 0 the left of the
// skin picture, t 1 its bottom row and t 2 its top). The class, the asset
// generator and the tests read it from here.

namespace FishAngelSSkin {

inline constexpr SkinRect kBack{"back and wings (top view: s along the body, t from the -y to the +y edge)", 0.01f, 0.99f, 1.0f, 1.58f};
inline constexpr SkinRect kEyes{"eyes, painted on the head (no eye mesh): left near t 1.24, right near t 1.34", 0.09f, 0.12f, 1.22f, 1.36f};
inline constexpr SkinRect kBelly{"belly (s along the body, t from the -y to the +y edge)", 0.01f, 0.63f, 1.6f, 2.0f};
inline constexpr SkinRect kTail{"tail fin (s along x, t from the upper lobe down)", 0.8f, 0.99f, 1.6f, 1.82f};
inline constexpr SkinRect kDorsals{"front dorsal fin (s 0.80..0.89) and rear dorsal fin (s 0.90..0.99)", 0.8f, 0.99f, 1.83f, 1.99f};
inline constexpr SkinRect kAll[] = {kBack, kEyes, kBelly, kTail, kDorsals};

}  // namespace FishAngelSSkin
