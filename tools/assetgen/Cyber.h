#pragma once

#include <cstdint>

#include "Scene.h"

// The cyber-mechanical background's kit: a glowing grid floor, machine
// towers with lit windows, pipes, gears and circuit traces.
namespace assetgen {

// Additive halo of light around a point.
void PaintGlow(Scene& s, float cx, float cy, float radius, Rgb colour, float strength);
// A dark floor ruled by glowing lines in perspective; records the floor line.
void PaintNeonGrid(Scene& s, float horizon, Rgb floor, Rgb line);
void PaintMachineTower(Scene& s, float x, float baseY, float width, float height, Rgb body, Rgb lights,
                       float fog, std::uint32_t seed);
void PaintPipe(Scene& s, Point a, Point b, float radius, Rgb metal, float fog);
void PaintGear(Scene& s, float cx, float cy, float radius, int teeth, Rgb metal, float fog);
// Right-angled glowing traces with bright pads, over the region given.
void PaintCircuits(Scene& s, float x0, float y0, float x1, float y1, int traces, Rgb glow);

}  // namespace assetgen
