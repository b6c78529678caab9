/*
 * Cartoon painters that share the scene's single mask, so each one clears the mask before filling
 * it. Most shapes are written as an inside-distance function. OutlinedShape paints that function
 * once, grown by the outline width in the outline colour, and then again at true size in fill or
 * shade. PaintToonSand writes the floor line, and its own edge is then read back through FloorAt.
 * Water and beams write pixels directly.
 */
#include "Toon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

namespace assetgen {
namespace {

// Paints a shape given by its inside-distance field twice: grown by the
// outline width in the outline colour, then itself in two flat tones
// split where `lit` says.
template <class Field, class Lit>
void OutlinedShape(Scene& s, int x0, int y0, int x1, int y1, Field inside, Lit lit, const ToonLook& look) {
    // The fill box is widened by one pixel more than the outline, so the grown shape is not
    // clipped: a width of 3.0 gives 4.
    const int grow = static_cast<int>(look.outlineWidth) + 1;
    s.mask.Clear();
    s.mask.Fill(x0 - grow, y0 - grow, x1 + grow, y1 + grow,
                [&](float x, float y) { return inside(x, y) + look.outlineWidth; });
    s.mask.Paint(s.img, [&](int, int) { return look.outline; });
    s.mask.Clear();
    s.mask.Fill(x0, y0, x1, y1, inside);
    s.mask.Paint(s.img, [&](int x, int y) {
        return lit(static_cast<float>(x), static_cast<float>(y)) ? look.fill : look.shade;
    });
}

}  // namespace

// Quantises a vertical gradient into flat bands. A sine of up to 6 px bends the band edges.
// Dividing by bands - 1 lets the last band reach the bottom colour: with 4 bands, t = 0.8 gives
// floor(3.2) / 3 = 1.
void PaintToonWater(Scene& s, Rgb top, Rgb bottom, int bands) {
    for (int y = 0; y < s.img.Height(); ++y)
        for (int x = 0; x < s.img.Width(); ++x) {
            const float wave = 6.0f * std::sin(static_cast<float>(x) / 60.0f + static_cast<float>(y) / 90.0f);
            const float t = Clamp01((static_cast<float>(y) + wave) / s.H());
            const float step = std::floor(t * static_cast<float>(bands)) / static_cast<float>(bands - 1);
            s.img.At(x, y) = Mix(top, bottom, Clamp01(step));
        }
}

void PaintToonBeams(Scene& s, int count, Rgb colour, float alpha) {
    for (int i = 0; i < count; ++i) {
        // Beams are spread evenly from 10% to 90% of the width. With a single beam, the max keeps
        // the divisor at 1, so that beam sits at 10%.
        const float x = s.W() * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
        const float width = s.rng.Range(25.0f, 60.0f);
        for (int y = 0; y < s.img.Height(); ++y) {
            const float centre = x + static_cast<float>(y) * 0.35f;
            // Each beam leans 0.35 px right per row and fades to nothing at 85% of the height.
            // Once the fade reaches zero, no lower row is drawn.
            const float fade = alpha * (1.0f - static_cast<float>(y) / (s.H() * 0.85f));
            if (fade <= 0.0f) break;
            for (int px = static_cast<int>(centre - width); px <= static_cast<int>(centre + width); ++px)
                s.img.Blend(px, y, colour, fade * Clamp01(width - std::fabs(static_cast<float>(px) - centre)));
        }
    }
}

void PaintToonSand(Scene& s, float horizon, const ToonLook& look, Rgb dots) {
    for (int x = 0; x < s.img.Width(); ++x)
        s.floorLine[static_cast<std::size_t>(x)] =
            horizon * s.H() + 14.0f * std::sin(static_cast<float>(x) / 110.0f) + 6.0f * std::sin(static_cast<float>(x) / 37.0f);
    OutlinedShape(
        s, 0, static_cast<int>(horizon * s.H()) - 30, s.img.Width(), s.img.Height() + 10,
        [&](float x, float y) { return y - s.FloorAt(x); },
        [&](float x, float y) { return y - s.FloorAt(x) > 10.0f + 4.0f * std::sin(x / 23.0f); }, look);
    for (int i = 0; i < 160; ++i) {
        const float x = s.rng.Range(0.0f, s.W());
        // Dots start 12 px below the edge so they stay off the outline and the shaded strip.
        const float y = s.rng.Range(s.FloorAt(x) + 12.0f, s.H());
        s.mask.Clear();
        s.mask.Ellipse(x, y, s.rng.Range(1.5f, 3.5f), s.rng.Range(1.0f, 2.2f));
        s.mask.Paint(s.img, [&](int, int) { return dots; });
    }
}

void PaintToonRock(Scene& s, float cx, float baseY, float rx, float ry, const ToonLook& look) {
    // The centre is raised by 0.8 ry. The min with baseY - y then cuts the ellipse flat at baseY,
    // so the rock sits on that line.
    const float cy = baseY - ry * 0.8f;
    OutlinedShape(
        s, static_cast<int>(cx - rx), static_cast<int>(cy - ry), static_cast<int>(cx + rx), static_cast<int>(baseY),
        [&](float x, float y) {
            const float u = (x - cx) / rx, v = (y - cy) / ry;
            // Below the centre v is scaled up, so the lower half reaches the edge sooner and is
            // flatter than the upper half.
            const float squash = v > 0.0f ? 1.0f + v * 0.6f : 1.0f;
            return std::min((1.0f - std::sqrt(u * u + v * v * squash)) * std::min(rx, ry), baseY - y);
        },
        [&](float x, float y) { return (x - cx) / rx + (y - cy) / ry * 1.4f < 0.25f; }, look);
    s.mask.Clear();  // a shine on the lit side
    s.mask.Ellipse(cx - rx * 0.4f, cy - ry * 0.45f, rx * 0.18f, ry * 0.1f);
    s.mask.Paint(s.img, [&](int, int) { return Mix(look.fill, Hex(0xffffff), 0.55f); });
}

void PaintToonSeaweed(Scene& s, float x, float baseY, float height, const ToonLook& look, std::uint32_t seed) {
    // Uses its own generator, so the seaweed's sway depends only on its seed and does not draw
    // from the scene's numbers.
    Rng rng(seed);
    const float phase = rng.Range(0.0f, 6.28f);
    std::vector<Point> path;
    std::vector<float> radii;
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30.0f;
        path.push_back({x + std::sin(t * 9.0f + phase) * 16.0f * t, baseY - height * t});
        // There are 31 points from base to tip. The radius tapers from 11 to 2.75 px, while the
        // sideways sway grows with t up to 16 px.
        radii.push_back(11.0f * (1.0f - 0.75f * t));
    }
    std::vector<float> outer(radii);
    for (float& r : outer) r += look.outlineWidth;
    s.mask.Clear();
    s.mask.Stroke(path, outer);
    s.mask.Paint(s.img, [&](int, int) { return look.outline; });
    s.mask.Clear();
    s.mask.Stroke(path, radii);
    s.mask.Paint(s.img, [&](int px, int py) {
        const float t = Clamp01((baseY - static_cast<float>(py)) / height);
        // Recomputes the stem's centre for this pixel's row, so the fill and shade split follows
        // the bending stem.
        const float centre = x + std::sin(t * 9.0f + phase) * 16.0f * t;
        return static_cast<float>(px) < centre ? look.fill : look.shade;
    });
}

