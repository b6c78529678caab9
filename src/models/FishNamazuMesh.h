#pragma once

#include "models/MeshData.h"

// The skin layout of CFishNamazu (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The lips'
// rectangles overlap the body's head end: all three show the face.
namespace FishNamazuSkin {

inline constexpr SkinRect kBody{"body side (side view: s along x, t up z)", 0.056f, 0.994f, 1.346f, 1.588f};
inline constexpr SkinRect kUpperLip{"upper lip (side view)", 0.021f, 0.075f, 1.461f, 1.541f};
inline constexpr SkinRect kLowerLip{"lower jaw (side view)", 0.006f, 0.075f, 1.409f, 1.497f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.006f, 0.321f, 1.603f, 1.795f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.006f, 0.422f, 1.006f, 1.334f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.846f, 0.994f, 1.600f, 1.795f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.006f, 0.994f, 1.810f, 1.994f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.548f, 0.994f, 1.006f, 1.333f};
inline constexpr SkinRect kEye{"eyes (the pupil at the centre)", 0.334f, 0.529f, 1.600f, 1.789f};
inline constexpr SkinRect kLongBarbel{"long barbels", 0.552f, 0.682f, 1.733f, 1.794f};
inline constexpr SkinRect kShortBarbel{"short barbels", 0.463f, 0.529f, 1.162f, 1.304f};
inline constexpr SkinRect kAll[] = {kBody, kUpperLip, kLowerLip, kDorsal, kPectoral, kPelvic,
                                    kAnal, kTail, kEye, kLongBarbel, kShortBarbel};

}  // namespace FishNamazuSkin

// The designed mesh of CFishNamazu at size 1: lower jaw x -0.5, tail edge
// 0.5, y across (the stored side is -y), z up.
namespace FishNamazuMesh {

extern const MeshGrid<17, 6> kBody;     // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<6, 3> kUpperLip;  // front midline round to the mouth's corner; lip edge up over the snout
extern const MeshGrid<6, 4> kLowerLip;  // front midline round to the corner; lip edge down under the chin
extern const MeshGrid<9, 2> kDorsalFin;     // top, then root
extern const MeshGrid<12, 2> kPectoralFin;  // the -y fin: outer edge, then root
extern const MeshGrid<13, 2> kPelvicFin;    // the -y fin: outer edge, then root
extern const MeshGrid<19, 2> kAnalFin;      // root along the belly, then outer edge
extern const MeshGrid<25, 2> kTailFin;      // trailing edge, then root; top to bottom
extern const MeshGrid<6, 3> kEye;           // the -y eye: centre, ring, rim, round and back
extern const MeshGrid<4, 2> kLongBarbel;    // the -y barbel from the mouth's corner out to its tip
extern const MeshGrid<4, 2> kShortBarbel;   // the -y chin barbel, root to tip

}  // namespace FishNamazuMesh
