#pragma once

#include "models/ModelKit.h"

// The designed mesh of CFishBlueTang, a deep oval surgeonfish: positions at
// size 1, x from the lip (-0.5) to the tail tip (+0.498), y across (the
// stored side is the fish's left, -y; its mirror +y), z up.

namespace FishBlueTangMesh {

// The skin layout. The mouth halves take the left end of the body's band;
// paint that corner as the face.
inline constexpr SkinRect kSkin[] = {
    {"body side (s along x from the head, t up from the belly)", 0.07f, 0.98f, 1.03f, 1.31f},
    {"mouth halves: upper (t 1.13 up) and lower (to t 1.15)", 0.005f, 0.17f, 1.08f, 1.23f},
    {"long dorsal fin (side view)", 0.005f, 0.995f, 1.315f, 1.5f},
    {"pelvic fins (side view)", 0.775f, 0.99f, 1.5f, 1.58f},
    {"anal fin (side view)", 0.065f, 0.77f, 1.51f, 1.69f},
    {"eye (s = 3.785x + 2.281, t = 1.904z + 1.514: pupil at (0.8805, 1.6416), iris ring 0.067 across and 0.034 up, rim 0.09 and 0.045)",
     0.79f, 0.975f, 1.595f, 1.69f},
    {"tail fin (side view)", 0.56f, 0.98f, 1.69f, 1.95f},
    {"pectoral fins (tip at the top right, root at the bottom left)", 0.005f, 0.415f, 1.695f, 1.985f},
};

extern const MeshPoint kBody[14][9];
extern const MeshPoint kUpperJaw[4][6];
extern const MeshPoint kLowerJaw[4][4];
extern const MeshPoint kDorsalFin[11][2];
extern const MeshPoint kPectoralFin[8][2];
extern const MeshPoint kPelvicFin[15][2];
extern const MeshPoint kAnalFin[6][2];
extern const MeshPoint kTailFin[6][2];
extern const MeshPoint kEyeCap[9][2];
extern const MeshPoint kEyeRing[9][2];

}  // namespace FishBlueTangMesh
