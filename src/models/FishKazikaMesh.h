#pragma once

#include "models/MeshData.h"

// The skin layout of CFishKazika (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The jaws
// take their skin from the head of the body's side view, and the tail stem
// from the body's too; the tail fin's blade has the rest of its rectangle.
namespace FishKazikaSkin {

inline constexpr SkinRect kBody{"body, jaws and tail stem (side view: s along x, t up z)", 0.063f, 0.932f, 1.425f,
                                1.745f};
inline constexpr SkinRect kUpperJaw{"snout", 0.073f, 0.097f, 1.521f, 1.686f};
inline constexpr SkinRect kLowerJaw{"chin", 0.063f, 0.097f, 1.485f, 1.522f};
inline constexpr SkinRect kTailStem{"tail stem", 0.611f, 0.68f, 1.45f, 1.701f};
inline constexpr SkinRect kTailBlade{"tail fin", 0.611f, 0.995f, 1.011f, 1.41f};
inline constexpr SkinRect kFrontDorsal{"spiny dorsal fin", 0.005f, 0.363f, 1.31f, 1.411f};
inline constexpr SkinRect kRearDorsal{"soft dorsal fin", 0.005f, 0.634f, 1.755f, 1.94f};
inline constexpr SkinRect kPectoral{"pectoral fans", 0.648f, 0.995f, 1.755f, 1.993f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.005f, 0.284f, 1.232f, 1.298f};
inline constexpr SkinRect kAnal{"anal fin", 0.005f, 0.601f, 1.005f, 1.222f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.438f, 0.601f, 1.232f, 1.412f};
inline constexpr SkinRect kAll[] = {kBody,       kUpperJaw, kLowerJaw, kTailStem, kTailBlade, kFrontDorsal,
                                    kRearDorsal, kPectoral, kPelvic,   kAnal,     kEye};

}  // namespace FishKazikaSkin

// The designed mesh of CFishKazika at size 1: snout tip x -0.5, tail tip 0.5.
namespace FishKazikaMesh {

extern const MeshGrid<14, 9> kBody;    // back midline down the -y flank to the belly
extern const MeshGrid<4, 5> kUpperJaw;  // head to snout tip; top midline down to the lip
extern const MeshGrid<4, 4> kLowerJaw;  // head to tip; lip down to the chin
extern const MeshGrid<5, 2> kFrontDorsalFin;  // base, then top edge
extern const MeshGrid<7, 2> kRearDorsalFin;
extern const MeshGrid<14, 2> kPectoralFin;  // the -y fan, upper to lower rim: root, then edge
extern const MeshGrid<7, 2> kPelvicFin;     // the -y fin
extern const MeshGrid<11, 5> kAnalFin;      // root, edge, then three bands beyond it
extern const MeshGrid<9, 3> kTailStem;      // top midline, flank, bottom midline
extern const MeshGrid<9, 2> kTailBlade;     // upper to lower: root, then edge
extern const MeshGrid<5, 2> kEyeCup;        // the -y eye: pupil ring, iris ring, closed
extern const MeshGrid<9, 2> kEyeRim;        // the ring on the head, joined to the iris ring

}  // namespace FishKazikaMesh
