#pragma once

#include "models/MeshData.h"

// The skin layout of CFishManbou (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests.
namespace FishManbouSkin {

inline constexpr SkinRect kBody{"body side (side view: s along x, t up z)", 0.079f, 0.744f, 1.008f, 1.601f};
inline constexpr SkinRect kUpperCap{"upper face (side view)", 0.006f, 0.084f, 1.297f, 1.454f};
inline constexpr SkinRect kLowerCap{"lower face and mouth (side view)", 0.006f, 0.092f, 1.150f, 1.301f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.006f, 0.766f, 1.615f, 1.992f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.051f, 0.348f, 1.426f, 1.993f};
inline constexpr SkinRect kRear{"clavus, the rear fin (side view)", 0.327f, 0.994f, 1.048f, 1.667f};
inline constexpr SkinRect kEye{"eyes (the pupil at the centre)", 0.823f, 0.988f, 1.693f, 1.858f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.378f, 0.743f, 1.621f, 1.931f};
inline constexpr SkinRect kAll[] = {kBody, kUpperCap, kLowerCap, kDorsal, kAnal, kRear, kEye, kPectoral};

}  // namespace FishManbouSkin

// The designed mesh of CFishManbou at size 1: the face x -0.324, the
// clavus's edge 0.324, the fins' tips z -0.5 and 0.5, y across (the stored
// side is -y), z up.
namespace FishManbouMesh {

extern const MeshGrid<16, 9> kBody;      // dorsal midline round the -y flank to the ventral midline
extern const MeshGrid<6, 8> kUpperCap;   // midline round to the side; lower edge up over the face
extern const MeshGrid<6, 7> kLowerCap;   // midline round to the side; upper edge down under the chin
extern const MeshGrid<7, 3> kDorsalFin;  // base to tip; the -y face's front, the rear edge, the +y face's front
extern const MeshGrid<7, 3> kAnalFin;    // alike, base down to tip
extern const MeshGrid<9, 2> kRearFin;    // root, then edge; top to bottom
extern const MeshGrid<7, 3> kEye;        // the -y eye: centre, ring, rim, round and back
extern const MeshGrid<12, 2> kPectoralFin;  // the -y fin: outer edge, then root

}  // namespace FishManbouMesh
