/*
 * Paints water plants and wood into a Scene. Each painter seeds its own Rng from the look's seed,
 * so the same arguments always give the same picture, and every draw from it shifts all later
 * ones. For each blade, leaf or limb it clears the scene's shared mask, builds the shape there
 * from strokes along quadratic Bezier curves, and paints the covered pixels once through s.Fog.
 * Since all shapes share s.mask, each one must be painted before the next Clear wipes it.
 */
#include "Flora.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

namespace assetgen {
namespace {

// Samples the quadratic Bezier at steps + 1 evenly spaced parameters, so both end points are
// included; for example, steps 16 gives 17 points and 16 capsules when stroked.
std::vector<Point> Curve(Point a, Point b, Point c, int steps) {
    std::vector<Point> path;
    for (int i = 0; i <= steps; ++i) path.push_back(Bezier(a, b, c, static_cast<float>(i) / static_cast<float>(steps)));
    return path;
}

// Radius along a leaf: a narrow stalk, widest a third of the way, a point.
std::vector<float> LeafProfile(int steps, float width) {
    std::vector<float> radii;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // At t = 0 the sine term is zero, so the stalk keeps a 0.6 px radius, and it falls back to
        // about 0.6 at the tip. With width 3, at t ≈ 0.42 the radius is about 0.6 + 3 × 0.874 ≈
        // 3.2.
        radii.push_back(0.6f + width * std::pow(std::sin(3.14159f * std::pow(t, 0.8f)), 0.9f) * (1.0f - 0.3f * t));
    }
    return radii;
}

// Paints the shape in the mask shaded from root to tip, a little lighter in
// its middle line so leaves read as leaves.
void PaintLeafShape(Scene& s, Point root, Point tip, Rgb base, Rgb end, float tone, float fog) {
    // The squared root-to-tip length is floored at 1 so a leaf whose root and tip coincide does
    // not divide by zero.
    const float len2 = std::max((tip.x - root.x) * (tip.x - root.x) + (tip.y - root.y) * (tip.y - root.y), 1.0f);
    s.mask.Paint(s.img, [&](int x, int y) {
        // Projects the pixel onto the root-to-tip line and clamps it, so t runs 0 at the root to 1
        // at the tip, whatever the curve's bend.
        const float t = Clamp01(((x - root.x) * (tip.x - root.x) + (y - root.y) * (tip.y - root.y)) / len2);
        // Low-frequency noise varies the brightness by roughly ±10% around `tone`, so neighbouring
        // leaves of one colour do not look flat.
        const float vein = 0.9f + 0.2f * Fbm(static_cast<float>(x) / 5.0f, static_cast<float>(y) / 5.0f, 2, 3u);
        return s.Fog(Mix(base, end, t) * (tone * vein), x, y, fog);
    });
}

}  // namespace

void PaintGrassClump(Scene& s, float cx, float baseY, float spread, float height, int count, const LeafLook& look) {
    // The Rng is seeded from the look alone, so two clumps with the same look and count repeat the
    // same blades.
    Rng rng(look.seed);
    for (int i = 0; i < count; ++i) {
        const float bx = cx + rng.Range(-spread, spread);
        const float by = baseY + rng.Range(-2.0f, 3.0f);
        const float h = height * rng.Range(0.45f, 1.0f);
        // Besides the random lean, a blade is pushed outward by 0.6 of its offset from the centre:
        // a root 10 px right of cx leans 6 px further right, so the clump fans out.
        const float lean = rng.Range(-0.5f, 0.5f) * h + (bx - cx) * 0.6f;
        const Point root{bx, by}, tip{bx + lean, by - h};
        // The control point sits at 15% of the lean and 65% of the height, so the blade rises
        // nearly straight and bends over near its top.
        const Point bend{bx + lean * 0.15f, by - h * 0.65f};
        // Each blade gets its own mask, so crossing blades paint over one another instead of
        // merging into one shape.
        s.mask.Clear();
        s.mask.Stroke(Curve(root, bend, tip, 16), look.width * rng.Range(0.7f, 1.2f), 0.35f);
        PaintLeafShape(s, root, tip, look.base, look.tip, rng.Range(0.75f, 1.2f), look.fog);
    }
}

