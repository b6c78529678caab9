/*
 * Paints four kinds of reef life into a Scene. Each shape follows the same pattern: clear the
 * shared s.mask, build the shape in it from strokes, discs, an ellipse or a distance function,
 * then Paint the mask into s.img with a per-pixel lambda. That lambda mixes look.base toward
 * look.tip and passes the result through s.Fog with look.fog. Because the mask is shared, a shape
 * must be painted before the next Clear. Branch coral, sea fans and anemones take their randomness
 * from an Rng seeded with look.seed, so the same look always yields the same shape.
 */
#include "Coral.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

namespace assetgen {
namespace {

// Recursive limb: walks six steps of length/6 from `from`, paints that segment, then at depth
// above 0 forks children from its end. The children are 0.78 as thick and 0.6–0.85 as long. All
// calls share one rng depth-first, so adding or removing a draw anywhere reshapes every later
// limb.
void Limb(Scene& s, Rng& rng, Point from, float angle, float length, float thickness, int depth, float height0,
          float baseY, const CoralLook& look) {
    std::vector<Point> path{from};
    Point at = from;
    for (int i = 0; i < 6; ++i) {
        // Each step turns by up to ±0.15 rad, giving a gently wandering limb.
        angle += rng.Range(-0.15f, 0.15f);
        // Angle 0 points straight up because y shrinks and positive angles lean right; with angle
        // 0 and length 60, each step moves 10 px up.
        at = {at.x + std::sin(angle) * length / 6.0f, at.y - std::cos(angle) * length / 6.0f};
        path.push_back(at);
    }
    s.mask.Clear();
    s.mask.Stroke(path, thickness, thickness * 0.8f);
    // Only the outermost limbs get a rounded disc cap, slightly narrower than the stroke.
    if (depth == 0) s.mask.Disc(at.x, at.y, thickness * 0.95f);
    s.mask.Paint(s.img, [&](int x, int y) {
        // Shade by height over the whole coral, not the limb, so colour runs from base at baseY to
        // tip at height0 above it; with height0 100, a pixel 50 px up gets t 0.5.
        const float t = Clamp01((baseY - static_cast<float>(y)) / height0);
        // Hashing 2×2 pixel cells gives a polyp speckle of 0.85–1.15 brightness.
        const float polyps = 0.85f + 0.3f * HashUnit(x / 2, y / 2, look.seed);
        return s.Fog(Mix(look.base, look.tip, t) * polyps, x, y, look.fog);
    });
    if (depth == 0) return;
    const int forks = rng.Int(2, 3);
    for (int k = 0; k < forks; ++k)
        Limb(s, rng, at, angle + rng.Range(-0.7f, 0.7f), length * rng.Range(0.6f, 0.85f), thickness * 0.78f,
             depth - 1, height0, baseY, look);
}

}  // namespace

void PaintBranchCoral(Scene& s, float x, float baseY, float height, const CoralLook& look) {
    Rng rng(look.seed);
    // The shadow is painted first so the trunks cover it, and it fades as fog rises: 0.4 at fog 0,
    // nothing at fog 1.
    PaintContactShadow(s, x, baseY, height * 0.35f, height * 0.06f + 3.0f, 0.4f * (1.0f - look.fog));
    const int trunks = rng.Int(2, 4);
    for (int i = 0; i < trunks; ++i)
        Limb(s, rng, {x + rng.Range(-6.0f, 6.0f), baseY}, rng.Range(-0.5f, 0.5f), height * 0.32f, height * 0.045f, 3,
             height, baseY, look);
}

// The dome's shape comes from a distance function, and its shading from a lit hemisphere with a
// noise maze on top.
void PaintBrainCoral(Scene& s, float cx, float baseY, float rx, float ry, const CoralLook& look) {
    PaintContactShadow(s, cx, baseY, rx * 1.1f, ry * 0.2f + 3.0f, 0.5f * (1.0f - look.fog));
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(cx - rx) - 2, static_cast<int>(baseY - ry) - 2, static_cast<int>(cx + rx) + 2,
                static_cast<int>(baseY) + 2, [&](float x, float y) {
                    const float u = (x - cx) / rx, v = (y - baseY) / ry;
                    // Positive inside the upper half of the ellipse, scaled to pixels by the
                    // shorter radius, and cut flat at baseY by the second term.
                    return std::min((1.0f - std::sqrt(u * u + v * v)) * std::min(rx, ry), baseY - y);
                });
    s.mask.Paint(s.img, [&](int ix, int iy) {
        const float x = static_cast<float>(ix), y = static_cast<float>(iy);
        const float u = (x - cx) / rx, v = (y - baseY) / ry;
        // nz is the height of a unit hemisphere over (u, v), so the dome reads as rounded.
        const float nz = std::sqrt(std::max(0.0f, 1.0f - u * u - v * v));
        // The light favours the top (-v) and the left (-u).
        const float light = Clamp01(0.25f + 0.6f * (-v) * 0.8f + 0.4f * nz - 0.2f * u);
        // Folding a sine of scaled noise makes meandering ridges wherever the noise crosses
        // multiples of π/28.
        const float maze = std::fabs(std::sin(Fbm(x / 14.0f, y / 14.0f, 3, look.seed) * 28.0f));
        const Rgb c = Mix(look.base, look.tip, light) * (0.55f + 0.5f * SmoothStep(0.15f, 0.6f, maze));
        return s.Fog(c, ix, iy, look.fog);
    });
}

