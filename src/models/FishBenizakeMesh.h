#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishBenizake, a slender salmon: positions at size 1,
// x from the snout tip (-0.5) to the tail tip (+0.5), y across (the stored
// side is -y, its mirror +y), z up. The skin coordinates are side
// projections of each part (the paired fins in their own tilted planes, the
// eye radial), so a painter can draw the fish's side view straight in.

namespace FishBenizakeMesh {

// The skin layout. The middle band holds the body and the snout (side view,
// head at the left); the upper band the dorsal, pectoral and pelvic fins;
// the lower band the anal fin, the rear back fin, the eye and the tail.
inline constexpr SkinRect kSkin[] = {
    {"body side and snout (side view: s = 1.0794x + 0.5456, t = 1.0794z + 1.5887)", 0.005f, 0.995f, 1.425f, 1.72f},
    {"dorsal fin (side view)", 0.005f, 0.32f, 1.73f, 1.995f},
    {"pectoral fins (root near t 1.83, tip at the top)", 0.33f, 0.6f, 1.73f, 2.0f},
    {"pelvic fins (root near t 1.99, outer edge below)", 0.615f, 0.835f, 1.735f, 1.995f},
    {"anal fin (side view)", 0.0f, 0.435f, 1.005f, 1.42f},
    {"small rear back fin (side view)", 0.445f, 0.735f, 1.02f, 1.115f},
    {"eye (pupil at (0.5905, 1.2741), iris to 0.055 (0.10 upward), rim 0.14)", 0.45f, 0.735f, 1.13f, 1.415f},
    {"forked tail fin (side view)", 0.74f, 0.995f, 1.005f, 1.415f},
};

extern const MeshPoint kBody[12][5];
extern const MeshPoint kUpperJaw[10][3];
extern const MeshPoint kLowerJaw[7][3];
extern const MeshPoint kDorsalFin[4][2];
extern const MeshPoint kAdiposeFin[5][2];
extern const MeshPoint kPectoralFin[5][2];
extern const MeshPoint kPelvicFin[3][2];
extern const MeshPoint kAnalFin[5][2];
extern const MeshPoint kTailFin[11][2];
extern const MeshPoint kEye[5][3];

}  // namespace FishBenizakeMesh
