#pragma once

#include "models/MeshData.h"

// The skin layout of CFishZatou (s 0..1 left to right, t 1..2 bottom to
// top), read by the mesh below, the skin painter and the tests. The head
// and the body are one side view, the head's strip left of the body's.
namespace FishZatouSkin {

inline constexpr SkinRect kBody{"body (side view: s along x, t up z)", 0.129f, 0.993f, 1.007f, 1.395f};
inline constexpr SkinRect kHead{"blunt head (the side view continued)", 0.006f, 0.129f, 1.151f, 1.31f};
inline constexpr SkinRect kFlippers{"flippers (s root to tip, t front to back)", 0.475f, 0.959f, 1.569f, 1.724f};
inline constexpr SkinRect kFlukes{"flukes (s back along x, t across)", 0.006f, 0.281f, 1.467f, 1.994f};
inline constexpr SkinRect kAll[] = {kBody, kHead, kFlippers, kFlukes};

}  // namespace FishZatouSkin

// The designed mesh of CFishZatou at size 1: snout x -0.5, fluke tips 0.5.
namespace FishZatouMesh {

// Both tables run from the dorsal midline down the -y side to the ventral
// midline; the head's last column is the body's first.
extern const MeshGrid<20, 6> kBody;  // behind the head to the tail stock
extern const MeshGrid<5, 6> kHead;   // the snout's centre line back to the body
extern const MeshGrid<13, 2> kFlipper;  // the -y flipper: outline point, root point
extern const MeshGrid<23, 2> kFlukes;   // outline +y root to -y root, root point

}  // namespace FishZatouMesh
