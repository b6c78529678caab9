#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAngelS (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
namespace FishAngelSSkin {

inline constexpr SkinRect kBack{"back and wings (top view: s along the body, t from the -y to the +y edge)",
                                0.01f, 0.99f, 1.0f, 1.58f};
inline constexpr SkinRect kEyes{"eyes, painted on the head (no eye mesh): left near t 1.24, right near t 1.34",
                                0.09f, 0.12f, 1.22f, 1.36f};
inline constexpr SkinRect kBelly{"belly (s along the body, t from the -y to the +y edge)", 0.01f, 0.63f, 1.6f, 2.0f};
inline constexpr SkinRect kTail{"tail fin (s along x, t from the upper lobe down)", 0.8f, 0.99f, 1.6f, 1.82f};
inline constexpr SkinRect kDorsals{"front dorsal fin (s 0.80..0.89) and rear dorsal fin (s 0.90..0.99)",
                                   0.8f, 0.99f, 1.83f, 1.99f};
inline constexpr SkinRect kAll[] = {kBack, kEyes, kBelly, kTail, kDorsals};

}  // namespace FishAngelSSkin

// The designed mesh of CFishAngelS, a flat, broad fish seen from above: a
// body whose outer edges are wide wings, two small fins on the tail stalk
// and an upright tail fin. Positions at size 1, x from the snout (-0.5) to
// the tail tip (+0.5), y across, z up.

namespace FishAngelSMesh {

extern const MeshGrid<14, 5> kBody;
extern const MeshGrid<14, 2> kUnderside;
extern const MeshGrid<4, 2> kFrontDorsalFin;
extern const MeshGrid<4, 2> kRearDorsalFin;
extern const MeshGrid<12, 2> kTailFin;

}  // namespace FishAngelSMesh
