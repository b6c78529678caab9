/*
 * Painterly underwater layers, each a pass over the scene's image. The passes blend fractal noise,
 * glows and fog. PaintSandFloor writes the floor line, and ProjectFloor reads it through FloorAt,
 * so PaintFloorCaustics has to come after the floor. The floor and the ridge are faded with
 * Scene::Fog, while shafts, motes and bubbles only add light. Motes and bubble columns take their
 * positions from the scene's random numbers.
 */
#include "Water.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace assetgen {
namespace {

// Projects a floor pixel to flat world coordinates, so floor patterns
// shrink and crowd towards the horizon.
struct FloorPoint {
    float wx, wz, nearness;
};

FloorPoint ProjectFloor(const Scene& s, int x, int y) {
    const float top = s.FloorAt(static_cast<float>(x));
    // t runs from 0 at the floor edge to 1 at the bottom row. The max avoids dividing by zero when
    // the edge lies at or below the bottom.
    const float t = Clamp01((static_cast<float>(y) - top) / std::max(s.H() - top, 1.0f));
    // Depth z runs from 10 at the edge to 1 at the bottom (t = 0.5 gives about 1.82). Scaling
    // world x by z makes patterns crowd toward the horizon.
    const float z = 1.0f / (t * 0.9f + 0.1f);
    return {(static_cast<float>(x) / s.W() - 0.5f) * z * 8.0f, z * 6.0f, t};
}

}  // namespace

void PaintWater(Scene& s, const WaterLook& look) {
    for (int y = 0; y < s.img.Height(); ++y) {
        const float t = static_cast<float>(y) / s.H();
        // The power 0.75 brings the deep colour in faster near the top.
        const Rgb base = Mix(look.surface, look.deep, std::pow(t, 0.75f));
        for (int x = 0; x < s.img.Width(); ++x) {
            const float u = (static_cast<float>(x) / s.W() - look.glowX) * 1.4f;
            // A Gaussian glow centred at glowX on the top row. The factor 4 on t² makes it fade
            // twice as fast downward as across.
            const float glow = look.glowStrength * std::exp(-(u * u + t * t * 4.0f) * 2.5f);
            const float cloud = Fbm(static_cast<float>(x) / 220.0f, static_cast<float>(y) / 110.0f, 3, look.seed);
            s.img.At(x, y) = (base + look.glow * glow) * (0.9f + 0.2f * cloud);
        }
    }
}

void PaintLightShafts(Scene& s, const ShaftLook& look) {
    // The rays fan out from a point 0.6 H above the picture. Noise taken along the angle from that
    // point therefore becomes straight streaks.
    const float ox = look.originX * s.W(), oy = -0.6f * s.H();
    for (int y = 0; y < s.img.Height(); ++y) {
        const float fy = static_cast<float>(y);
        const float fade = std::pow(Clamp01(1.0f - fy / (look.reach * s.H())), 1.5f);
        // Rows past reach add nothing and are skipped.
        if (fade <= 0.0f) continue;
        for (int x = 0; x < s.img.Width(); ++x) {
            const float angle = std::atan2(static_cast<float>(x) - ox, fy - oy);
            // Noise that changes with depth bends each ray slightly as it goes down.
            const float wobble = 0.25f * Fbm(angle * 3.0f, fy / 160.0f, 2, look.seed + 7u);
            const float streak = Fbm1(angle * look.density + wobble + 40.0f, 3, look.seed);
            const float ray = std::pow(SmoothStep(0.48f, 0.8f, streak), 1.6f);
            s.img.AddLight(x, y, look.colour, ray * fade * look.strength);
        }
    }
}

void PaintSandFloor(Scene& s, const FloorLook& look) {
    for (int x = 0; x < s.img.Width(); ++x) {
        const float fx = static_cast<float>(x);
        // Low-frequency bumps scaled by bumpiness, plus a fine ripple of at most ±0.004 of the
        // height.
        const float wave = (Fbm1(fx / 260.0f, 3, look.seed) - 0.5f) * look.bumpiness * 2.0f +
                           (Fbm1(fx / 40.0f, 2, look.seed + 5u) - 0.5f) * 0.008f;
        s.floorLine[static_cast<std::size_t>(x)] = (look.horizon + wave) * s.H();
    }
    // The whole floor line is written before this pass, because ProjectFloor reads it.
    for (int x = 0; x < s.img.Width(); ++x) {
        const float top = s.floorLine[static_cast<std::size_t>(x)];
        // Starts one row above the edge so the blend below can soften the edge. With the top at
        // 100.3, row 100 gets alpha 0.2.
        for (int y = std::max(static_cast<int>(top) - 1, 0); y < s.img.Height(); ++y) {
            const FloorPoint p = ProjectFloor(s, x, y);
            const float swirl = Fbm(p.wx * 0.6f, p.wz * 0.6f, 3, look.seed + 11u);
            const float ripple = 0.5f + 0.5f * std::sin(p.wz * 3.0f + p.wx * 0.4f + swirl * 7.0f);
            const float patches = Fbm(p.wx * 0.25f, p.wz * 0.35f, 3, look.seed + 13u);
            const float grain = HashUnit(x, y, look.seed) - 0.5f;
            const float shade = 0.78f + look.ripples * 0.22f * ripple * p.nearness + 0.3f * (patches - 0.5f) +
                                0.1f * grain;
            Rgb c = Mix(look.far, look.near, p.nearness) * shade;
            // Fog grows with (1 - nearness)², so the far floor fades most and the nearest rows not
            // at all.
            c = s.Fog(c, x, y, look.fog * std::pow(1.0f - p.nearness, 2.0f));
            s.img.Blend(x, y, c, Clamp01(static_cast<float>(y) - top + 0.5f));
        }
    }
}