void PaintRosette(Scene& s, float cx, float baseY, float height, int leaves, const LeafLook& look) {
    Rng rng(look.seed);
    for (int i = 0; i < leaves; ++i) {
        // Spreads leaves evenly over -1..1 without reaching the ends: with 4 leaves, side is
        // -0.75, -0.25, 0.25 and 0.75.
        const float side = (static_cast<float>(i) + 0.5f) / static_cast<float>(leaves) * 2.0f - 1.0f;
        const float angle = side * 1.15f + rng.Range(-0.12f, 0.12f);
        // Outer leaves are up to 35% shorter, so the middle ones stand tallest.
        const float len = height * rng.Range(0.65f, 1.0f) * (1.0f - 0.35f * std::fabs(side));
        const Point root{cx + side * 4.0f, baseY};
        // The tip is lowered by 0.25 × len × side², so the outermost leaves droop while the middle
        // ones stay upright.
        const Point tip{cx + std::sin(angle) * len * 1.1f, baseY - std::cos(angle) * len + len * 0.25f * side * side};
        const Point bend{cx + std::sin(angle) * len * 0.4f, baseY - std::cos(angle * 0.6f) * len * 0.95f};
        s.mask.Clear();
        s.mask.Stroke(Curve(root, bend, tip, 22), LeafProfile(22, look.width * rng.Range(0.8f, 1.15f)));
        PaintLeafShape(s, root, tip, look.base, look.tip, rng.Range(0.75f, 1.15f), look.fog);
        // A second, thin stroke along the same curve is painted in a lightened tip colour at 35%
        // opacity as a midrib over the leaf.
        s.mask.Clear();
        s.mask.Stroke(Curve(root, bend, tip, 22), 0.9f, 0.3f);
        s.mask.Paint(s.img, [&](int x, int y) { return s.Fog(look.tip * 1.15f, x, y, look.fog); }, 0.35f);
    }
}

void PaintStemPlants(Scene& s, float cx, float baseY, float spread, float height, int stems, const LeafLook& look) {
    Rng rng(look.seed);
    for (int i = 0; i < stems; ++i) {
        const float bx = cx + rng.Range(-spread, spread);
        const float h = height * rng.Range(0.7f, 1.0f);
        const float lean = rng.Range(-0.12f, 0.12f) * h;
        const Point root{bx, baseY}, top{bx + lean, baseY - h}, mid{bx + lean * 0.2f, baseY - h * 0.5f};
        s.mask.Clear();
        // The stem is painted first in a darkened base colour, so the leaves drawn afterwards lie
        // over it.
        s.mask.Stroke(Curve(root, mid, top, 12), 1.3f, 0.8f);
        s.mask.Paint(s.img, [&](int x, int y) { return s.Fog(look.base * 0.6f, x, y, look.fog); });
        // One pair of leaves per 2.2 leaf widths of height: h 60 and width 3 give 9 pairs. A stem
        // shorter than 2.2 widths gets none. Pairs start at p = 1, so none sits at the root and
        // the last is at the top.
        const int pairs = static_cast<int>(h / (look.width * 2.2f));
        for (int p = 1; p <= pairs; ++p) {
            const float t = static_cast<float>(p) / static_cast<float>(pairs);
            const Point at = Bezier(root, mid, top, t);
            // Leaves shrink from 1.6 widths near the root to about 1.0 at the top. The colour
            // moves toward look.tip by t^1.5, so it shows mostly on the upper pairs.
            const float size = look.width * (1.6f - 0.6f * t) * rng.Range(0.85f, 1.15f);
            const Rgb colour = Mix(look.base, look.tip, std::pow(t, 1.5f)) * rng.Range(0.8f, 1.15f);
            for (int sideSign = -1; sideSign <= 1; sideSign += 2) {
                // The two leaves of a pair point to opposite sides, and the whole pair tilts by
                // ±0.2 rad in turn from pair to pair.
                const float a = static_cast<float>(sideSign) * rng.Range(0.7f, 1.2f) + (p % 2 ? 0.2f : -0.2f);
                const Point end{at.x + std::sin(a) * size * 2.4f, at.y - std::cos(a) * size * 1.6f};
                s.mask.Clear();
                // Curve with 6 steps yields 7 points, matching the 7 radii listed, which taper
                // from a thin base through a wide middle to a 0.3 point.
                s.mask.Stroke(Curve(at, Lerp(at, end, 0.5f), end, 6), {0.5f, size * 0.45f, size * 0.55f, size * 0.5f,
                                                                       size * 0.4f, size * 0.25f, 0.3f});
                s.mask.Paint(s.img, [&](int x, int y) { return s.Fog(colour, x, y, look.fog); });
            }
        }
    }
}

