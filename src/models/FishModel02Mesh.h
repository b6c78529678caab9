#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishModel02: a side-flattened, high-backed fish
// (mouth x -0.5, tail tip x +0.5 at size 1; y across, z up). The tables
// hold the -y side; the +y side mirrors it with the same normals and skin
// coordinates, so the skin shows on both flanks.

namespace FishModel02Mesh {

// The skin layout: every part draws from its own rectangle.
inline constexpr SkinRect kSkin[] = {
    {"body and jaws (side view: s along x, t up z)", 0.006f, 0.96f, 1.26f, 1.65f},
    {"dorsal fin", 0.01f, 0.3f, 1.66f, 1.86f},
    {"fin under the rear body", 0.33f, 0.65f, 1.66f, 1.85f},
    {"tail fin", 0.66f, 0.99f, 1.66f, 1.99f},
    {"eyes (pupil at the centre)", 0.52f, 0.65f, 1.86f, 1.99f},
    {"side fins", 0.01f, 0.34f, 1.01f, 1.24f},
    {"belly fins", 0.35f, 0.54f, 1.01f, 1.24f},
    {"rear fin on the back", 0.55f, 0.99f, 1.04f, 1.24f},
};

extern const MeshPoint kBody[10][5];
extern const MeshPoint kUpperJaw[5][3];
extern const MeshPoint kLowerJaw[5][3];
extern const MeshPoint kDorsalFin[11][2];
extern const MeshPoint kRearDorsalFin[6][2];
extern const MeshPoint kPectoralFin[10][2];
extern const MeshPoint kPelvicFin[7][2];
extern const MeshPoint kAnalFin[6][2];
extern const MeshPoint kTailFin[15][2];
extern const MeshPoint kEye[3][5];

}  // namespace FishModel02Mesh
