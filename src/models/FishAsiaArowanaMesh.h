#pragma once

#include "models/MeshData.h"

// The skin layout of CFishAsiaArowana (s 0..1 left to right, t 1..2 bottom
// to top), read by the mesh below, the skin painter and the tests.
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

// The designed mesh of CFishAsiaArowana: a long, straight-backed fish with an
// upturned mouth and two barbels at the chin, large side fins and the
// dorsal and anal fins set far back by the fan tail (barbel tips x -0.5,
// tail tip x +0.5 at size 1; y across, z up). The tables hold the -y side;
// the +y side mirrors it with the same normals and skin coordinates.

namespace FishAsiaArowanaMesh {

extern const MeshGrid<9, 5> kBody;
extern const MeshGrid<5, 3> kUpperJaw;
extern const MeshGrid<5, 3> kLowerJaw;
extern const MeshGrid<9, 2> kDorsalFin;
extern const MeshGrid<6, 2> kPectoralFin;
extern const MeshGrid<5, 2> kPelvicFin;
extern const MeshGrid<7, 2> kAnalFin;
extern const MeshGrid<9, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;
extern const MeshGrid<4, 2> kBarbel;

}  // namespace FishAsiaArowanaMesh
