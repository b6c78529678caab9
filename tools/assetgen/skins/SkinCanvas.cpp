/*
 * Turns the painted canvas into its image. Finish first clamps each channel of every painted pixel
 * into kInkFloor..1. SpreadRims then grows the painted area by kRimSpread passes, and in each pass
 * an unpainted pixel takes the mean of its painted left, right, upper and lower neighbours.
 * Because clamping comes first, the spread colours are averages of clamped colours.
 */
#include "skins/SkinCanvas.h"

#include <algorithm>

namespace assetgen {
namespace {

// The darkest a painted channel gets: a few 8-bit steps above black, so a
// part never reads as the empty background.
constexpr float kInkFloor = 3.0f / 255.0f;
constexpr int kRimSpread = 3;

}  // namespace

void SkinCanvas::SpreadRims() {
    const int w = Width(), h = Height();
    for (int pass = 0; pass < kRimSpread; ++pass) {
        // Marks go into the copy, so a pixel filled in this pass feeds its neighbours only from
        // the next pass on. Two painted neighbours with red 0.2 and 0.6 give red 0.4.
        std::vector<unsigned char> next = painted_;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (painted_[static_cast<std::size_t>(y) * w + x]) continue;
                Rgb sum;
                int n = 0;
                const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dx[k], ny = y + dy[k];
                    if (!image_.Contains(nx, ny) || !painted_[static_cast<std::size_t>(ny) * w + nx]) continue;
                    sum = sum + image_.At(nx, ny);
                    ++n;
                }
                if (n == 0) continue;
                image_.At(x, y) = sum * (1.0f / static_cast<float>(n));
                next[static_cast<std::size_t>(y) * w + x] = 1;
            }
        }
        painted_.swap(next);
    }
}

Image SkinCanvas::Finish() {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (!painted_[static_cast<std::size_t>(y) * Width() + x]) continue;
            Rgb& c = image_.At(x, y);
            c = {std::clamp(c.r, kInkFloor, 1.0f), std::clamp(c.g, kInkFloor, 1.0f), std::clamp(c.b, kInkFloor, 1.0f)};
        }
    }
    SpreadRims();
    return image_;
}

}  // namespace assetgen
