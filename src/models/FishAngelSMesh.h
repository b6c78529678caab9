#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishAngelS, a flat, broad fish seen from above: a
// body whose outer edges are wide wings, two small fins on the tail stalk
// and an upright tail fin. Positions at size 1, x from the snout (-0.5) to
// the tail tip (+0.5), y across, z up.

namespace FishAngelSMesh {

// The skin layout: every part draws from its own rectangle.
inline constexpr SkinRect kSkin[] = {
    {"back and wings (top view: s along the body, t from the -y to the +y edge)", 0.01f, 0.99f, 1.0f, 1.58f},
    {"eyes, painted on the head (no eye mesh): left near t 1.24, right near t 1.34", 0.09f, 0.12f, 1.22f, 1.36f},
    {"belly (s along the body, t from the -y to the +y edge)", 0.01f, 0.63f, 1.6f, 2.0f},
    {"tail fin (s along x, t from the upper lobe down)", 0.8f, 0.99f, 1.6f, 1.82f},
    {"front dorsal fin (s 0.80..0.89) and rear dorsal fin (s 0.90..0.99)", 0.8f, 0.99f, 1.83f, 1.99f},
};

extern const MeshPoint kBody[14][5];
extern const MeshPoint kUnderside[14][2];
extern const MeshPoint kFrontDorsalFin[4][2];
extern const MeshPoint kRearDorsalFin[4][2];
extern const MeshPoint kTailFin[12][2];

}  // namespace FishAngelSMesh
