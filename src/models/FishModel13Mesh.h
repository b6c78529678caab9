#pragma once

#include "models/MeshData.h"

// The skin layout of CFishModel13 (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws'
// rectangles lie left of the body's: together they make one side view.
namespace FishModel13Skin {

inline constexpr SkinRect kBody{"body side (side view: s along x, t up z)", 0.141f, 0.988f, 1.052f, 1.327f};
inline constexpr SkinRect kUpperJaw{"snout (side view)", 0.007f, 0.144f, 1.140f, 1.227f};
inline constexpr SkinRect kLowerJaw{"chin (side view)", 0.005f, 0.143f, 1.102f, 1.155f};
inline constexpr SkinRect kDorsal{"dorsal fin (side view)", 0.298f, 0.947f, 1.346f, 1.498f};
inline constexpr SkinRect kRearDorsal{"soft rear dorsal fin (side view)", 0.046f, 0.708f, 1.788f, 1.998f};
inline constexpr SkinRect kPectoral{"pectoral fins (side view)", 0.005f, 0.508f, 1.622f, 1.742f};
inline constexpr SkinRect kPelvic{"pelvic threads (side view)", 0.005f, 0.285f, 1.357f, 1.498f};
inline constexpr SkinRect kAnal{"anal fin (side view)", 0.005f, 0.510f, 1.502f, 1.616f};
inline constexpr SkinRect kTail{"tail fin (side view)", 0.522f, 0.994f, 1.504f, 1.783f};
inline constexpr SkinRect kEye{"eyes (the pupil at the centre)", 0.720f, 0.992f, 1.860f, 1.998f};
inline constexpr SkinRect kAll[] = {kBody, kUpperJaw, kLowerJaw, kDorsal, kRearDorsal,
                                    kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishModel13Skin

// The designed mesh of CFishModel13 at size 1: snout tip x -0.5, tail edge
// 0.5, y across (the stored side is -y), z up. Every fin's columns run
// outer point, then root point.
namespace FishModel13Mesh {

extern const MeshGrid<14, 5> kBody;      // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<7, 4> kUpperJaw;   // snout tip back to the face; top midline down to the lip
extern const MeshGrid<7, 2> kLowerJaw;   // chin tip back; lip, then the chin's midline
extern const MeshGrid<15, 2> kDorsalFin;
extern const MeshGrid<9, 2> kRearDorsalFin;
extern const MeshGrid<9, 2> kPectoralFin;  // the -y fin
extern const MeshGrid<10, 2> kPelvicFin;   // the -y thread: trailing edge, then leading edge, root to tip
extern const MeshGrid<10, 2> kAnalFin;
extern const MeshGrid<19, 2> kTailFin;
extern const MeshGrid<7, 3> kEye;  // the -y eye: centre, ring, rim, round the rim and back

}  // namespace FishModel13Mesh
