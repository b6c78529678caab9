#pragma once

#include <vector>

#include "Image.h"
#include "models/MeshData.h"

namespace assetgen {

// Where one pixel of a part lies: in skin units (s 0..1 across, t 1..2 from
// the bottom row up) and within the part's frame (u from its left edge,
// v up from its bottom edge, both 0..1).
struct SkinPoint {
    float s, t;
    float u, v;
};

// The frame a part is painted in: its own rectangle, or a larger one when
// several rectangles show one continuous surface (a head beside its body).
inline SkinPoint InFrame(float s, float t, const SkinRect& frame) {
    return {s, t, (s - frame.s0) / (frame.s1 - frame.s0), (t - frame.t0) / (frame.t1 - frame.t0)};
}

// A fish skin painted part by part. Pixels outside every part stay black
// (no part is painted pure black), then the parts' rims are spread a few
// pixels into the gaps so filtering at a part's edge never picks up black.
class SkinCanvas {
public:
    SkinCanvas(int width, int height) : image_(width, height), painted_(static_cast<std::size_t>(width) * height) {}

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }

    // Calls paint(point, colour) for every pixel the rectangle touches; the
    // colour holds what is there and takes what the part makes of it.
    template <class Painter>
    void Paint(const SkinRect& area, const SkinRect& frame, Painter paint) {
        const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
        const int x0 = Clip(static_cast<int>(area.s0 * w), Width());
        const int x1 = Clip(static_cast<int>(area.s1 * w + 0.999f), Width());
        const int y0 = Clip(static_cast<int>((2.0f - area.t1) * h), Height());
        const int y1 = Clip(static_cast<int>((2.0f - area.t0) * h + 0.999f), Height());
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const float s = Between((static_cast<float>(x) + 0.5f) / w, area.s0, area.s1);
                const float t = Between(2.0f - (static_cast<float>(y) + 0.5f) / h, area.t0, area.t1);
                paint(InFrame(s, t, frame), image_.At(x, y));
                painted_[static_cast<std::size_t>(y) * Width() + x] = 1;
            }
        }
    }
    template <class Painter>
    void Paint(const SkinRect& area, Painter paint) {
        Paint(area, area, paint);
    }

    Image Finish();

private:
    static int Clip(int v, int limit) { return v < 0 ? 0 : (v > limit ? limit : v); }
    static float Between(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    void SpreadRims();

    Image image_;
    std::vector<unsigned char> painted_;
};

}  // namespace assetgen
