/*
 * Paints stone shapes into a Scene in two passes. First, the shape's signed distance in pixels,
 * positive inside, goes into the scene's shared mask. Then mask.Paint colours the covered pixels
 * with StoneColour, using a normal derived from the shape, and fogs them toward the water colour.
 * Contact shadows are darkened onto the image before the stone, except for the arch, whose pier
 * shadows come after it. Image y grows downward, so a negative normal y faces up; all randomness
 * comes from look.seed.
 */
#include "Rocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

namespace assetgen {
namespace {

struct Normal {
    float x, y, z;
};

Normal Normalised(float x, float y, float z) {
    const float len = std::sqrt(x * x + y * y + z * z);
    // A zero vector falls back to a normal facing the viewer.
    return len > 0.0f ? Normal{x / len, y / len, z / len} : Normal{0.0f, 0.0f, 1.0f};
}

// Light from the surface, a little from the left and towards the viewer.
float Lambert(Normal n) {
    // Negative y points up the picture, so the light comes from above, a little left and in front.
    const Normal l = Normalised(-0.4f, -0.8f, 0.45f);
    return std::max(0.0f, n.x * l.x + n.y * l.y + n.z * l.z);
}

// The shared stone surface: light and shade, grain, cracks and moss on the
// faces turned upwards.
Rgb StoneColour(const StoneLook& look, Normal n, float x, float y) {
    // Shade never drops below 0.2, so faces turned away still show. Grain scales the colour by
    // 0.72 to 1.28. Raising the ridged noise to the 12th power leaves only thin crests, so cracks
    // are fine lines that darken by up to 70% when look.cracks is 1.
    const float lit = 0.2f + 0.8f * Lambert(n);
    const float grain = Fbm(x / 14.0f, y / 14.0f, 4, look.seed + 1u);
    const float crack = std::pow(Ridged(x / 45.0f, y / 45.0f, 3, look.seed + 2u), 12.0f) * look.cracks;
    Rgb c = Mix(look.shadow, look.lit, lit) * ((0.72f + 0.56f * grain) * (1.0f - 0.7f * crack));
    if (look.mossAmount > 0.0f) {
        // -n.y is 1 on a face pointing straight up. Noise of up to 0.45 either way breaks up the
        // moss line.
        const float up = -n.y + (Fbm(x / 18.0f, y / 18.0f, 3, look.seed + 3u) - 0.5f) * 0.9f;
        const float moss = look.mossAmount * SmoothStep(0.25f, 0.6f, up);
        c = Mix(c, look.moss * (0.6f + 0.7f * grain) * (0.5f + 0.6f * lit), moss);
    }
    return c;
}

struct Hole {
    float x, y, rx, ry;
};

// Positive outside every hole, in pixels.
float DistanceToHoles(const std::vector<Hole>& holes, float x, float y) {
    // For each hole, the normalised radial distance minus 1, scaled by the smaller radius,
    // approximates the pixels from its rim; the value is negative inside. With no holes the result
    // is 1e9, which never clips.
    float best = 1e9f;
    for (const Hole& h : holes) {
        const float u = (x - h.x) / h.rx, v = (y - h.y) / h.ry;
        best = std::min(best, (std::sqrt(u * u + v * v) - 1.0f) * std::min(h.rx, h.ry));
    }
    return best;
}

}  // namespace

void PaintRock(Scene& s, float cx, float baseY, float rx, float ry, const StoneLook& look, int holes) {
    PaintContactShadow(s, cx, baseY, rx * 1.1f, ry * 0.2f + 4.0f, 0.5f * (1.0f - look.fog));
    // The ellipse centre sits 0.75 ry above baseY, so its bottom quarter would fall below the base
    // and is cut flat by baseY - y.
    const float cy = baseY - ry * 0.75f;
    // Seeded from look.seed, so the pores land in the same places on every run.
    Rng rng(look.seed);
    std::vector<Hole> pores;
    for (int i = 0; i < holes; ++i)
        pores.push_back({cx + rng.Range(-0.55f, 0.55f) * rx, cy + rng.Range(-0.55f, 0.35f) * ry,
                         rng.Range(0.07f, 0.18f) * rx, rng.Range(0.08f, 0.2f) * ry});
    auto outline = [&](float u, float v) {
        const float len = std::sqrt(u * u + v * v) + 1e-6f;
        // Depends only on direction, so the outline is a star-shaped radius of 1 plus or minus
        // roughness. At the default that is 0.75 to 1.25, which the 1.5-radius fill box contains
        // while roughness stays at or below 0.5.
        return 1.0f + look.roughness * 2.0f * (Fbm(u / len * 1.3f + 5.0f, v / len * 1.3f + 5.0f, 4, look.seed) - 0.5f);
    };
    // The scene's single mask is reused by every painter, so it is cleared before each shape.
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(cx - rx * 1.5f), static_cast<int>(cy - ry * 1.5f), static_cast<int>(cx + rx * 1.5f),
                static_cast<int>(baseY + 2.0f), [&](float x, float y) {
                    const float u = (x - cx) / rx, v = (y - cy) / ry;
                    float inside = (outline(u, v) - std::sqrt(u * u + v * v)) * std::min(rx, ry);
                    inside = std::min(inside, baseY - y);
                    // Taking the minimum intersects the regions: inside the outline, above the
                    // base and outside every pore.
                    return holes > 0 ? std::min(inside, DistanceToHoles(pores, x, y)) : inside;
                });
    s.mask.Paint(s.img, [&](int ix, int iy) {
        const float x = static_cast<float>(ix), y = static_cast<float>(iy);
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        const float r = outline(u, v);
        // q runs from 0 at the centre to 1 on the outline, giving a dome normal whose z is sqrt(1
        // - q*q) + 0.15, so rims are not edge-on. Two offset noise samples tilt the normal into
        // bumps.
        const float q = std::min(std::sqrt(u * u + v * v) / r, 1.0f);
        const float bumpX = Fbm(x / 22.0f, y / 22.0f, 3, look.seed + 5u) - 0.5f;
        const float bumpY = Fbm(x / 22.0f + 9.0f, y / 22.0f, 3, look.seed + 5u) - 0.5f;
        const Normal n = Normalised(u / r + bumpX * 0.9f, v / r + bumpY * 0.9f, std::sqrt(1.0f - q * q) + 0.15f);
        Rgb c = StoneColour(look, n, x, y);
        // Darkens to 35% at a pore's rim, fading out 9 px away.
        if (holes > 0) c = c * (0.35f + 0.65f * SmoothStep(0.0f, 9.0f, DistanceToHoles(pores, x, y)));
        // The lower part of the stone, from v = 0.3 to 1, darkens by up to 35%.
        c = c * (1.0f - 0.35f * SmoothStep(0.3f, 1.0f, v));
        return s.Fog(c, ix, iy, look.fog);
    });
}

