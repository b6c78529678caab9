/*
 * Holds a linear float picture, lets painters blend or add light per pixel, and converts it to
 * dithered 8-bit BGR rows for the bitmap encoder.
 */
#include "Image.h"

namespace assetgen {
namespace {

// 4x4 Bayer matrix, centred on zero, in units of one 8-bit step.
constexpr float kDither[4][4] = {{-0.47f, 0.03f, -0.34f, 0.16f},
                                 {0.28f, -0.22f, 0.41f, -0.09f},
                                 {-0.28f, 0.22f, -0.41f, 0.09f},
                                 {0.47f, -0.03f, 0.34f, -0.16f}};

std::uint8_t ToByte(float v, float dither) {
    // Adds 0.5 for rounding plus the dither offset, then clamps. Values above 1 from added light
    // end up as 255.
    const float scaled = v * 255.0f + 0.5f + dither;
    if (scaled <= 0.0f) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<std::uint8_t>(scaled);
}

}  // namespace

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Image::Blend(int x, int y, Rgb colour, float alpha) {
    // Pixels outside the image and non-positive alpha are ignored. Alpha above 1 is treated as 1.
    if (!Contains(x, y) || alpha <= 0.0f) return;
    Rgb& p = At(x, y);
    p = Mix(p, colour, alpha > 1.0f ? 1.0f : alpha);
}

void Image::AddLight(int x, int y, Rgb colour, float amount) {
    if (!Contains(x, y) || amount <= 0.0f) return;
    Rgb& p = At(x, y);
    // Not clamped, so sums may exceed 1 until encoding.
    p = p + colour * amount;
}

std::vector<std::uint8_t> Image::ToBgrRowsBottomUp() const {
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and gets 16. The padding
    // stays zero from the initial fill.
    const int rowBytes = (width_ * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(rowBytes) * height_, 0);
    for (int row = 0; row < height_; ++row) {
        const int y = height_ - 1 - row;
        std::uint8_t* dst = &out[static_cast<std::size_t>(row) * rowBytes];
        for (int x = 0; x < width_; ++x) {
            const Rgb p = At(x, y);
            // The dither is indexed by image coordinates, so the pattern stays fixed to the
            // picture whichever row order is written.
            const float d = kDither[y & 3][x & 3];
            dst[x * 3 + 0] = ToByte(p.b, d);
            dst[x * 3 + 1] = ToByte(p.g, d);
            dst[x * 3 + 2] = ToByte(p.r, d);
        }
    }
    return out;
}

}  // namespace assetgen
