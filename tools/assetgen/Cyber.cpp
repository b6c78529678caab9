/*
 * Paints the pieces of the cyber-mechanical background into a Scene. Solid parts follow the mask
 * pattern: clear s.mask, build the shape, then Paint it with a per-pixel colour passed through
 * s.Fog. Glowing parts go through AddLight or PaintGlow instead, adding light over what is already
 * there. PaintNeonGrid overwrites whole rows of the image below the horizon and sets every entry
 * of s.floorLine to the horizon row. Towers draw from their own seeded Rng, but PaintCircuits uses
 * the shared s.rng, so its traces depend on how many draws came before it.
 */
#include "Cyber.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"

namespace assetgen {

// Gaussian halo: strength·exp(-d²/radius²), which gives about 0.37·strength at one radius. It is
// cut off at a square 3 radii out, where exp(-9) is negligible.
void PaintGlow(Scene& s, float cx, float cy, float radius, Rgb colour, float strength) {
    const int reach = static_cast<int>(radius * 3.0f);
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            const float d2 = ((static_cast<float>(x) - cx) * (static_cast<float>(x) - cx) +
                              (static_cast<float>(y) - cy) * (static_cast<float>(y) - cy)) / (radius * radius);
            s.img.AddLight(x, y, colour, strength * std::exp(-d2));
        }
}

void PaintNeonGrid(Scene& s, float horizon, Rgb floor, Rgb line) {
    // horizon is a fraction of the image height; with H 512 and horizon 0.5, the top is row 256.
    const float top = horizon * s.H();
    std::fill(s.floorLine.begin(), s.floorLine.end(), top);
    for (int y = static_cast<int>(top); y < s.img.Height(); ++y) {
        // t runs from 1/(H-top) on the horizon row to 1 on the bottom row, so z=1/t runs from 256
        // down to 1 in the example above.
        const float t = (static_cast<float>(y) - top + 1.0f) / (s.H() - top);
        const float z = 1.0f / t;  // distance grows towards the horizon
        for (int x = 0; x < s.img.Width(); ++x) {
            // Screen x is spread by depth, so the integer world lines converge toward the centre
            // as z grows.
            const float wx = (static_cast<float>(x) / s.W() - 0.5f) * z * 12.0f;
            const float wz = z * 3.0f;
            // Distance to the nearest line in pixels, from the local scale.
            const float fx = std::fabs(wx - std::round(wx)) / (z * 12.0f / s.W());
            // The world distance is divided by d(wz)/dy = 3z²/(H-top) to turn it into pixels,
            // which keeps lines equally sharp at every depth.
            const float fz = std::fabs(wz - std::round(wz)) / (3.0f * z * z / (s.H() - top));
            // A one-pixel Gaussian core plus a wide exponential tail; capped at 1.6 and dimmed to
            // 0.25 at the horizon.
            const float glow = std::exp(-fx * fx / 2.0f) + std::exp(-fz * fz / 2.0f) +
                               0.25f * (std::exp(-fx / 6.0f) + std::exp(-fz / 6.0f));
            const Rgb base = s.Fog(floor, x, y, 0.8f * (1.0f - t));
            // This assignment replaces the pixel rather than blending, so anything painted earlier
            // below the horizon is lost.
            s.img.At(x, y) = base + line * (std::min(glow, 1.6f) * (0.25f + 0.75f * t));
        }
    }
    PaintGlow(s, s.W() * 0.5f, top, s.W() * 0.3f, line, 0.12f);
}

// A stepped tower: a shaded body, rows of randomly lit windows, and an antenna with a red beacon.
void PaintMachineTower(Scene& s, float x, float baseY, float width, float height, Rgb body, Rgb lights,
                       float fog, std::uint32_t seed) {
    Rng rng(seed);
    const float top = baseY - height;
    // The body steps in twice as it rises.
    auto halfAt = [&](float y) {
        const float t = (baseY - y) / height;
        // Full half-width up to 55% of the height, 0.75 up to 85%, and 0.45 above that.
        return width * 0.5f * (t < 0.55f ? 1.0f : (t < 0.85f ? 0.75f : 0.45f));
    };
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(x - width), static_cast<int>(top), static_cast<int>(x + width),
                static_cast<int>(baseY) + 1, [&](float px, float py) {
                    // Positive inside the stepped outline, between top and baseY.
                    return std::min({halfAt(py) - std::fabs(px - x), py - top, baseY - py});
                });
    s.mask.Paint(s.img, [&](int px, int py) {
        const float u = (static_cast<float>(px) - x) / halfAt(static_cast<float>(py));
        // Alternating 18 px bands; the left rim is brightened 1.6 and the right rim darkened 0.6.
        const float panel = (py / 18) % 2 ? 0.92f : 1.0f;
        const float edge = u < -0.85f ? 1.6f : (u > 0.9f ? 0.6f : 1.0f);
        return s.Fog(body * (panel * edge * (0.8f + 0.3f * (1.0f - std::fabs(u)))), px, py, fog);
    });
    // Lit windows in rows.
    for (float wy = top + 12.0f; wy < baseY - 10.0f; wy += 14.0f) {
        // Windows are inset 6 px from each wall at their row's height, placed every 9 px across
        // and every 14 px up.
        const float half = halfAt(wy) - 6.0f;
        for (float wx = x - half; wx < x + half - 4.0f; wx += 9.0f) {
            // 45% of slots light, and a quarter of those turn magenta; any change in size changes
            // the draw count and reshuffles every later window.
            if (!rng.Chance(0.45f)) continue;
            const Rgb c = rng.Chance(0.25f) ? Hex(0xff4ad8) : lights;
            for (int py = static_cast<int>(wy); py < static_cast<int>(wy) + 4; ++py)
                for (int px = static_cast<int>(wx); px < static_cast<int>(wx) + 5; ++px)
                    s.img.Blend(px, py, s.Fog(c, px, py, fog * 0.7f), 1.0f);
            PaintGlow(s, wx + 2.5f, wy + 2.0f, 5.0f, c, 0.15f * (1.0f - fog));
        }
    }
    // An antenna with a beacon.
    s.mask.Clear();
    s.mask.Capsule({x, top}, 1.5f, {x, top - height * 0.15f}, 1.0f);
    s.mask.Paint(s.img, [&](int px, int py) { return s.Fog(body, px, py, fog); });
    PaintGlow(s, x, top - height * 0.15f, 4.0f, Hex(0xff3050), 0.9f * (1.0f - fog * 0.5f));
}

