#pragma once

#include <cstdint>

#include "Scene.h"

// Stone in its forms: boulders, porous garden stones, limestone spires, a
// bridge of masonry and broken columns.
namespace assetgen {

struct StoneLook {
    Rgb shadow, lit;        // colour facing away from and towards the light
    float roughness = 0.25f;
    float cracks = 0.3f;
    Rgb moss;
    float mossAmount = 0.0f;
    float fog = 0.0f;
    std::uint32_t seed = 1;
};

// A boulder resting on baseY; `holes` > 0 makes it a porous garden stone.
void PaintRock(Scene& s, float cx, float baseY, float rx, float ry, const StoneLook& look, int holes = 0);
// A tall weathered limestone spire.
void PaintPillar(Scene& s, float cx, float baseY, float width, float height, const StoneLook& look);
// A masonry bridge of `spans` arches from x0 to x1, its deck top at deckY.
void PaintStoneArch(Scene& s, float x0, float x1, float deckY, int spans, const StoneLook& look);
// A fluted column broken off at the top, leaning by `tilt` radians.
void PaintBrokenColumn(Scene& s, float cx, float baseY, float width, float height, float tilt,
                       const StoneLook& look);

}  // namespace assetgen
