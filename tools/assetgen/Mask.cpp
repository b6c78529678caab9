/*
 * Builds anti-aliased coverage into a float buffer by evaluating distance-like fields over small
 * boxes. Pieces combine by taking the maximum, and each piece grows the touched box that Clear and
 * Paint limit themselves to. The invariant is that every pixel outside that box holds zero.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Mask::Mask(int width, int height)
    : width_(width), height_(height), cover_(static_cast<std::size_t>(width) * height, 0.0f) {}

// Zeroes only the touched box, which the invariant makes enough, then marks the box empty.
void Mask::Clear() {
    for (int y = y0_; y < y1_; ++y)
        std::fill(cover_.begin() + Index(x0_, y), cover_.begin() + Index(x1_, y), 0.0f);
    x0_ = y0_ = x1_ = y1_ = 0;
}

void Mask::Touch(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x1 <= x0 || y1 <= y0) return;
    // An empty box is replaced rather than merged, or the stale zero box would stretch the union
    // to the origin.
    if (x1_ <= x0_) {
        x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
        return;
    }
    // Pixels newly inside the grown box may hold nothing but zeros already.
    x0_ = std::min(x0_, x0);
    y0_ = std::min(y0_, y0);
    x1_ = std::max(x1_, x1);
    y1_ = std::max(y1_, y1);
}

void Mask::Disc(float cx, float cy, float radius) { Capsule({cx, cy}, radius, {cx, cy}, radius); }

void Mask::Ellipse(float cx, float cy, float rx, float ry) {
    const int x0 = static_cast<int>(cx - rx) - 2, x1 = static_cast<int>(cx + rx) + 3;
    const int y0 = static_cast<int>(cy - ry) - 2, y1 = static_cast<int>(cy + ry) + 3;
    // (1 - normalised radius) × the smaller semi-axis is exact in pixels on a circle and along the
    // short axis. Elsewhere it only approximates the distance.
    const float scale = std::min(rx, ry);
    Fill(x0, y0, x1, y1, [&](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return (1.0f - std::sqrt(u * u + v * v)) * scale;
    });
}

void Mask::Capsule(Point a, float ra, Point b, float rb) {
    const float r = std::max(ra, rb);
    // The box is padded past the radius so the half-pixel soft edge that Fill adds is not cut off.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)) - 1;
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r)) + 2;
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)) - 1;
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r)) + 2;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    Fill(x0, y0, x1, y1, [&](float x, float y) {
        // t is the clamped projection onto the segment. A zero-length segment uses t = 0, which
        // makes it a disc at a.
        float t = len2 > 0.0f ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0f;
        t = Clamp01(t);
        const float px = a.x + dx * t - x, py = a.y + dy * t - y;
        // The radius is interpolated at that nearest point, minus the distance to it. Fill adds
        // 0.5, so coverage ramps from 0 to 1 across one pixel at the edge.
        return ra + (rb - ra) * t - std::sqrt(px * px + py * py);
    });
}

void Mask::Stroke(const std::vector<Point>& path, float r0, float r1) {
    if (path.size() < 2) return;
    const float last = static_cast<float>(path.size() - 1);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Radii are interpolated by point index, not arc length: 3 points with r0 2 and r1 1 give
        // radii 2, 1.5 and 1.
        const float ta = static_cast<float>(i) / last, tb = static_cast<float>(i + 1) / last;
        Capsule(path[i], r0 + (r1 - r0) * ta, path[i + 1], r0 + (r1 - r0) * tb);
    }
}

void Mask::Stroke(const std::vector<Point>& path, const std::vector<float>& radii) {
    // Stops at whichever list runs out first. Surplus radii or points are ignored.
    for (std::size_t i = 0; i + 1 < path.size() && i + 1 < radii.size(); ++i)
        Capsule(path[i], radii[i], path[i + 1], radii[i + 1]);
}

}  // namespace assetgen
