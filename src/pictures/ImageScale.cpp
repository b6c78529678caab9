/*
 * Resizes in two separable passes: source rows are first resampled across into a float buffer of
 * newWidth × height, then each output row is blended from that buffer's rows and rounded to bytes.
 * Taps gives both passes their per-axis source ranges and weights.
 */
#include "pictures/ImageScale.h"

#include <algorithm>
#include <cmath>

namespace {

// The source samples and weights that make one output sample.
struct Tap {
    // The index of the source sample that the first weight applies to; the other weights apply to
    // the samples after it, in order.
    int first = 0;
    std::vector<float> weights;
};

// When shrinking, each weight is the source sample's overlap with the output's span divided by
// scale, so the weights add up to 1. For 3 → 2, output 0 gets {2/3, 1/3} and output 1 gets {1/3,
// 2/3} from sample 1.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        Tap& tap = taps[static_cast<std::size_t>(i)];
        if (scale >= 1.0) {  // the output sample covers `scale` source samples
            const double lo = i * scale, hi = (i + 1) * scale;
            tap.first = static_cast<int>(lo);
            // s < from stops rounding in (i + 1) * scale from reaching past the last sample.
            for (int s = tap.first; s < from && s < hi; ++s)
                tap.weights.push_back(static_cast<float>((std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s))) / scale));
        } else {  // between two source samples
            const double p = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
            // Capping at from − 2 keeps the second tap in range, so t can reach 1. For 2 → 4, p is
            // clamped from 1.25 to 1 at i = 3, which gives first 0 and weights {0, 1}.
            tap.first = std::min(static_cast<int>(p), std::max(from - 2, 0));
            const float t = static_cast<float>(p - tap.first);
            tap.weights = from > 1 ? std::vector<float>{1.0f - t, t} : std::vector<float>{1.0f};
        }
    }
    return taps;
}

}  // namespace

std::vector<std::uint8_t> ScaleImage(const std::uint8_t* src, int width, int height, int components,
                                     std::ptrdiff_t srcRowBytes, int newWidth, int newHeight) {
    const std::vector<Tap> across = Taps(width, newWidth), down = Taps(height, newHeight);
    const std::size_t rowFloats = static_cast<std::size_t>(newWidth) * components;
    std::vector<float> wide(rowFloats * static_cast<std::size_t>(height), 0.0f);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(y) * srcRowBytes;
        float* out = &wide[rowFloats * static_cast<std::size_t>(y)];
        for (int x = 0; x < newWidth; ++x) {
            const Tap& tap = across[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < tap.weights.size(); ++k)
                for (int c = 0; c < components; ++c)
                    out[x * components + c] += tap.weights[k] * row[(tap.first + static_cast<int>(k)) * components + c];
        }
    }
    // Rows are rounded up to a multiple of 4 bytes: 5 RGB samples fill 15 bytes and get a 16-byte
    // row, and the padding stays 0.
    const int outRowBytes = (newWidth * components + 3) / 4 * 4;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(outRowBytes) * newHeight, 0);
    for (int y = 0; y < newHeight; ++y) {
        const Tap& tap = down[static_cast<std::size_t>(y)];
        std::uint8_t* out = &result[static_cast<std::size_t>(y) * outRowBytes];
        for (std::size_t i = 0; i < rowFloats; ++i) {
            float sum = 0.0f;
            for (std::size_t k = 0; k < tap.weights.size(); ++k)
                sum += tap.weights[k] * wide[rowFloats * (static_cast<std::size_t>(tap.first) + k) + i];
            // The + 0.5 rounds to nearest before truncation, and the clamp catches float drift
            // past 255.
            out[i] = static_cast<std::uint8_t>(std::clamp(sum + 0.5f, 0.0f, 255.0f));
        }
    }
    return result;
}
