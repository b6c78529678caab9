/*
 * Paints a 256×128 skin texture for one species. A species skin from PaintClassSkin takes
 * priority; only when it returns false is the skin built from the species' FishPalette. Each pixel
 * stacks a back-to-belly gradient, the accent pattern, scale arcs, a sheen, a gill line,
 * fin-coloured rims and a noise brightness. Here u runs 0..1 along the width and v 0..1 from top
 * to bottom. The seed comes from the species number, so each skin is fixed.
 */
#include "FishSkins.h"

#include <cmath>

#include "FishPalettes.h"
#include "Noise.h"
#include "Rng.h"
#include "skins/SpeciesLooks.h"

namespace assetgen {
namespace {

constexpr int kWidth = 256, kHeight = 128;

// Back to belly: dark dorsal ridge, the flank, a light belly.
Rgb BodyShade(const FishPalette& p, float v) {
    // Back to side over v 0.05–0.45, side to belly over 0.5–0.85; in between, the flank stays the
    // pure side colour.
    if (v < 0.45f) return Mix(Hex(p.back), Hex(p.side), SmoothStep(0.05f, 0.45f, v));
    return Mix(Hex(p.side), Hex(p.belly), SmoothStep(0.5f, 0.85f, v));
}

// How much of the pattern colour lies over (u, v), 0..1.
float PatternCover(const FishPalette& p, float u, float v, std::uint32_t seed) {
    // A shared noise value that wobbles the bars and lines.
    const float n = Fbm(u * 6.0f, v * 3.0f, 3, seed);
    switch (p.pattern) {
    case SkinPattern::Plain:
        return 0.0f;
    case SkinPattern::Bars: {
        const float wave = std::sin((u * p.detail + (n - 0.5f) * 0.6f) * 6.28318f);
        // detail bars across the body, kept off the top and bottom 5–20% of v.
        return SmoothStep(0.45f, 0.75f, wave) * SmoothStep(0.05f, 0.25f, v) * (1.0f - SmoothStep(0.8f, 0.95f, v));
    }
    case SkinPattern::Stripe: {
        const float centre = 0.42f + 0.04f * std::sin(u * 6.0f);
        const float width = 0.05f + 0.03f * p.detail;
        // A wavy band near v 0.42 with half-width 0.05+0.03·detail, softened over its outer 40%.
        return 1.0f - SmoothStep(width * 0.6f, width, std::fabs(v - centre));
    }
    case SkinPattern::Spots: {
        // Cellular spots: one jittered point per cell, keeping the nearest among the 3×3
        // neighbours. v cells are twice as tall and v distances are halved because the texture is
        // 2:1, so spots come out round; with detail 4, the cell is 1/6 of the width.
        const float cell = 1.0f / (p.detail + 2.0f);
        const float cu = std::floor(u / cell), cv = std::floor(v * 0.5f / cell);
        float best = 1e9f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int gx = static_cast<int>(cu) + dx, gy = static_cast<int>(cv) + dy;
                const float px = (static_cast<float>(gx) + HashUnit(gx, gy, seed)) * cell;
                const float py = (static_cast<float>(gy) + HashUnit(gx, gy, seed + 1u)) * cell * 2.0f;
                best = std::fmin(best, std::hypot(px - u, (py - v) * 0.5f));
            }
        // The spot radius is 0.18–0.28 of a cell.
        return 1.0f - SmoothStep(cell * 0.18f, cell * 0.28f, best);
    }
    case SkinPattern::Patches:
        return SmoothStep(0.5f, 0.56f, Fbm(u * p.detail * 1.2f, v * 2.0f, 4, seed + 5u));
    case SkinPattern::Mottled:
        return 0.8f * SmoothStep(0.45f, 0.7f, Fbm(u * p.detail * 2.0f, v * p.detail, 4, seed + 7u));
    case SkinPattern::Lines: {
        const float line = std::sin((v * p.detail + n * 1.5f + u * 0.8f) * 6.28318f);
        return SmoothStep(0.7f, 0.9f, line) * 0.9f;
    }
    case SkinPattern::Tricolour: {
        const float patch = SmoothStep(0.52f, 0.58f, Fbm(u * 3.0f, v * 2.0f, 4, seed + 9u));
        const float tail = SmoothStep(0.72f, 0.8f, u);
        // Patches appear only when detail exceeds 1; the tail beyond u 0.72–0.8 always gets 0.8
        // cover.
        return std::fmax(patch * (p.detail > 1.0f ? 1.0f : 0.0f), tail * 0.8f);
    }
    }
    // Reached only for a pattern value outside the listed ones.
    return 0.0f;
}

// Rows of overlapping scale arcs, each scale darker at its rim.
float ScaleShade(float x, float y) {
    const float size = 9.0f;
    // Rows are 6.3 px apart, and every other row shifts by half a 9 px scale.
    const float row = std::floor(y / (size * 0.7f));
    const float shift = static_cast<int>(row) % 2 ? size * 0.5f : 0.0f;
    const float cx = std::floor((x + shift) / size) * size - shift + size * 0.5f;
    const float cy = row * size * 0.7f;
    const float d = std::hypot(x - cx, (y - cy) * 1.2f) / (size * 0.62f);
    // Darkens at most 12%, from 0.75 of the scale's radius outward.
    return 1.0f - 0.12f * SmoothStep(0.75f, 1.0f, d);
}

}  // namespace

Image PaintFishSkin(int species) {
    Image classSkin;
    if (PaintClassSkin(species, classSkin)) return classSkin;
    const FishPalette p = PaletteOf(species);
    // Species 2 gives seed 7026.
    const std::uint32_t seed = 7000u + static_cast<std::uint32_t>(species) * 13u;
    Image img(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
            Rgb c = BodyShade(p, v);
            c = Mix(c, Hex(p.accent), PatternCover(p, u, v, seed));
            c = c * ScaleShade(static_cast<float>(x), static_cast<float>(y));
            // A sheen along the upper flank where the light would catch.
            c = c + Hex(0xffffff) * (0.12f * std::exp(-std::pow((v - 0.32f) / 0.07f, 2.0f)));
            // The gill cover behind the head.
            const float gill = std::fabs(u - 0.16f - 0.03f * std::sin(v * 3.14159f));
            // Darkens by 25% within 0.012 of the curved gill line near u 0.16–0.19, starting only
            // below v 0.15.
            c = c * (1.0f - 0.25f * (1.0f - SmoothStep(0.0f, 0.012f, gill)) * SmoothStep(0.15f, 0.35f, v));
            // Fins and tail at the rims take the fin colour and thin out.
            const float rim = std::fmin(std::fmin(u, 1.0f - u) * 2.0f, std::fmin(v, 1.0f - v));
            const float fin = 1.0f - SmoothStep(0.02f, 0.09f, rim);
            // Diagonal streaks with a period of about 7 px suggest fin rays.
            const float rays = 0.85f + 0.15f * std::sin(static_cast<float>(x + y) * 0.9f);
            c = Mix(c, Hex(p.fins) * rays, fin * 0.8f);
            // The final noise varies brightness between 0.94 and 1.06.
            img.At(x, y) = c * (0.94f + 0.12f * Fbm(u * 20.0f, v * 10.0f, 2, seed + 3u));
        }
    }
    return img;
}

}  // namespace assetgen
