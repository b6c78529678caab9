#pragma once

#include <cstdint>

#include "Scene.h"

// The open water of a background: its depth gradient, the light falling in
// from the surface, the floor and what drifts in the water.
namespace assetgen {

struct WaterLook {
    Rgb surface, deep;
    Rgb glow;               // brightness where the sun stands above
    float glowX = 0.5f;     // across the picture, 0..1
    float glowStrength = 0.5f;
    std::uint32_t seed = 1;
};
void PaintWater(Scene& s, const WaterLook& look);

struct ShaftLook {
    float originX = 0.5f;   // where the rays come from, across 0..1
    Rgb colour{1, 1, 1};
    float strength = 0.3f;
    float reach = 0.9f;     // fraction of the height where they have faded
    float density = 12.0f;  // how many rays across the fan
    std::uint32_t seed = 2;
};
void PaintLightShafts(Scene& s, const ShaftLook& look);

struct FloorLook {
    float horizon = 0.7f;   // floor's far edge, fraction of the height
    float bumpiness = 0.04f;
    Rgb far, near;
    float ripples = 0.5f;
    float fog = 0.7f;       // how much the far floor fades into the water
    std::uint32_t seed = 3;
};
// Paints the floor and records its top edge in the scene.
void PaintSandFloor(Scene& s, const FloorLook& look);
// Light focused by the surface waves, dancing over the floor.
void PaintFloorCaustics(Scene& s, Rgb colour, float strength, std::uint32_t seed);

struct RidgeLook {
    float baseline = 0.7f;  // fraction of the height the ridge rises from
    float height = 0.2f;
    float scale = 300.0f;   // pixels per hill
    Rgb colour;
    float fog = 0.6f;
    std::uint32_t seed = 4;
};
// A far silhouette of hills or reef, faded into the water.
void PaintRidge(Scene& s, const RidgeLook& look);

// Floating specks that catch the light.
void PaintMotes(Scene& s, int count, Rgb colour, float brightness);
// A column of rising bubbles from (x, bottomY).
void PaintBubbleColumn(Scene& s, float x, float bottomY, float topY, int count, float maxRadius);
void PaintBubble(Scene& s, float cx, float cy, float r, float brightness);

}  // namespace assetgen
