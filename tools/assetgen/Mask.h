#pragma once

#include <algorithm>
#include <vector>

#include "Image.h"

namespace assetgen {

struct Point {
    float x = 0.0f, y = 0.0f;
};

inline Point Lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Point Bezier(Point a, Point b, Point c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }

// Anti-aliased coverage of one shape made of discs, tapered strokes and
// arbitrary fields. Pieces of one shape overlap without darkening each
// other; the shape is then painted once. Only the touched box is kept
// track of, so clearing and painting stay cheap for small shapes.
class Mask {
public:
    Mask(int width, int height);

    void Clear();
    void Disc(float cx, float cy, float radius);
    void Ellipse(float cx, float cy, float rx, float ry);
    // A segment whose radius goes from `ra` at a to `rb` at b.
    void Capsule(Point a, float ra, Point b, float rb);
    // A polyline with radius going linearly from r0 to r1 along it.
    void Stroke(const std::vector<Point>& path, float r0, float r1);
    // A polyline with its own radius at every point.
    void Stroke(const std::vector<Point>& path, const std::vector<float>& radii);
    // Coverage from a signed distance-like field (> 0 inside, in pixels),
    // evaluated over the box [x0, x1) x [y0, y1).
    template <class Field>
    void Fill(int x0, int y0, int x1, int y1, Field insideBy) {
        x0 = std::max(x0, 0), y0 = std::max(y0, 0);
        x1 = std::min(x1, width_), y1 = std::min(y1, height_);
        if (x1 <= x0 || y1 <= y0) return;
        Touch(x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Put(x, y, Clamp01(insideBy(static_cast<float>(x), static_cast<float>(y)) + 0.5f));
    }

    float At(int x, int y) const {
        return (x < 0 || y < 0 || x >= width_ || y >= height_) ? 0.0f : cover_[Index(x, y)];
    }

    // Paints the covered pixels with the colour the callback gives.
    template <class Colour>
    void Paint(Image& img, Colour colourAt, float opacity = 1.0f) const {
        for (int y = y0_; y < y1_; ++y)
            for (int x = x0_; x < x1_; ++x)
                if (const float c = cover_[Index(x, y)]; c > 0.0f)
                    img.Blend(x, y, colourAt(x, y), c * opacity);
    }
    template <class Light>
    void AddLight(Image& img, Light lightAt, float amount) const {
        for (int y = y0_; y < y1_; ++y)
            for (int x = x0_; x < x1_; ++x)
                if (const float c = cover_[Index(x, y)]; c > 0.0f)
                    img.AddLight(x, y, lightAt(x, y), c * amount);
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void Touch(int x0, int y0, int x1, int y1);
    void Put(int x, int y, float c) {
        float& v = cover_[Index(x, y)];
        if (c > v) v = c;
    }

    int width_, height_;
    std::vector<float> cover_;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // touched box, empty when x1_ <= x0_
};

}  // namespace assetgen