// Builds 22 curved ribs fanning out from one foot, joins neighbours with a faint net, then strokes
// the ribs over it.
void PaintSeaFan(Scene& s, float x, float baseY, float height, const CoralLook& look) {
    Rng rng(look.seed);
    constexpr int kRibs = 22, kSteps = 12;
    std::vector<std::vector<Point>> ribs;
    for (int i = 0; i < kRibs; ++i) {
        // Each rib's target angle sits at a random point inside its own slot of the range
        // -0.95..0.95 rad, so ribs never cross order.
        const float angle = -0.95f + 1.9f * (static_cast<float>(i) + rng.Range(0.2f, 0.8f)) / kRibs;
        std::vector<Point> path{{x, baseY}};
        Point at{x, baseY};
        float a = angle * 0.3f;
        for (int k = 0; k < kSteps; ++k) {
            // The heading starts at 0.3 of the target and eases 30% of the gap each step, so ribs
            // rise upright before they splay.
            a += (angle - a) * 0.3f + rng.Range(-0.1f, 0.1f);
            // The vertical step shrinks by 1-0.3|angle|, so the outer ribs end lower and round off
            // the fan's top.
            at = {at.x + std::sin(a) * height / kSteps, at.y - std::cos(a) * height / kSteps * (1.0f - 0.3f * std::fabs(angle))};
            path.push_back(at);
        }
        ribs.push_back(path);
    }
    auto colourAt = [&](int px, int py) {
        const float t = Clamp01((baseY - static_cast<float>(py)) / height);
        return s.Fog(Mix(look.base, look.tip, t), px, py, look.fog);
    };
    // The fine net: short links between neighbouring ribs.
    s.mask.Clear();
    // Links start at step 3 to leave the stem bare; k stays within 12 and k-1 stays at least 2,
    // both inside each rib's 13 points.
    for (int i = 0; i + 1 < kRibs; ++i)
        for (int k = 3; k <= kSteps; ++k) {
            const Point a = ribs[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
            const Point b = ribs[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(k - rng.Int(0, 1))];
            s.mask.Capsule(a, 0.6f, b, 0.6f);
        }
    // The net goes down first and with a 0.7 factor so the ribs painted next sit over it.
    s.mask.Paint(s.img, colourAt, 0.7f);
    for (const std::vector<Point>& rib : ribs) {
        s.mask.Clear();
        s.mask.Stroke(rib, 2.2f, 0.8f);
        s.mask.Paint(s.img, colourAt);
    }
}

// A darkened body ellipse, then 40 tentacles, each a quadratic Bezier sampled at 9 points and
// stroked from root to tip.
void PaintAnemone(Scene& s, float cx, float baseY, float size, const CoralLook& look) {
    Rng rng(look.seed);
    s.mask.Clear();
    s.mask.Ellipse(cx, baseY - size * 0.2f, size * 0.45f, size * 0.3f);
    s.mask.Paint(s.img, [&](int x, int y) { return s.Fog(look.base * 0.8f, x, y, look.fog); });
    for (int i = 0; i < 40; ++i) {
        const float a = rng.Range(-1.3f, 1.3f);
        const float len = size * rng.Range(0.6f, 1.0f);
        const Point root{cx + std::sin(a) * size * 0.3f, baseY - size * 0.3f};
        const Point tip{root.x + std::sin(a) * len, root.y - std::cos(a) * len * 0.8f};
        // The control point sits 0.7 len above the root, so each tentacle rises before it bends
        // out toward its leaning tip.
        const Point bend{root.x + std::sin(a) * len * 0.3f + rng.Range(-5.0f, 5.0f), root.y - len * 0.7f};
        std::vector<Point> path;
        for (int k = 0; k <= 8; ++k) path.push_back(Bezier(root, bend, tip, static_cast<float>(k) / 8.0f));
        s.mask.Clear();
        s.mask.Stroke(path, size * 0.05f, size * 0.03f);
        s.mask.Paint(s.img, [&](int x, int y) {
            // Colour runs from the tentacle's own root up to len above it.
            const float t = Clamp01((root.y - static_cast<float>(y)) / len);
            return s.Fog(Mix(look.base, look.tip, t), x, y, look.fog);
        });
    }
}

}  // namespace assetgen
