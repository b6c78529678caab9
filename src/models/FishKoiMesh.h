#pragma once

#include "models/MeshData.h"

// The skin layout of CFishKoi (s 0..1 left to right, t 1..2 bottom to top),
// read by the mesh below, the skin painter and the tests. The lips'
// rectangles overlap the body's head end: all three show the face.
namespace FishKoiSkin {

inline constexpr SkinRect kBody{"body side (side view: s along x, t up z)", 0.047f, 0.994f, 1.097f, 1.313f};
inline constexpr SkinRect kUpperLip{"upper lip and snout (side view)", 0.006f, 0.101f, 1.155f, 1.203f};
inline constexpr SkinRect kLowerLip{"lower lip (side view)", 0.013f, 0.099f, 1.129f, 1.159f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.006f, 0.991f, 1.766f, 1.997f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.006f, 0.516f, 1.320f, 1.497f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.654f, 0.994f, 1.319f, 1.496f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.451f, 0.993f, 1.505f, 1.730f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.006f, 0.438f, 1.503f, 1.760f};
inline constexpr SkinRect kEye{"eyes (the pupil at the centre)", 0.006f, 0.189f, 1.003f, 1.088f};
inline constexpr SkinRect kBarbel{"barbels", 0.341f, 0.384f, 1.023f, 1.044f};
inline constexpr SkinRect kAll[] = {kBody, kUpperLip, kLowerLip, kDorsal, kPectoral,
                                    kPelvic, kAnal, kTail, kEye, kBarbel};

}  // namespace FishKoiSkin

// The designed mesh of CFishKoi at size 1: upper lip x -0.5, tail edge 0.5,
// y across (the stored side is -y), z up.
namespace FishKoiMesh {

extern const MeshGrid<18, 6> kBody;     // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<5, 4> kUpperLip;  // front midline round to the mouth's corner; lip edge up the snout
extern const MeshGrid<5, 3> kLowerLip;  // front midline round to the corner; lip edge down to the chin
extern const MeshGrid<14, 2> kDorsalFin;  // root, then top
extern const MeshGrid<16, 2> kPectoralFin;  // the -y fin: outer edge, then root
extern const MeshGrid<13, 2> kPelvicFin;    // the -y fin: outer edge, then root
extern const MeshGrid<9, 2> kAnalFin;       // root, then outer edge
extern const MeshGrid<23, 2> kTailFin;      // trailing edge, then root; upper lobe to lower
extern const MeshGrid<7, 3> kEye;           // the -y eye: centre, ring, rim, round and back
extern const MeshGrid<3, 2> kBarbel;        // the -y barbel, root to tip

}  // namespace FishKoiMesh
