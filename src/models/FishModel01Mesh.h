#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishModel01: a slender fish one unit long at size 1
// (snout x -0.5, tail x +0.5; y across, z up) with jaws that open, a sail
// on the back, side fins under the front and a flat, crescent tail fin
// lying in the horizontal plane. The tables hold the -y side; the +y side
// mirrors it with the same normals and skin coordinates.

namespace FishModel01Mesh {

// The skin layout: every part draws from its own rectangle.
inline constexpr SkinRect kSkin[] = {
    {"body and jaws (side view: s along the fish, t from the belly up to the back)", 0.006f, 0.992f, 1.643f, 1.978f},
    {"eye, painted on the body side (no eye mesh)", 0.17f, 0.2f, 1.82f, 1.86f},
    {"dorsal sail (s from its front edge back, t from its top down to the back)", 0.006f, 0.406f, 1.006f, 1.28f},
    {"side fins, both pairs (s along x, t from the root out to the tip)", 0.04f, 0.292f, 1.295f, 1.594f},
    {"tail fin (top view: s across from the +y lobe, t from the inner edge out)", 0.432f, 0.72f, 1.006f, 1.631f},
};

extern const MeshPoint kBody[9][5];
extern const MeshPoint kUpperJaw[10][3];
extern const MeshPoint kLowerJaw[10][3];
extern const MeshPoint kDorsalFin[5][3];
extern const MeshPoint kPectoralFin[6][2];
extern const MeshPoint kTailFin[15][2];

}  // namespace FishModel01Mesh
