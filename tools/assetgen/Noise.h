#pragma once

#include <cstdint>

// Value noise and its sums, all from integer hashing (no tables, no global
// state). Results lie in [0, 1].
namespace assetgen {

float HashUnit(int x, int y, std::uint32_t seed);

float ValueNoise(float x, float y, std::uint32_t seed);
float Fbm(float x, float y, int octaves, std::uint32_t seed);
float Fbm1(float x, int octaves, std::uint32_t seed);
// Sharp crests where the noise crosses its middle: veins, cracks, ripples.
float Ridged(float x, float y, int octaves, std::uint32_t seed);

// Periodic in x and y with `period` lattice cells, for textures that repeat.
float TiledNoise(float x, float y, int period, std::uint32_t seed);
float TiledFbm(float x, float y, int period, int octaves, std::uint32_t seed);

// Bright thin network at the borders of jittered cells, the look of light
// focused by a wavy water surface. Periodic with `period` cells.
float TiledCaustics(float x, float y, int period, std::uint32_t seed);

}  // namespace assetgen