void PaintPillar(Scene& s, float cx, float baseY, float width, float height, const StoneLook& look) {
    PaintContactShadow(s, cx, baseY, width * 0.8f, width * 0.12f + 3.0f, 0.45f * (1.0f - look.fog));
    // Offsetting the noise input by seed % 97 gives differently seeded pillars different wobble at
    // the same y.
    const float seedShift = static_cast<float>(look.seed % 97u);
    // The axis drifts up to 0.35 width either side of cx.
    auto centreAt = [&](float y) { return cx + (Fbm1(y / 110.0f + seedShift, 3, look.seed) - 0.5f) * width * 0.7f; };
    auto halfAt = [&](float y) {
        const float t = Clamp01((baseY - y) / height);
        // Above 70% of the height, the half-width narrows as sqrt((1 - t) / 0.3): 1 at t = 0.7,
        // about 0.71 at t = 0.85 and 0 at the top.
        const float taper = t > 0.7f ? std::sqrt(std::max(0.0f, (1.0f - t) / 0.3f)) : 1.0f;
        // bulge spans 0.3 to 1.3, and flare widens the base by up to 40%, fading out by t = 0.12.
        // The widest half-width is 0.91 width, plus 0.35 width of drift, which fits inside the
        // fill box of 2 widths either side.
        const float bulge = 0.8f + 0.5f * (Fbm1(y / 45.0f + seedShift, 3, look.seed + 1u) - 0.5f) * 2.0f;
        const float flare = 1.0f + 0.4f * (1.0f - SmoothStep(0.0f, 0.12f, t));
        return width * 0.5f * taper * bulge * flare;
    };
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(cx - width * 2.0f), static_cast<int>(baseY - height - 2.0f),
                static_cast<int>(cx + width * 2.0f), static_cast<int>(baseY + 2.0f), [&](float x, float y) {
                    return std::min(halfAt(y) - std::fabs(x - centreAt(y)), baseY - y);
                });
    s.mask.Paint(s.img, [&](int ix, int iy) {
        const float x = static_cast<float>(ix), y = static_cast<float>(iy);
        // The 1 px floor on the divisor avoids dividing by the zero half-width at the tip, and
        // clamping u keeps the square root real.
        const float u = std::clamp((x - centreAt(y)) / std::max(halfAt(y), 1.0f), -1.0f, 1.0f);
        const Normal n = Normalised(u, -0.15f, std::sqrt(1.0f - u * u) + 0.1f);
        // Sampling ridged noise at x/11 and y/90 stretches its crests vertically, and the 16th
        // power thins them into grooves. The noise added to x makes the grooves meander.
        const float groove = std::pow(Ridged(x / 11.0f + Fbm(x / 30.0f, y / 60.0f, 2, look.seed) * 2.0f, y / 90.0f, 3,
                                             look.seed + 3u), 16.0f);
        // Horizontal strata repeat about every 38 px (2π times 6), warped by noise.
        const float strata = 0.5f + 0.5f * std::sin(y / 6.0f + Fbm(x / 40.0f, y / 40.0f, 2, look.seed + 4u) * 5.0f);
        const float t = Clamp01((baseY - y) / height);
        // Brightness rises from 0.85 at the base to 1.15 at the top.
        Rgb c = StoneColour(look, n, x, y) * ((1.0f - 0.35f * groove) * (0.9f + 0.1f * strata) * (0.85f + 0.3f * t));
        return s.Fog(c, ix, iy, look.fog);
    });
}

