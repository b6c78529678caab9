#pragma once

#include "models/MeshData.h"

// The skin layout of CFishRedBetta (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The head's
// caps and the body are one side view.
namespace FishRedBettaSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.127f, 0.982f, 1.003f, 1.221f};
inline constexpr SkinRect kHeadTop{"upper head (the side view continued)", 0.029f, 0.187f, 1.088f, 1.159f};
inline constexpr SkinRect kSnout{"snout and throat (the side view continued)", 0.006f, 0.152f, 1.05f, 1.135f};
inline constexpr SkinRect kDorsal{"dorsal fin", 0.006f, 0.994f, 1.503f, 1.765f};
inline constexpr SkinRect kPectoral{"pectoral fins", 0.639f, 0.992f, 1.889f, 1.997f};
inline constexpr SkinRect kPelvic{"pelvic fins", 0.756f, 0.994f, 1.247f, 1.497f};
inline constexpr SkinRect kAnal{"anal fin", 0.006f, 0.744f, 1.228f, 1.497f};
inline constexpr SkinRect kTail{"tail fin", 0.006f, 0.626f, 1.771f, 1.997f};
inline constexpr SkinRect kEye{"eyes (pupil at the centre)", 0.639f, 0.855f, 1.775f, 1.879f};
inline constexpr SkinRect kAll[] = {kBody, kHeadTop, kSnout, kDorsal, kPectoral, kPelvic, kAnal, kTail, kEye};

}  // namespace FishRedBettaSkin

// The designed mesh of CFishRedBetta at size 1: mouth x -0.5, tail edge
// 0.5. Paired parts are stored on the -y side.
namespace FishRedBettaMesh {

extern const MeshGrid<15, 6> kBody;         // dorsal midline down the -y flank to the ventral midline
extern const MeshGrid<7, 4> kHeadTop;       // brow to body; cheek up to the top midline
extern const MeshGrid<8, 4> kSnout;         // mouth to body; cheek down to the throat midline
extern const MeshGrid<23, 2> kDorsalFin;    // outer edge, base
extern const MeshGrid<20, 2> kPectoralFin;  // outer edge, root
extern const MeshGrid<10, 2> kPelvicFin;    // front edge, rear edge; root to tip
extern const MeshGrid<10, 5> kAnalFin;      // belly down to the edge
extern const MeshGrid<25, 2> kTailFin;      // outer edge, root
extern const MeshGrid<7, 3> kEye;           // outer ring, inner ring, apex; column 6 closes it

}  // namespace FishRedBettaMesh
