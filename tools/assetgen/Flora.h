#pragma once

#include <cstdint>

#include "Scene.h"

// Water plants and wood: grass, broad-leaved rosettes, stem plants, kelp,
// carpets, hanging roots and branches.
namespace assetgen {

struct LeafLook {
    Rgb base, tip;          // colour at the root and at the free end
    float width = 3.0f;     // largest half-width of a leaf, pixels
    float fog = 0.0f;
    std::uint32_t seed = 1;
};

void PaintGrassClump(Scene& s, float cx, float baseY, float spread, float height, int count, const LeafLook& look);
// Broad leaves fanning out of one crown (sword plants, lilies).
void PaintRosette(Scene& s, float cx, float baseY, float height, int leaves, const LeafLook& look);
// A bunch of upright stems with paired small leaves, tips coloured `look.tip`.
void PaintStemPlants(Scene& s, float cx, float baseY, float spread, float height, int stems, const LeafLook& look);
// Tall swaying kelp with blades along its stalk.
void PaintKelp(Scene& s, float x, float baseY, float height, const LeafLook& look);
// A dense low lawn of tiny blades over the floor between x0 and x1.
void PaintCarpet(Scene& s, float x0, float x1, float depth, int tufts, const LeafLook& look);

// Fallen leaves strewn over the floor between x0 and x1.
void PaintLeafLitter(Scene& s, float x0, float x1, float depth, int leaves, const LeafLook& look);

struct WoodLook {
    Rgb dark, light;
    float fog = 0.0f;
    std::uint32_t seed = 1;
};
// A branching limb from `from` in direction `angle` (radians, 0 = up).
void PaintBranch(Scene& s, Point from, float angle, float length, float thickness, int depth, const WoodLook& look);
// Roots hanging from the surface down into the water.
void PaintHangingRoots(Scene& s, float x, float length, float thickness, const WoodLook& look);

}  // namespace assetgen
