/*
 * Builds standalone square textures as bright-on-black light. Two bubble sprites come from one
 * parametrised routine, and three 256-px textures come from tiled noise and caustics with fixed
 * seeds, so every call returns the same image. In each tiled call, the period argument matches the
 * span the coordinate covers across the texture, which makes the result wrap.
 */
#include "Effects.h"

#include <cmath>

#include "Noise.h"

namespace assetgen {
namespace {

Image BubbleSprite(int size, float rimWidth, float glow, Rgb tint) {
    Image img(size, size);
    // c is the pixel centre (31.5 for 64 px); r is 0.44 size, which leaves a margin for the rim's
    // falloff to 1.05 r.
    const float c = (static_cast<float>(size) - 1.0f) * 0.5f, r = static_cast<float>(size) * 0.44f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            // A ring: it rises from 1-rimWidth to 0.97 r and fades out by 1.05 r.
            const float rim = SmoothStep(1.0f - rimWidth, 0.97f, d) * (1.0f - SmoothStep(0.97f, 1.05f, d));
            // The inner fill grows from 0.25·glow at the centre to the full glow at the edge, so
            // the bubble looks hollow.
            const float inner = d < 1.0f ? glow * (0.25f + 0.75f * d * d) : 0.0f;
            const float hx = dx / r + 0.38f, hy = dy / r + 0.38f;
            // A tight highlight centred at -0.38 r in both axes, toward the upper left.
            const float glint = std::exp(-(hx * hx + hy * hy) * 22.0f);
            const float hx2 = dx / r - 0.45f, hy2 = dy / r - 0.5f;
            // A weaker, smaller second glint toward the lower right.
            const float glint2 = 0.4f * std::exp(-(hx2 * hx2 + hy2 * hy2) * 60.0f);
            img.At(x, y) = tint * Clamp01(rim * 0.8f + inner * 0.35f + glint + glint2);
        }
    return img;
}

}  // namespace

Image PaintBubbleSprite() { return BubbleSprite(64, 0.3f, 0.3f, Hex(0xdff4ff)); }

// A wider rim and a stronger inner glow than the plain bubble.
Image PaintSoftBubbleSprite() { return BubbleSprite(64, 0.55f, 0.7f, Hex(0xc8ecff)); }

Image PaintLightRay() {
    constexpr int kSize = 256;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;  // v 0 = top
            // Rays lean as they fall; the noise repeats across so the sway can slide.
            const float across = (u + v * 0.18f) * 8.0f;
            const float broad = TiledFbm(across, v * 0.5f, 8, 2, 41u);
            const float fine = TiledFbm(across * 4.0f, v * 2.0f, 32, 2, 42u);
            const float ray = SmoothStep(0.35f, 0.75f, broad) * (0.55f + 0.45f * SmoothStep(0.3f, 0.8f, fine));
            // 1 at the top and 0 at the bottom; at mid height it is about 0.41.
            const float fade = std::pow(1.0f - v, 1.3f);
            img.At(x, y) = Hex(0xcfeeff) * (ray * fade);
        }
    return img;
}

Image PaintWaterTexture() {
    constexpr int kSize = 256;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize * 4.0f, v = static_cast<float>(y) / kSize * 4.0f;
            const float swell = TiledFbm(u, v, 4, 4, 51u);
            // Cubing keeps only the brightest caustic peaks, and the swell offset bends them to
            // follow the swell.
            const float glints = std::pow(TiledCaustics(u * 2.0f + swell * 1.5f, v * 2.0f + swell * 1.5f, 8, 52u), 3.0f);
            img.At(x, y) = Mix(Hex(0x0d3d5c), Hex(0x2a86a8), swell) + Hex(0xbfeaff) * (glints * 0.45f);
        }
    return img;
}

Image PaintLightSpots() {
    constexpr int kSize = 256;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize * 6.0f, v = static_cast<float>(y) / kSize * 6.0f;
            // 0.66667 scales 6 units to about 4, matching the period 4.
            const float warp = TiledFbm(u * 0.66667f, v * 0.66667f, 4, 2, 61u) * 1.2f;
            const float net = TiledCaustics(u + warp, v + warp, 6, 62u);
            const float fine = TiledCaustics(u * 2.0f + warp, v * 2.0f - warp, 12, 63u);
            const float light = std::pow(net, 2.5f) * 0.9f + std::pow(fine, 3.0f) * 0.35f;
            img.At(x, y) = Hex(0xd8f4ff) * Clamp01(light);
        }
    return img;
}

}  // namespace assetgen
