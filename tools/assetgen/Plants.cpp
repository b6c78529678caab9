#include "Plants.h"

#include <cmath>

#include "Flora.h"
#include "Noise.h"

namespace assetgen {
namespace {

constexpr int kSize = 256;

// A single leaf filling the picture from bottom to top, veins included.
Image Leaf(Rgb base, Rgb tip, float width, float veinCount, std::uint32_t seed) {
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float t = 1.0f - static_cast<float>(y) / kSize;  // 0 at the stalk
            const float u = (static_cast<float>(x) / kSize - 0.5f) * 2.0f;
            const float half = width * std::pow(std::sin(3.14159f * std::pow(t, 0.75f)), 0.8f);
            const float inside = SmoothStep(-0.02f, 0.02f, half - std::fabs(u));
            if (inside <= 0.0f) continue;
            const float midrib = 1.0f - SmoothStep(0.0f, 0.03f, std::fabs(u));
            const float vein = SmoothStep(0.8f, 0.97f, std::sin((t * veinCount - std::fabs(u) * 2.5f) * 6.28318f));
            const float tone = 0.8f + 0.3f * Fbm(u * 4.0f, t * 8.0f, 3, seed);
            const float edge = SmoothStep(0.0f, 0.15f, half - std::fabs(u));
            Rgb c = Mix(base, tip, t) * (tone * (0.75f + 0.25f * edge));
            c = Mix(c, tip * 1.25f, std::fmax(midrib * 0.6f, vein * 0.25f));
            img.At(x, y) = c * inside;
        }
    return img;
}

// A fan of rayed tissue, the shape of a ginkgo leaf or a fancy tail fin.
Image Fan(Rgb base, Rgb edge, Rgb mark, float marks, std::uint32_t seed) {
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x) / kSize - 0.5f, dy = 1.0f - static_cast<float>(y) / kSize;
            const float r = std::hypot(dx, dy), a = std::atan2(dx, dy);
            const float outline = 0.84f + 0.05f * std::sin(a * 9.0f) - 0.08f * Fbm1(a * 4.0f, 2, seed);
            const float inside = SmoothStep(-0.01f, 0.01f, outline - r) * SmoothStep(0.9f, 1.02f, 1.58f - std::fabs(a));
            if (inside <= 0.0f) continue;
            const float rays = 0.75f + 0.25f * std::fabs(std::sin(a * 22.0f));
            const float blot = SmoothStep(0.5f, 0.6f, Fbm(dx * marks, dy * marks, 4, seed + 1u));
            Rgb c = Mix(base, edge, SmoothStep(0.3f, 0.95f, r / outline)) * rays;
            img.At(x, y) = Mix(c, mark, blot * 0.85f) * inside;
        }
    return img;
}

// Plants painted as a small scene on black.
Image Tuft(int kind, std::uint32_t seed) {
    Scene s(kSize, kSize, seed);
    s.KeepWater();
    const LeafLook green{Hex(0x1f4a14), Hex(0x8ad04a), 5.0f, 0.0f, seed};
    switch (kind) {
    case 0:
        PaintGrassClump(s, 128.0f, 250.0f, 40.0f, 240.0f, 26, green);
        break;
    case 1:
        PaintStemPlants(s, 128.0f, 252.0f, 40.0f, 240.0f, 5, LeafLook{Hex(0x2a5a1a), Hex(0xd04a2a), 7.0f, 0.0f, seed});
        break;
    default:
        PaintRosette(s, 128.0f, 250.0f, 230.0f, 11, LeafLook{Hex(0x1a4a1a), Hex(0x6ac04a), 14.0f, 0.0f, seed});
        break;
    }
    return s.img;
}

// A repeating surface covered all over (moss, duckweed, reeds).
Image Cover(Rgb dark, Rgb light, float scaleX, float scaleY, std::uint32_t seed) {
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            const float n = TiledFbm(u * scaleX, v * scaleY, static_cast<int>(scaleX), 5, seed);
            const float fleck = TiledNoise(u * 64.0f, v * 64.0f, 64, seed + 1u);
            img.At(x, y) = Mix(dark, light, SmoothStep(0.3f, 0.75f, n)) * (0.8f + 0.35f * fleck);
        }
    return img;
}

}  // namespace

Image PaintPlantTexture(int n) {
    const std::uint32_t seed = 3000u + static_cast<std::uint32_t>(n) * 17u;
    switch (n) {
    case 0: return Tuft(0, seed);
    case 1: return Leaf(Hex(0x1a4a12), Hex(0x7ac83a), 0.42f, 7.0f, seed);
    case 2: return Leaf(Hex(0x2a5a1a), Hex(0xa8e060), 0.9f, 5.0f, seed);
    case 3: return Leaf(Hex(0x5a1a10), Hex(0xe0502a), 0.35f, 8.0f, seed);
    case 4: return Tuft(1, seed);
    case 5: return Fan(Hex(0x2a6a2a), Hex(0x6ab04a), Hex(0x1a4a1a), 3.0f, seed);
    case 6: return Cover(Hex(0x14300c), Hex(0x6aa83a), 8.0f, 8.0f, seed);
    case 7: return Cover(Hex(0x3a4a1a), Hex(0xb0c070), 16.0f, 16.0f, seed);
    case 8: return Leaf(Hex(0xc05a8a), Hex(0xfff0f8), 0.5f, 3.0f, seed);
    case 9: return Fan(Hex(0xf08a20), Hex(0xfff0d0), Hex(0xd03010), 4.0f, seed);
    case 10: return Fan(Hex(0xffffff), Hex(0xf8e0d8), Hex(0xd0201a), 5.0f, seed);
    case 11: return Fan(Hex(0x1a1a1a), Hex(0x5a5a5a), Hex(0xe07a1a), 3.0f, seed);
    case 12: return Fan(Hex(0xe8b020), Hex(0xfff4b0), Hex(0xf06a10), 6.0f, seed);
    case 13: return Fan(Hex(0x4a6ab0), Hex(0xe0e8f8), Hex(0x101010), 5.0f, seed);
    case 14: return Fan(Hex(0xf0f0f0), Hex(0xffffff), Hex(0xe02010), 2.0f, seed);
    case 15: return Fan(Hex(0xd04a10), Hex(0xf8c080), Hex(0x1a1a1a), 7.0f, seed);
    case 16: return Fan(Hex(0x6a3a8a), Hex(0xf0d0ff), Hex(0xf0f0f0), 4.0f, seed);
    default: return Tuft(2, seed);
    }
}

}  // namespace assetgen