void PaintToonStarfish(Scene& s, float cx, float cy, float r, float turn, const ToonLook& look) {
    auto inside = [&](float x, float y) {
        const float a = std::atan2(y - cy, x - cx) + turn;
        // The arm length swings between 0.45 r and r as cos(5a) peaks five times per turn. Raising
        // to 1.6 narrows the arms.
        const float arm = r * (0.45f + 0.55f * std::pow(0.5f + 0.5f * std::cos(a * 5.0f), 1.6f));
        return arm - std::hypot(x - cx, y - cy);
    };
    OutlinedShape(s, static_cast<int>(cx - r) - 2, static_cast<int>(cy - r) - 2, static_cast<int>(cx + r) + 2,
                  static_cast<int>(cy + r) + 2, inside,
                  [&](float x, float y) { return std::hypot(x - cx, y - cy) < r * 0.5f || y < cy; }, look);
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is 2π/5, the arm spacing. Subtracting turn puts each dot on an arm, where a +
        // turn is a multiple of 2π/5.
        const float a = static_cast<float>(i) * 1.2566f - turn;
        s.mask.Clear();
        s.mask.Disc(cx + std::cos(a) * r * 0.45f, cy + std::sin(a) * r * 0.45f, r * 0.07f);
        s.mask.Paint(s.img, [&](int, int) { return Mix(look.fill, Hex(0xffffff), 0.5f); });
    }
}

void PaintToonShell(Scene& s, float cx, float baseY, float r, const ToonLook& look) {
    auto inside = [&](float x, float y) {
        const float u = (x - cx) / r, v = (baseY - y) / r;
        // A dome squashed to 1/1.2 of r in height, cut at baseY. The cut line bulges down by up to
        // 0.2 r at the middle, which makes a lip.
        return std::min((1.0f - std::hypot(u, v * 1.2f)) * r, (baseY - y) + 0.2f * r * (1.0f - std::fabs(u)));
    };
    OutlinedShape(s, static_cast<int>(cx - r) - 2, static_cast<int>(baseY - r) - 2, static_cast<int>(cx + r) + 2,
                  static_cast<int>(baseY + r * 0.3f), inside,
                  [&](float x, float y) {
                      const float a = std::atan2(x - cx, baseY - y);
                      // The angle is measured from straight up, so sin(7a) splits the shell into
                      // ribs that fan out from its base.
                      return std::sin(a * 7.0f) > -0.3f;
                  },
                  look);
}

void PaintToonBubble(Scene& s, float cx, float cy, float r) {
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(cx - r) - 3, static_cast<int>(cy - r) - 3, static_cast<int>(cx + r) + 4,
                static_cast<int>(cy + r) + 4, [&](float x, float y) {
                    // Positive only within 1.4 px of the circle of radius r, so just a thin ring
                    // is filled.
                    return 1.4f - std::fabs(std::hypot(x - cx, y - cy) - r);
                });
    s.mask.Paint(s.img, [&](int, int) { return Hex(0xffffff); }, 0.9f);
    s.mask.Clear();
    // A small highlight up and to the left, painted at full strength over the ring.
    s.mask.Ellipse(cx - r * 0.4f, cy - r * 0.4f, r * 0.25f, r * 0.18f);
    s.mask.Paint(s.img, [&](int, int) { return Hex(0xffffff); });
}

}  // namespace assetgen