void PaintStoneArch(Scene& s, float x0, float x1, float deckY, int spans, const StoneLook& look) {
    // spans must be at least 1. For example, spanW 100 gives deck 20, pier 14 and opening radius
    // 36, with the spring line at deckY + 56. The opening's crown then sits one deck thickness
    // below the deck top, and the piers between openings are 28 px wide.
    const float spanW = (x1 - x0) / static_cast<float>(spans);
    const float deck = spanW * 0.2f, pier = spanW * 0.14f;
    const float ro = spanW * 0.5f - pier;
    const float spring = deckY + deck + ro;
    auto topAt = [&](float x) { return deckY + 5.0f * (Fbm1(x / 25.0f, 3, look.seed) - 0.5f); };
    // Signed distance outside the opening of the span under x: a semicircle above the spring line
    // and straight walls of half-width ro below it. An x beyond either end uses the end span.
    auto arch = [&](float x, float y, float& dx, float& dy) {
        const float i = std::clamp(std::floor((x - x0) / spanW), 0.0f, static_cast<float>(spans - 1));
        dx = x - (x0 + spanW * (i + 0.5f));
        dy = y - spring;
        return y <= spring ? std::sqrt(dx * dx + dy * dy) - ro : std::fabs(dx) - ro;
    };
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(x0) - 2, static_cast<int>(deckY) - 6, static_cast<int>(x1) + 2, s.img.Height(),
                [&](float x, float y) {
                    float dx, dy;
                    // The bottom reaches 6 px below the floor line, so the piers sit into the
                    // ground.
                    const float inside = std::min({y - topAt(x), x - x0, x1 - x, s.FloorAt(x) + 6.0f - y});
                    return std::min(inside, arch(x, y, dx, dy));
                });
    s.mask.Paint(s.img, [&](int ix, int iy) {
        const float x = static_cast<float>(ix), y = static_cast<float>(iy);
        float dx, dy;
        const float fromArch = arch(x, y, dx, dy);
        const bool ring = y <= spring && fromArch < deck * 0.8f;
        float cellX, cellY;
        std::uint32_t block;
        if (ring) {  // wedge stones around the opening
            // atan2 is in (-π, π], and scaling by 7/π gives 7 wedges across the upper half circle,
            // where dy is negative. floor(angle) is at least -7, so adding 50 keeps the block id
            // positive.
            const float angle = std::atan2(dy, dx) * 7.0f / 3.14159f;
            cellX = (angle - std::floor(angle)) * 24.0f;
            cellY = fromArch / (deck * 0.8f) * 14.0f;
            block = static_cast<std::uint32_t>(std::floor(angle) + 50.0f) * 131u;
        } else {  // courses of blocks, every other one shifted by half
            // Courses are 15 px tall, and odd rows shift by 16 px, half a 32 px block.
            const float row = std::floor((y - deckY) / 15.0f);
            const float shifted = x - x0 + (static_cast<int>(row) % 2 ? 16.0f : 0.0f);
            cellX = shifted - std::floor(shifted / 32.0f) * 32.0f;
            cellY = (y - deckY) - row * 15.0f;
            block = static_cast<std::uint32_t>(row * 977.0f + std::floor(shifted / 32.0f));
        }
        const float edge = std::min({cellX, (ring ? 24.0f : 32.0f) - cellX, cellY, (ring ? 14.0f : 15.0f) - cellY});
        // Joints are darkest within 0.5 px of a cell edge and fade out by 2 px.
        const float mortar = 1.0f - SmoothStep(0.5f, 2.0f, edge);
        const float tone = 0.82f + 0.3f * HashUnit(static_cast<int>(block), 7, look.seed);
        // Pixels within 5 px of the uneven top get an upward normal, so the deck's top edge
        // catches the light.
        const Normal n = Normalised(0.0f, y - topAt(x) < 5.0f ? -1.0f : -0.15f, 1.0f);
        Rgb c = StoneColour(look, n, x, y) * (tone * (1.0f - 0.55f * mortar));
        // Inside the arch, shade of up to 50% falls within 14 px of the opening.
        const float under = y <= spring ? (1.0f - SmoothStep(0.0f, 14.0f, fromArch)) * 0.5f : 0.0f;
        c = c * (1.0f - under);
        return s.Fog(c, ix, iy, look.fog);
    });
    // The shadows go on after the bridge, one at each of the spans + 1 boundaries between spans,
    // placed on the floor line.
    for (int i = 0; i <= spans; ++i) {
        const float px = x0 + spanW * static_cast<float>(i);
        PaintContactShadow(s, px, s.FloorAt(px) + 4.0f, pier * 1.5f, 6.0f, 0.35f);
    }
}

