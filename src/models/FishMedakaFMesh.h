#pragma once

#include "models/MeshData.h"

// The skin layout of CFishMedakaF (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests.
namespace FishMedakaFSkin {

inline constexpr SkinRect kBody{"body side (side view: s along x, t up z)", 0.056f, 0.993f, 1.354f, 1.728f};
inline constexpr SkinRect kHeadTop{"top of the head (side view)", 0.021f, 0.072f, 1.576f, 1.669f};
inline constexpr SkinRect kSnout{"snout and lower jaw (side view)", 0.006f, 0.066f, 1.522f, 1.631f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.287f, 0.632f, 1.006f, 1.257f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.655f, 0.994f, 1.740f, 1.994f};
inline constexpr SkinRect kPelvic{"pelvic fins (side view)", 0.006f, 0.271f, 1.006f, 1.206f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.006f, 0.642f, 1.742f, 1.991f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.644f, 0.993f, 1.006f, 1.343f};
inline constexpr SkinRect kEye{"eyes (the pupil at the centre)", 0.009f, 0.129f, 1.221f, 1.339f};
inline constexpr SkinRect kAll[] = {kBody, kHeadTop, kSnout, kDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishMedakaFSkin

// The designed mesh of CFishMedakaF at size 1: lower jaw x -0.5, tail edge
// 0.5, y across (the stored side is -y), z up.
namespace FishMedakaFMesh {

extern const MeshGrid<15, 6> kBody;    // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<5, 4> kHeadTop;  // midline out to the side; front edge back over the head
extern const MeshGrid<6, 3> kSnout;    // midline out to the side; mouth's edge, jaw's tip, chin
extern const MeshGrid<8, 2> kDorsalFin;     // base, then free edge
extern const MeshGrid<11, 2> kPectoralFin;  // the -y fin: outer edge, then root
extern const MeshGrid<10, 2> kPelvicFin;    // the -y fin: root, then outer edge
extern const MeshGrid<14, 2> kAnalFin;      // base, then free edge
extern const MeshGrid<15, 2> kTailFin;      // rear edge, then base; top to bottom
extern const MeshGrid<9, 3> kEye;           // the -y eye: centre, ring, rim, round and back

}  // namespace FishMedakaFMesh
