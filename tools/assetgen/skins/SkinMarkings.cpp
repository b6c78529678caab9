/*
 * Computes how much of a marking layer, or of scale rims, covers one body point. MarkingCover
 * picks a pattern function by the layer's kind, and each returns 0..1. Window masks each pattern
 * to the layer's rows w and, for every kind except marbling, to its span u. Patterns come from Fbm
 * noise and HashUnit cells seeded by the caller, so one seed always yields one pattern.
 */
#include "skins/SkinMarkings.h"

#include <cmath>

#include "Image.h"
#include "Noise.h"

namespace assetgen {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Soft window over [lo, hi] with edges `soft` wide.
float Window(float x, float lo, float hi, float soft) {
    // Example: lo 0.2, hi 0.8 and soft 0.1 give 0 below 0.1, 1 from 0.3 to 0.7, and 0 again above
    // 0.9.
    return SmoothStep(lo - soft, lo + soft, x) * (1.0f - SmoothStep(hi - soft, hi + soft, x));
}

float Bars(const MarkingLayer& l, const BodySpot& at, std::uint32_t seed) {
    const float wobble = (Fbm(at.u * 4.0f, at.w * 3.0f, 3, seed) - 0.5f) * 0.35f;
    // Fits amount bars across uLo..uHi. With amount 5, phase runs 0..5 and each whole step holds
    // one bar, centred on the half-step.
    const float phase = (at.u - l.uLo) / (l.uHi - l.uLo) * l.amount + wobble;
    const float fromMiddle = std::fabs(phase - std::floor(phase) - 0.5f) * 2.0f;  // 0 mid-bar .. 1 between
    // Bars narrow toward the ends of their rows, so short ones are ovals.
    const float rows = Window(at.w, l.wLo, l.wHi, 0.1f);
    const float width = l.size * std::sqrt(rows);
    // A point is fully inside a bar while fromMiddle is under 0.75 of the width, and clear of it
    // beyond 1.1 of the width. The 1e-3 keeps the ramp non-empty when the width shrinks to 0.
    return 1.0f - SmoothStep(width * 0.75f, width * 1.1f + 1e-3f, fromMiddle);
}

float Band(const MarkingLayer& l, const BodySpot& at, std::uint32_t seed) {
    const float wave = (Fbm(at.u * 6.0f, 0.5f, 3, seed) - 0.5f) * 0.12f;
    return Window(at.w + wave, l.wLo, l.wHi, 0.05f);
}

float Spots(const MarkingLayer& l, const BodySpot& at, std::uint32_t seed, float* halo) {
    // Spot centres sit 0.15..0.85 of the way into a cell 3.2 sizes wide, and a radius is at most
    // 1.3 sizes. A spot two cells away is therefore at least 3.68 sizes off, beyond even the
    // halo's reach of 1.7 radii (2.21 sizes), so the 3×3 search misses nothing.
    const float cell = l.size * 3.2f;
    const int cx = static_cast<int>(std::floor(at.s / cell)), cy = static_cast<int>(std::floor(at.t / cell));
    float best = 1e9f;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = cx + dx, gy = cy + dy;
            if (HashUnit(gx, gy, seed + 11u) > l.amount) continue;
            const float px = (static_cast<float>(gx) + 0.15f + 0.7f * HashUnit(gx, gy, seed)) * cell;
            const float py = (static_cast<float>(gy) + 0.15f + 0.7f * HashUnit(gx, gy, seed + 1u)) * cell;
            const float r = l.size * (0.7f + 0.6f * HashUnit(gx, gy, seed + 2u));
            // best is the distance in units of the nearest spot's radius: under 0.8 the point is
            // fully covered, over 1 it is clear.
            best = std::fmin(best, std::hypot(px - at.s, py - at.t) / r);
        }
    }
    const float window = Window(at.w, l.wLo, l.wHi, 0.06f) * Window(at.u, l.uLo, l.uHi, 0.03f);
    if (halo) *halo = l.halo ? (1.0f - SmoothStep(1.3f, 1.7f, best)) * window : 0.0f;
    return (1.0f - SmoothStep(0.8f, 1.0f, best)) * window;
}

float Blotches(const MarkingLayer& l, const BodySpot& at, std::uint32_t seed) {
    const float n = Fbm(at.s / l.size, at.t / l.size, 4, seed + 21u);
    // Example: amount 0.3 puts cut at 0.7, so only noise above about 0.7 shows a blotch.
    const float cut = 1.0f - l.amount;
    return SmoothStep(cut - 0.03f, cut + 0.03f, n) * Window(at.w, l.wLo, l.wHi, 0.06f) *
           Window(at.u, l.uLo, l.uHi, 0.03f);
}

float Marbling(const MarkingLayer& l, const BodySpot& at, std::uint32_t seed) {
    const float warp = Fbm(at.s / l.size, at.t / l.size, 3, seed + 31u);
    // The |sin| term is 0 wherever the warped argument is a whole number, and those zeros are the
    // lines. amount sets how far in |sin| the cover reaches from them.
    const float line = std::fabs(std::sin((at.s / l.size * 0.7f + warp * 3.0f) * kTwoPi * 0.5f));
    return (1.0f - SmoothStep(0.0f, l.amount, line)) * Window(at.w, l.wLo, l.wHi, 0.06f);
}

}  // namespace

float MarkingCover(const MarkingLayer& layer, const BodySpot& at, std::uint32_t seed, float* halo) {
    // Cleared first, so only a Spots layer ever reports a halo.
    if (halo) *halo = 0.0f;
    switch (layer.kind) {
    case Marking::None: return 0.0f;
    case Marking::Bars: return Bars(layer, at, seed) * Window(at.u, layer.uLo, layer.uHi, 0.02f);
    case Marking::Band: return Band(layer, at, seed) * Window(at.u, layer.uLo, layer.uHi, 0.04f);
    case Marking::Spots: return Spots(layer, at, seed, halo);
    case Marking::Blotches: return Blotches(layer, at, seed);
    case Marking::Marbling: return Marbling(layer, at, seed);
    }
    return 0.0f;
}

float ScaleRim(float s, float t, float size) {
    if (size <= 0.0f) return 0.0f;
    const float rowHeight = size * 0.6f;
    const float row = std::floor(t / rowHeight);
    // Odd rows shift by half a scale so that the rows interlock.
    const float shift = static_cast<int>(row) % 2 ? size * 0.5f : 0.0f;
    const float cx = std::floor((s + shift) / size) * size - shift + size * 0.5f;
    const float cy = (row + 0.5f) * rowHeight;
    // Each scale's rear (tailward, +s) rim shows as a darker arc.
    const float d = std::hypot((s - cx) / (size * 0.62f), (t - cy) / (rowHeight * 0.95f));
    return SmoothStep(0.72f, 0.98f, d) * SmoothStep(-0.2f, 0.3f, (s - cx) / size);
}

}  // namespace assetgen