void PaintBrokenColumn(Scene& s, float cx, float baseY, float width, float height, float tilt,
                       const StoneLook& look) {
    PaintContactShadow(s, cx, baseY, width * 1.2f, width * 0.2f + 3.0f, 0.5f * (1.0f - look.fog));
    const float cs = std::cos(tilt), sn = std::sin(tilt);
    const float hw = width * 0.5f;
    auto local = [&](float x, float y, float& lx, float& ly) {
        // ay is the height above the base, positive upward. Rotating by tilt gives lx across the
        // shaft and ly along it.
        const float ax = x - cx, ay = baseY - y;
        lx = ax * cs - ay * sn;
        ly = ax * sn + ay * cs;
    };
    // The broken top lies between 0.82 and 1 of the height, jagged along lx.
    auto topAt = [&](float lx) { return height * (0.82f + 0.18f * Fbm1(lx / 7.0f + 3.0f, 2, look.seed)); };
    const float reach = height + width;
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(cx - reach), static_cast<int>(baseY - reach), static_cast<int>(cx + reach),
                static_cast<int>(baseY + width * 0.3f), [&](float x, float y) {
                    float lx, ly;
                    local(x, y, lx, ly);
                    // The plinth is 1.3 times wider over the lowest 0.3 width of the shaft. ly + 2
                    // lets the shape reach 2 px below the base, while baseY + 2 - y clips it in
                    // picture space.
                    const float plinth = ly < width * 0.3f ? hw * 1.3f : hw;
                    return std::min({plinth - std::fabs(lx), topAt(lx) - ly, ly + 2.0f, baseY + 2.0f - y});
                });
    s.mask.Paint(s.img, [&](int ix, int iy) {
        float lx, ly;
        local(static_cast<float>(ix), static_cast<float>(iy), lx, ly);
        // u is normalised by the plinth half-width, so the shaft spans about ±0.77. |sin(4πu)|
        // repeats every 0.25 of u, giving about six flutes across the shaft.
        const float u = std::clamp(lx / (hw * 1.3f), -1.0f, 1.0f);
        const float flute = std::fabs(std::sin(u * 3.14159f * 4.0f));
        const Normal n = Normalised(u * cs, -0.2f, std::sqrt(1.0f - u * u) + 0.1f);
        // Surfaces within 6 px of the break brighten by up to 25%.
        const float broken = 1.0f - SmoothStep(0.0f, 6.0f, topAt(lx) - ly);
        Rgb c = StoneColour(look, n, static_cast<float>(ix), static_cast<float>(iy)) *
                ((0.7f + 0.3f * flute) * (1.0f + 0.25f * broken));
        return s.Fog(c, ix, iy, look.fog);
    });
}

}  // namespace assetgen
