/*
 * Builds lattice noise from a stateless integer hash. HashUnit gives each lattice corner a value
 * in [0, 1); ValueNoise and TiledNoise blend the four corners around a point with a smoothed
 * weight; the Fbm variants sum octaves of those at halving amplitude. The tiled forms wrap lattice
 * coordinates so a texture repeats every `period` cells, and TiledCaustics uses the same hash to
 * place one jittered point per wrapped cell. Nothing is cached, so equal arguments give equal
 * results.
 */
#include "Noise.h"

#include <cmath>

namespace assetgen {
namespace {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Quintic 6t^5 - 15t^4 + 10t^3 gives 0 at t = 0, 1 at t = 1 and 0.5 at t = 0.5, with zero slope at
// both ends, so the blend shows no crease at cell borders.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The % operator keeps the sign of v, so -1 % 4 is -1, and adding period gives 3. period must be
// positive.
int Wrap(int v, int period) {
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float HashUnit(int x, int y, std::uint32_t seed) {
    // Keeps the top 24 bits, which a float holds exactly, and scales them by 2^-24, giving a value
    // in [0, 1).
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Fade(x - fx), ty = Fade(y - fy);
    const float top = Lerp(HashUnit(ix, iy, seed), HashUnit(ix + 1, iy, seed), tx);
    const float bottom = Lerp(HashUnit(ix, iy + 1, seed), HashUnit(ix + 1, iy + 1, seed), tx);
    return Lerp(top, bottom, ty);
}

float Fbm(float x, float y, int octaves, std::uint32_t seed) {
    // Amplitudes run 0.5, 0.25 and so on, and dividing by their total keeps the result in [0, 1]
    // whenever octaves is at least one. The 2.03 factor and the offsets stop the octaves' lattices
    // from lining up, and each octave gets its own seed.
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + 977u * static_cast<std::uint32_t>(i));
        total += amplitude;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.7f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

float Fbm1(float x, int octaves, std::uint32_t seed) { return Fbm(x, 0.0f, octaves, seed); }

float Ridged(float x, float y, int octaves, std::uint32_t seed) {
    // Folds the sum about 0.5, so 0.5 maps to 1 and both 0 and 1 map to 0.
    return 1.0f - std::fabs(2.0f * Fbm(x, y, octaves, seed) - 1.0f);
}

float TiledNoise(float x, float y, int period, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Fade(x - fx), ty = Fade(y - fy);
    const int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    const int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    const float top = Lerp(HashUnit(x0, y0, seed), HashUnit(x1, y0, seed), tx);
    const float bottom = Lerp(HashUnit(x0, y1, seed), HashUnit(x1, y1, seed), tx);
    return Lerp(top, bottom, ty);
}

float TiledFbm(float x, float y, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * TiledNoise(x, y, period, seed + 977u * static_cast<std::uint32_t>(i));
        total += amplitude;
        // Doubling the period along with the frequency keeps every octave repeating over the same
        // span. With period 4, octave 0 repeats over x in [0, 4), and octave 1 sees [0, 8) with
        // period 8.
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
        amplitude *= 0.5f;
    }
    return sum / total;
}

float TiledCaustics(float x, float y, int period, std::uint32_t seed) {
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    float nearest = 1e9f, second = 1e9f;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = cx + dx, gy = cy + dy;
            const int wx = Wrap(gx, period), wy = Wrap(gy, period);
            // The jitter hashes the wrapped cell, so points repeat every period. Positions are
            // built from the unwrapped gx and gy, so distances stay continuous across the wrap.
            // Each point lies between 0.15 and 0.85 of its cell.
            const float px = static_cast<float>(gx) + 0.15f + 0.7f * HashUnit(wx, wy, seed);
            const float py = static_cast<float>(gy) + 0.15f + 0.7f * HashUnit(wx, wy, seed + 1u);
            const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
            if (d < nearest) {
                second = nearest;
                nearest = d;
            } else if (d < second) {
                second = d;
            }
        }
    }
    // Soft ridges along the cell borders, brightest where borders meet.
    const float edge = second - nearest;
    // edge is zero on the border between two cells, so the first factor is 1 there and falls off
    // within about a seventh of a cell. The result stays within (0, 1].
    return std::exp(-edge * 7.0f) * (0.6f + 0.4f * std::exp(-nearest * 1.5f));
}

}  // namespace assetgen