void PaintFloorCaustics(Scene& s, Rgb colour, float strength, std::uint32_t seed) {
    for (int x = 0; x < s.img.Width(); ++x) {
        const float top = s.FloorAt(static_cast<float>(x));
        for (int y = std::max(static_cast<int>(top), 0); y < s.img.Height(); ++y) {
            const FloorPoint p = ProjectFloor(s, x, y);
            const float warp = Fbm(p.wx * 0.3f, p.wz * 0.3f, 2, seed + 3u) * 1.5f;
            // Cubing keeps only the brightest lines. Patchy restricts them to scattered areas, and
            // near floor gets full strength while the horizon gets 0.2.
            const float light = std::pow(TiledCaustics(p.wx * 2.0f + warp, p.wz * 2.6f + warp, 64, seed), 3.0f);
            const float patchy = SmoothStep(0.3f, 0.7f, Fbm(p.wx * 0.15f, p.wz * 0.15f, 2, seed + 9u));
            s.img.AddLight(x, y, colour, light * patchy * strength * (0.2f + 0.8f * p.nearness));
        }
    }
}

void PaintRidge(Scene& s, const RidgeLook& look) {
    for (int x = 0; x < s.img.Width(); ++x) {
        const float fx = static_cast<float>(x);
        // The ridge's top edge is the baseline minus height times 1D noise, one hill per scale
        // pixels.
        const float top = (look.baseline - look.height * Fbm1(fx / look.scale, 4, look.seed)) * s.H();
        for (int y = std::max(static_cast<int>(top) - 1, 0); y < s.img.Height(); ++y) {
            const float fy = static_cast<float>(y);
            // Over the first 0.2 H below the top, brightness falls from a factor of 1.2 to 0.8.
            const float depth = Clamp01((fy - top) / (0.2f * s.H()));
            const float texture = Fbm(fx / 30.0f, fy / 30.0f, 3, look.seed + 1u);
            Rgb c = look.colour * ((1.2f - 0.4f * depth) * (0.8f + 0.4f * texture));
            c = s.Fog(c, x, y, look.fog);
            s.img.Blend(x, y, c, Clamp01(fy - top + 0.5f));
        }
    }
}

void PaintMotes(Scene& s, int count, Rgb colour, float brightness) {
    for (int i = 0; i < count; ++i) {
        const float cx = s.rng.Range(0.0f, s.W()), cy = s.rng.Range(0.0f, s.H());
        const float r = s.rng.Range(0.6f, 2.0f);
        // Each mote is a Gaussian speck spread over a 2 r box. Its brightness falls to 40% toward
        // the bottom.
        const float b = brightness * s.rng.Range(0.2f, 1.0f) * (1.0f - 0.6f * cy / s.H());
        for (int y = static_cast<int>(cy - r * 2); y <= static_cast<int>(cy + r * 2); ++y)
            for (int x = static_cast<int>(cx - r * 2); x <= static_cast<int>(cx + r * 2); ++x) {
                const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
                s.img.AddLight(x, y, colour, b * std::exp(-(dx * dx + dy * dy) / (r * r)));
            }
    }
}

void PaintBubble(Scene& s, float cx, float cy, float r, float brightness) {
    for (int y = static_cast<int>(cy - r) - 2; y <= static_cast<int>(cy + r) + 2; ++y) {
        for (int x = static_cast<int>(cx - r) - 2; x <= static_cast<int>(cx + r) + 2; ++x) {
            const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            // d is the distance in radii. The rim rises between 0.6 and 0.92 and dies out about
            // one pixel beyond the edge, at 1 + 1/r.
            const float rim = SmoothStep(0.6f, 0.92f, d) * (1.0f - SmoothStep(0.95f, 1.0f + 1.0f / r, d));
            const float hx = dx / r + 0.35f, hy = dy / r + 0.4f;
            // The highlight is offset up and left by 0.35 r and 0.4 r. A faint 0.08 body fills the
            // inside.
            const float spot = std::exp(-(hx * hx + hy * hy) * 30.0f);
            const float body = d < 1.0f ? 0.08f : 0.0f;
            s.img.AddLight(x, y, Hex(0xe8f8ff), brightness * (rim * 0.55f + spot * 0.9f + body));
        }
    }
}

void PaintBubbleColumn(Scene& s, float x, float bottomY, float topY, int count, float maxRadius) {
    for (int i = 0; i < count; ++i) {
        // t is the height along the column. Higher bubbles sway more (6 to 26 px) and grow larger,
        // and 0.9 - 0.4 t dims them toward the top.
        const float t = s.rng.Unit();
        const float y = bottomY + (topY - bottomY) * t;
        const float sway = std::sin(t * 9.0f + s.rng.Range(0.0f, 0.6f)) * (6.0f + 20.0f * t);
        const float r = maxRadius * s.rng.Range(0.35f, 1.0f) * (0.5f + 0.5f * t);
        PaintBubble(s, x + sway + s.rng.Range(-4.0f, 4.0f), y, r, 0.9f - 0.4f * t);
    }
}

}  // namespace assetgen
