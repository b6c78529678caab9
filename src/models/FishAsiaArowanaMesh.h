#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishAsiaArowana: a long, straight-backed fish with an
// upturned mouth and two barbels at the chin, large side fins and the
// dorsal and anal fins set far back by the fan tail (barbel tips x -0.5,
// tail tip x +0.5 at size 1; y across, z up). The tables hold the -y side;
// the +y side mirrors it with the same normals and skin coordinates.

namespace FishAsiaArowanaMesh {

// The skin layout: every part draws from its own rectangle.
inline constexpr SkinRect kSkin[] = {
    {"body and jaws (side view: s along x, t up z)", 0.006f, 0.972f, 1.298f, 1.707f},
    {"dorsal fin", 0.006f, 0.502f, 1.729f, 1.993f},
    {"anal fin", 0.514f, 0.988f, 1.722f, 1.994f},
    {"side fins (s along x, t from the root out)", 0.014f, 0.254f, 1.006f, 1.283f},
    {"tail fin", 0.268f, 0.575f, 1.006f, 1.284f},
    {"belly fins", 0.588f, 0.788f, 1.006f, 1.284f},
    {"eyes (pupil at the centre)", 0.811f, 0.994f, 1.006f, 1.189f},
    {"barbels", 0.811f, 0.979f, 1.207f, 1.285f},
};

extern const MeshPoint kBody[5][9];
extern const MeshPoint kUpperJaw[3][5];
extern const MeshPoint kLowerJaw[3][5];
extern const MeshPoint kDorsalFin[2][9];
extern const MeshPoint kPectoralFin[2][6];
extern const MeshPoint kPelvicFin[2][5];
extern const MeshPoint kAnalFin[2][7];
extern const MeshPoint kTailFin[2][9];
extern const MeshPoint kEye[3][5];
extern const MeshPoint kBarbel[2][4];

}  // namespace FishAsiaArowanaMesh
