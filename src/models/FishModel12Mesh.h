#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel12 (s 0..1 left to right, t 0..1 bottom to
// top: this class addresses the skin picture below t 1, which the repeating
// skin shows as the same picture), read by the mesh below, the skin painter
// and the tests. The jaws' rectangles overlap the body's head end: both
// show the face.
namespace FishModel12Skin {

inline constexpr SkinRect kBody{"body side (side view: s along x, t up z)", 0.075f, 0.995f, 0.369f, 0.660f};
inline constexpr SkinRect kUpperJaw{"snout (side view)", 0.006f, 0.122f, 0.448f, 0.591f};
inline constexpr SkinRect kLowerJaw{"chin (side view)", 0.005f, 0.122f, 0.413f, 0.495f};
inline constexpr SkinRect kDorsal{"first dorsal fin, the flag (side view)", 0.005f, 0.400f, 0.673f, 0.936f};
inline constexpr SkinRect kRearDorsal{"second dorsal fin (side view)", 0.005f, 0.530f, 0.006f, 0.164f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.412f, 0.727f, 0.675f, 0.936f};
inline constexpr SkinRect kPelvic{"pelvic disc (side view)", 0.744f, 0.995f, 0.673f, 0.800f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.005f, 0.530f, 0.178f, 0.357f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.542f, 0.993f, 0.007f, 0.335f};
inline constexpr SkinRect kEye{"eyes (the pupil at the centre)", 0.744f, 0.928f, 0.810f, 0.995f};
inline constexpr SkinRect kAll[] = {kBody, kUpperJaw, kLowerJaw, kDorsal, kRearDorsal,
                                    kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishModel12Skin

// The designed mesh of CFishModel12 at size 1: snout tip x -0.5, tail edge
// 0.5, y across (the stored side is -y but for the eyes, +y), z up. Every
// fin's columns run outer point, then root point.
namespace FishModel12Mesh {

extern const MeshGrid<9, 5> kBody;       // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<6, 4> kUpperJaw;   // snout tip back to the face; top midline down to the lip
extern const MeshGrid<6, 2> kLowerJaw;   // chin tip back; lip, then the chin's midline
extern const MeshGrid<12, 2> kDorsalFin;
extern const MeshGrid<10, 2> kRearDorsalFin;
extern const MeshGrid<15, 2> kPectoralFin;  // the -y fin
extern const MeshGrid<11, 2> kPelvicFin;    // the -y half of the disc
extern const MeshGrid<11, 2> kAnalFin;
extern const MeshGrid<14, 2> kTailFin;
extern const MeshGrid<5, 3> kEye;  // the +y eye: rim, ring, centre, round the rim and back

}  // namespace FishModel12Mesh
