#pragma once

#include "models/MeshData.h"

// The skin layout of CFishDemeKin (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws
// take their skin from small strips left of the body: the upper one also
// holds, in its top right corner, the colour of the head growth that some
// kinds draw without skin coordinates of their own, and near its bottom left
// corner the point every cone takes.
namespace FishDemeKinSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.033f, 0.753f, 1.006f, 1.558f};
inline constexpr SkinRect kUpperJaw{"upper lip (s out from the middle, t back from the tip)", 0.006f, 0.097f,
                                    1.209f, 1.316f};
inline constexpr SkinRect kLowerJaw{"lower lip (s out from the middle, t back from the tip)", 0.011f, 0.065f,
                                    1.169f, 1.235f};
inline constexpr SkinRect kHeadDome{"eye globes (the pupil at the centre)", 0.767f, 0.994f, 1.006f, 1.233f};
inline constexpr SkinRect kFrontFin{"front fins (t out from the root)", 0.764f, 0.985f, 1.248f, 1.385f};
inline constexpr SkinRect kMidFin{"middle fins", 0.006f, 0.217f, 1.571f, 1.806f};
inline constexpr SkinRect kRearFin{"rear fins", 0.006f, 0.218f, 1.818f, 1.969f};
inline constexpr SkinRect kTail{"tail lobes", 0.654f, 0.993f, 1.567f, 1.994f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.232f, 0.641f, 1.568f, 1.935f};
inline constexpr SkinRect kAll[] = {kBody, kUpperJaw, kLowerJaw, kHeadDome, kFrontFin,
                                    kMidFin, kRearFin, kTail, kDorsal};

// The skin point of a head growth: the upper jaw's last point.
inline constexpr float kGrowthS = kUpperJaw.s1;
inline constexpr float kGrowthT = kUpperJaw.t1;
// The one skin point of every cone.
inline constexpr float kConeS = 0.0209411f;
inline constexpr float kConeT = 1.22189f;

}  // namespace FishDemeKinSkin

// The designed mesh of CFishDemeKin at length 1 (mouth tip x -0.5, tail tip
// 0.5); the class draws it 80 times as large. Every pair's table holds its
// -y member.
namespace FishDemeKinMesh {

extern const MeshGrid<17, 9> kBody;      // one column per station; back down the -y flank to the belly
extern const MeshGrid<3, 4> kUpperJaw;   // lip edge to snout; middle line out to the corner
extern const MeshGrid<3, 4> kLowerJaw;   // chin to lip edge; middle line out to the corner
extern const MeshGrid<8, 4> kHeadDome;   // around the -y eye (the last column closes it); base to pupil
extern const MeshGrid<8, 2> kFrontFin;   // root, then tip
extern const MeshGrid<14, 2> kMidFin;
extern const MeshGrid<7, 2> kRearFin;
extern const MeshGrid<21, 2> kTailLobe;  // three columns share each root point
extern const MeshGrid<10, 2> kDorsalFin;

// The ornaments: closed ellipsoids of 8 rings of 18 points around the y
// axis, with skin coordinates for a plant picture (0..1, rings around its
// centre), and a cone of a tip and 5 rings of 10 points (each ring closed by
// its first point again).
struct Ornament {
    MeshPosition ring[8][18];
    float st[8][18][2];
};
extern const Ornament kEllipsoid;
extern const Ornament kFlatEllipsoid;
struct Cone {
    MeshVertex ring[6][11];  // ring 0 the tip, each ring's first point again last
};
extern const Cone kCone;

}  // namespace FishDemeKinMesh
