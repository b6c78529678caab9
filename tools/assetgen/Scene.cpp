/*
 * Holds the shared scene state and the painters that act on the whole picture. A Scene owns the
 * picture, a water colour layer, the reusable mask and its own Rng, all of one size. floorLine
 * starts at the picture height in every column, so FloorAt reads the bottom edge until floorLine
 * is changed. Fog and FloorAt clamp their coordinates, so shapes that run off the picture read
 * edge values.
 */
#include "Scene.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Scene::Scene(int width, int height, std::uint64_t seed)
    : img(width, height), water(width, height), mask(width, height), rng(seed),
      floorLine(static_cast<std::size_t>(width), static_cast<float>(height)) {}

Rgb Scene::Fog(Rgb c, int x, int y, float amount) const {
    // Off-picture pixels take the water colour at the nearest edge, and amount is clamped to [0,
    // 1] before mixing.
    x = std::clamp(x, 0, water.Width() - 1);
    y = std::clamp(y, 0, water.Height() - 1);
    return Mix(c, water.At(x, y), Clamp01(amount));
}

float Scene::FloorAt(float x) const {
    // x is truncated toward zero before clamping, so -0.5 and 0.9 both read column 0.
    const int i = std::clamp(static_cast<int>(x), 0, static_cast<int>(floorLine.size()) - 1);
    return floorLine[static_cast<std::size_t>(i)];
}

void PaintContactShadow(Scene& s, float cx, float cy, float rx, float ry, float strength) {
    const int x0 = static_cast<int>(cx - rx * 1.6f), x1 = static_cast<int>(cx + rx * 1.6f);
    const int y0 = static_cast<int>(cy - ry * 1.6f), y1 = static_cast<int>(cy + ry * 1.6f);
    for (int y = std::max(y0, 0); y < std::min(y1, s.img.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, s.img.Width()); ++x) {
            const float u = (static_cast<float>(x) - cx) / rx, v = (static_cast<float>(y) - cy) / ry;
            // Gaussian falloff: the factor 1.8 leaves the shade at about 1% of strength at the box
            // edge, 1.6 radii out, so the cutoff does not show. rx and ry must be nonzero.
            // Darkening is multiplicative, so overlapping shadows deepen.
            const float shade = strength * std::exp(-(u * u + v * v) * 1.8f);
            s.img.At(x, y) = s.img.At(x, y) * (1.0f - shade);
        }
    }
}

void PaintVignette(Scene& s, float strength) {
    for (int y = 0; y < s.img.Height(); ++y) {
        for (int x = 0; x < s.img.Width(); ++x) {
            const float u = static_cast<float>(x) / s.W() * 2.0f - 1.0f;
            const float v = static_cast<float>(y) / s.H() * 2.0f - 1.0f;
            // Weighting x by 0.8 and y by 0.6 gives an elliptical falloff. Central pixels are
            // untouched, darkening starts at d = 0.55, and at the corners d is about 1.18, close
            // to full strength.
            const float d = std::sqrt(u * u * 0.8f + v * v * 0.6f);
            s.img.At(x, y) = s.img.At(x, y) * (1.0f - strength * SmoothStep(0.55f, 1.25f, d));
        }
    }
}

}  // namespace assetgen