void PaintKelp(Scene& s, float x, float baseY, float height, const LeafLook& look) {
    Rng rng(look.seed);
    std::vector<Point> stalk;
    const int steps = 40;
    const float phase = rng.Range(0.0f, 6.28f);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The sway's amplitude grows with height (14·t px), and a t²·30 drift bends the top 30 px
        // to the right of the base.
        stalk.push_back({x + std::sin(t * 5.0f + phase) * 14.0f * t + t * t * 30.0f, baseY - height * t});
    }
    s.mask.Clear();
    s.mask.Stroke(stalk, look.width * 0.5f, look.width * 0.25f);
    s.mask.Paint(s.img, [&](int px, int py) { return s.Fog(look.base * 0.7f, px, py, look.fog); });
    // Blades sit on odd stalk points 3..39, which gives 19 blades. The lowest points stay bare,
    // and indexing stays inside the 41-point stalk.
    for (int i = 3; i < steps; i += 2) {
        const Point at = stalk[static_cast<std::size_t>(i)];
        // i/2 alternates between odd and even over successive odd i, so blades switch sides: i = 3
        // goes right, i = 5 goes left.
        const float side = (i / 2) % 2 ? 1.0f : -1.0f;
        const float len = look.width * rng.Range(4.0f, 7.0f);
        const Point tip{at.x + side * len, at.y - len * rng.Range(0.2f, 0.7f)};
        const Point bend{at.x + side * len * 0.5f, at.y - len * 0.6f};
        s.mask.Clear();
        s.mask.Stroke(Curve(at, bend, tip, 10), LeafProfile(10, look.width));
        PaintLeafShape(s, at, tip, look.base, look.tip, rng.Range(0.8f, 1.1f), look.fog);
    }
}

void PaintCarpet(Scene& s, float x0, float x1, float depth, int tufts, const LeafLook& look) {
    Rng rng(look.seed);
    for (int i = 0; i < tufts; ++i) {
        const float x = rng.Range(x0, x1);
        const float top = s.FloorAt(x);
        // t decides how far below the floor line a tuft sits. A larger t also makes the tuft
        // bigger (scale 0.4..1.3), brighter and less fogged, since the fog is scaled by 1 - t.
        const float t = std::pow(rng.Unit(), 0.7f);
        const float y = top + t * depth;
        const float scale = 0.4f + 0.9f * t;
        const float h = rng.Range(5.0f, 12.0f) * scale;
        const Rgb colour = Mix(look.base, look.tip, rng.Unit()) * (0.7f + 0.45f * t);
        const float fog = look.fog * (1.0f - t);
        // Three blades per tuft, each with its own lean and its own mask.
        for (int b = 0; b < 3; ++b) {
            const float lean = rng.Range(-0.6f, 0.6f) * h;
            s.mask.Clear();
            s.mask.Stroke(Curve({x, y}, {x + lean * 0.2f, y - h * 0.6f}, {x + lean, y - h}, 5), look.width * scale,
                          0.3f);
            s.mask.Paint(s.img, [&](int px, int py) { return s.Fog(colour, px, py, fog); });
        }
    }
}