void PaintPipe(Scene& s, Point a, Point b, float radius, Rgb metal, float fog) {
    // The length is floored at 1 so that a==b does not divide by zero.
    const float len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1.0f);
    const float nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    s.mask.Clear();
    s.mask.Capsule(a, radius, b, radius);
    s.mask.Paint(s.img, [&](int px, int py) {
        const float across = ((static_cast<float>(px) - a.x) * nx + (static_cast<float>(py) - a.y) * ny) / radius;
        const float along = ((static_cast<float>(px) - a.x) * (b.x - a.x) + (static_cast<float>(py) - a.y) * (b.y - a.y)) / len;
        // across is the signed offset from the axis in radii; the highlight peaks at -0.35 toward
        // one side.
        const float shine = 0.35f + 0.65f * std::pow(Clamp01(1.0f - std::fabs(across + 0.35f)), 1.5f);
        // A brighter joint band covers the first 8 px of every 90 along the pipe.
        const float joint = std::fmod(along, 90.0f) < 8.0f ? 1.25f : 1.0f;
        return s.Fog(metal * (shine * joint), px, py, fog);
    });
}

void PaintGear(Scene& s, float cx, float cy, float radius, int teeth, Rgb metal, float fog) {
    s.mask.Clear();
    s.mask.Fill(static_cast<int>(cx - radius * 1.2f), static_cast<int>(cy - radius * 1.2f),
                static_cast<int>(cx + radius * 1.2f), static_cast<int>(cy + radius * 1.2f), [&](float x, float y) {
                    const float r = std::hypot(x - cx, y - cy);
                    const float a = std::atan2(y - cy, x - cx);
                    // The sign of sin(a·teeth) alternates tooth and gap; with 8 teeth, each spans
                    // π/8 rad at 1.12 radius.
                    const float tooth = std::sin(a * static_cast<float>(teeth)) > 0.0f ? radius * 1.12f : radius;
                    // The second term punches a hole of 0.3 radius.
                    return std::min(tooth - r, r - radius * 0.3f);
                });
    s.mask.Paint(s.img, [&](int px, int py) {
        const float r = std::hypot(static_cast<float>(px) - cx, static_cast<float>(py) - cy) / radius;
        // A darker groove sits between 0.6 and 0.7 radius; lit gives 1.1 at the top edge and 0.3
        // at the bottom.
        const float ring = std::fabs(r - 0.65f) < 0.05f ? 0.6f : 1.0f;
        const float lit = 0.7f + 0.4f * (cy - static_cast<float>(py)) / radius;
        return s.Fog(metal * (ring * lit), px, py, fog);
    });
}

// Each trace has four legs alternating horizontal and vertical. Only the start is drawn inside the
// region, so traces may run past it.
void PaintCircuits(Scene& s, float x0, float y0, float x1, float y1, int traces, Rgb glow) {
    for (int i = 0; i < traces; ++i) {
        Point at{s.rng.Range(x0, x1), s.rng.Range(y0, y1)};
        std::vector<Point> path{at};
        bool horizontal = s.rng.Chance(0.5f);
        for (int k = 0; k < 4; ++k) {
            const float step = s.rng.Range(20.0f, 90.0f) * (s.rng.Chance(0.5f) ? 1.0f : -1.0f);
            // Legs run 20–90 px in a random direction; vertical legs are scaled by 0.6.
            at = horizontal ? Point{at.x + step, at.y} : Point{at.x, at.y + step * 0.6f};
            path.push_back(at);
            horizontal = !horizontal;
        }
        s.mask.Clear();
        s.mask.Stroke(path, 1.0f, 1.0f);
        s.mask.AddLight(s.img, [&](int, int) { return glow; }, 0.55f);
        for (const Point& p : {path.front(), path.back()}) {
            s.mask.Clear();
            s.mask.Disc(p.x, p.y, 2.5f);
            s.mask.AddLight(s.img, [&](int, int) { return glow; }, 0.9f);
            PaintGlow(s, p.x, p.y, 6.0f, glow, 0.25f);
        }
    }
}

}  // namespace assetgen
