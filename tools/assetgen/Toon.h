#pragma once

#include <cstdint>

#include "Scene.h"

// The cartoon background's drawing kit: flat colour in a few tones, bold
// dark outlines and simple rounded forms.
namespace assetgen {

struct ToonLook {
    Rgb fill, shade;
    Rgb outline{0.08f, 0.1f, 0.2f};
    float outlineWidth = 3.0f;
};

void PaintToonWater(Scene& s, Rgb top, Rgb bottom, int bands);
void PaintToonBeams(Scene& s, int count, Rgb colour, float alpha);
// Flat sand with a wavy outlined edge and dots; records the floor line.
void PaintToonSand(Scene& s, float horizon, const ToonLook& look, Rgb dots);
void PaintToonRock(Scene& s, float cx, float baseY, float rx, float ry, const ToonLook& look);
void PaintToonSeaweed(Scene& s, float x, float baseY, float height, const ToonLook& look, std::uint32_t seed);
void PaintToonStarfish(Scene& s, float cx, float cy, float r, float turn, const ToonLook& look);
void PaintToonShell(Scene& s, float cx, float baseY, float r, const ToonLook& look);
void PaintToonBubble(Scene& s, float cx, float cy, float r);

}  // namespace assetgen