void PaintLeafLitter(Scene& s, float x0, float x1, float depth, int leaves, const LeafLook& look) {
    Rng rng(look.seed);
    for (int i = 0; i < leaves; ++i) {
        const float x = rng.Range(x0, x1);
        const float t = std::pow(rng.Unit(), 0.8f);
        const float y = s.FloorAt(x) + t * depth;
        const float size = look.width * (0.4f + 0.9f * t) * rng.Range(0.7f, 1.3f);
        const float a = rng.Range(0.0f, 6.28f);
        // The leaf runs through (x, y) in direction a, with its vertical extent squashed to 0.4 so
        // it looks as if it lies flat on the floor.
        const Point from{x - std::cos(a) * size, y - std::sin(a) * size * 0.4f};
        const Point to{x + std::cos(a) * size, y + std::sin(a) * size * 0.4f};
        const Rgb colour = Mix(look.base, look.tip, rng.Unit()) * (0.6f + 0.5f * t);
        s.mask.Clear();
        s.mask.Stroke(Curve(from, Lerp(from, to, 0.5f), to, 8), LeafProfile(8, size * 0.35f));
        s.mask.Paint(s.img, [&](int px, int py) { return s.Fog(colour, px, py, look.fog * (1.0f - t)); });
    }
}

void PaintBranch(Scene& s, Point from, float angle, float length, float thickness, int depth, const WoodLook& look) {
    std::vector<Point> path{from};
    Point at = from;
    float a = angle;
    // The seed mixes the depth and the truncated start x, so sibling limbs and children at
    // different places differ. The same look, depth and start x repeat the same limb.
    Rng rng(look.seed + static_cast<std::uint32_t>(depth) * 31u + static_cast<std::uint32_t>(from.x * 7.0f));
    // Ten steps of length/10 each make the path's length equal `length`. The heading takes a
    // random turn of up to 0.18 rad per step, and angle 0 points up because y grows downward.
    for (int i = 0; i < 10; ++i) {
        a += rng.Range(-0.18f, 0.18f);
        at = {at.x + std::sin(a) * length * 0.1f, at.y - std::cos(a) * length * 0.1f};
        path.push_back(at);
    }
    s.mask.Clear();
    s.mask.Stroke(path, thickness, thickness * 0.45f);
    s.mask.Paint(s.img, [&](int x, int y) {
        // The noise is stretched along y (1/14 against 1/3), so the bark shows vertical streaks
        // between the dark and light colours.
        const float bark = Fbm(static_cast<float>(x) / 3.0f, static_cast<float>(y) / 14.0f, 3, look.seed);
        return s.Fog(Mix(look.dark, look.light, bark), x, y, look.fog);
    });
    // The limb is painted before recursing because each child clears the shared mask. Depth d
    // yields 2^(d+1) - 1 limbs, so depth 2 gives 7.
    if (depth <= 0) return;
    for (int k = 0; k < 2; ++k) {
        // Forks come from the middle points of the 11-point path, never its base or tip. Children
        // branch off the parent's final heading at 0.35..0.8 rad either way, with 45..70% of its
        // length and 55% of its thickness.
        const std::size_t fork = static_cast<std::size_t>(rng.Int(4, 9));
        PaintBranch(s, path[fork], a + (k ? 1.0f : -1.0f) * rng.Range(0.35f, 0.8f), length * rng.Range(0.45f, 0.7f),
                    thickness * 0.55f, depth - 1, look);
    }
}

void PaintHangingRoots(Scene& s, float x, float length, float thickness, const WoodLook& look) {
    Rng rng(look.seed);
    // Three to six roots start just above the top edge (y = -4) near x. Each points down (angle ≈
    // π ± 0.35) and branches twice, with its own seed offset 17·i.
    const int count = rng.Int(3, 6);
    for (int i = 0; i < count; ++i) {
        const float start = x + rng.Range(-thickness * 3.0f, thickness * 3.0f);
        PaintBranch(s, {start, -4.0f}, 3.14159f + rng.Range(-0.35f, 0.35f), length * rng.Range(0.5f, 1.0f),
                    thickness * rng.Range(0.5f, 1.0f), 2, WoodLook{look.dark, look.light, look.fog, look.seed + 17u * i});
    }
}

}  // namespace assetgen
