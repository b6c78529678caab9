#pragma once

#include "models/MeshData.h"

// The skin layout of CFishKihada (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws
// take their skin from the head of the body's side view.
namespace FishKihadaSkin {

inline constexpr SkinRect kBody{"body and jaws (side view: s along x, t up z)", 0.008f, 0.995f, 1.006f, 1.276f};
inline constexpr SkinRect kUpperJaw{"upper jaw", 0.008f, 0.1f, 1.06f, 1.197f};
inline constexpr SkinRect kLowerJaw{"lower jaw", 0.005f, 0.083f, 1.07f, 1.132f};
inline constexpr SkinRect kFirstDorsal{"first dorsal fin", 0.005f, 0.407f, 1.775f, 1.995f};
inline constexpr SkinRect kSecondDorsal{"second dorsal fin", 0.236f, 0.686f, 1.287f, 1.422f};
inline constexpr SkinRect kUpperFinlets{"upper finlets", 0.419f, 0.623f, 1.431f, 1.503f};
inline constexpr SkinRect kPectoral{"pectoral fins (root below, tip above)", 0.419f, 0.708f, 1.512f, 1.995f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.005f, 0.224f, 1.287f, 1.563f};
inline constexpr SkinRect kAnal{"anal fin", 0.005f, 0.409f, 1.572f, 1.764f};
inline constexpr SkinRect kLowerFinlets{"lower finlets", 0.759f, 0.995f, 1.287f, 1.376f};
inline constexpr SkinRect kTail{"tail fin", 0.745f, 0.995f, 1.388f, 1.991f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.242f, 0.354f, 1.437f, 1.554f};
inline constexpr SkinRect kAll[] = {kBody,     kUpperJaw, kLowerJaw, kFirstDorsal,  kSecondDorsal, kUpperFinlets,
                                    kPectoral, kPelvic,   kAnal,     kLowerFinlets, kTail,         kEye};

}  // namespace FishKihadaSkin

// The designed mesh of CFishKihada at size 1: jaw tip x -0.5, the tail's
// lobes reaching 0.5; the first dorsal's top and the pelvic tips at z
// +/-0.205176, the pectoral tips at y -/+0.334516.
namespace FishKihadaMesh {

extern const MeshGrid<15, 9> kBody;      // back midline down the -y flank to the belly
extern const MeshGrid<4, 6> kUpperJaw;   // body to tip; top midline down to the lip
extern const MeshGrid<4, 4> kLowerJaw;   // body to tip; lip down to the chin
extern const MeshGrid<10, 2> kFirstDorsalFin;   // front to back: upper edge, then root
extern const MeshGrid<6, 2> kSecondDorsalFin;   // base to tip: leading edge, trailing edge
extern const MeshGrid<20, 2> kUpperFinlets;     // ten roots and tips, then the roots tied to their base line
extern const MeshGrid<7, 2> kPectoralFin;       // the -y fin, root to tip: leading edge, trailing edge
extern const MeshGrid<5, 2> kPelvicFin;         // the -y fin: free edge, then root
extern const MeshGrid<5, 2> kAnalFin;           // base to tip: leading edge, trailing edge
extern const MeshGrid<20, 2> kLowerFinlets;     // each root twice, with the finlet's tip and its trailing foot
extern const MeshGrid<26, 2> kTailFin;          // lower lobe to upper: root, then trailing edge
extern const MeshGrid<9, 3> kEye;               // the -y eye: centre, pupil ring, rim (column 8 closes them)

}  // namespace FishKihadaMesh
