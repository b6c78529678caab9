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

// The goldfish's ornaments (pictures 9 to 16, seen on nothing else) are
// laid on in rings: the picture's centre on the near pole, its rim on the
// far one. Each is a function of the offset from the centre.
template <class Shade>
Image Ornament(Shade shade) {
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.At(x, y) = shade(static_cast<float>(x) / kSize - 0.5f, static_cast<float>(y) / kSize - 0.5f);
    return img;
}

// A thin fluid-filled sac: pale and tinted, faintly veined, with a bright
// sheen near the pole.
Image Sac(Rgb tint, std::uint32_t seed) {
    return Ornament([&](float dx, float dy) {
        const float r = std::hypot(dx, dy);
        const float vein = SmoothStep(0.9f, 0.99f, std::sin(Fbm(dx * 5.0f, dy * 5.0f, 3, seed) * 40.0f));
        Rgb c = Mix(Hex(0xfffaf4), tint, 0.3f + 0.45f * SmoothStep(0.1f, 0.5f, r));
        c = Mix(c, tint * 0.6f, 0.4f * vein);
        const float sheen = 1.0f - SmoothStep(0.02f, 0.12f, std::hypot(dx + 0.07f, dy + 0.07f));
        return Mix(c, Hex(0xffffff), 0.85f * sheen);
    });
}

// A growth of close round warts, each lit from above left, darker in the
// creases between them.
Image Warts(Rgb dark, Rgb light, float across, std::uint32_t seed) {
    return Ornament([&](float dx, float dy) {
        const float u = (dx + 0.5f) * across, v = (dy + 0.5f) * across;
        float nearest = 9.0f, lit = 0.0f;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const int cx = static_cast<int>(std::floor(u)) + i, cy = static_cast<int>(std::floor(v)) + j;
                const float px = cx + 0.2f + 0.6f * HashUnit(cx, cy, seed);
                const float py = cy + 0.2f + 0.6f * HashUnit(cx, cy, seed + 7u);
                const float d = std::hypot(u - px, v - py);
                if (d < nearest) nearest = d, lit = ((px - u) + (py - v)) / std::max(d, 1e-3f);
            }
        const float height = 1.0f - SmoothStep(0.2f, 0.75f, nearest);
        const Rgb c = Mix(dark, light, height) * (0.85f + 0.25f * lit * height);
        return c * (0.9f + 0.2f * Fbm(u, v, 2, seed + 3u));
    });
}

// A glossy globe: smooth colour deepening toward the far pole, the
// reflection of a bright window near the near one.
Image Globe(Rgb base, Rgb deep, std::uint32_t seed) {
    return Ornament([&](float dx, float dy) {
        const float r = std::hypot(dx, dy);
        Rgb c = Mix(base, deep, SmoothStep(0.15f, 0.5f, r)) * (0.95f + 0.1f * Fbm(dx * 8.0f, dy * 8.0f, 2, seed));
        const float window = (1.0f - SmoothStep(0.04f, 0.07f, std::fabs(dx + 0.06f))) *
                             (1.0f - SmoothStep(0.05f, 0.09f, std::fabs(dy + 0.05f)));
        return Mix(c, Hex(0xffffff), 0.8f * window);
    });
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
    case 9: return Sac(Hex(0xf0c070), seed);                                    // bubble sacs
    case 10: return Warts(Hex(0xa02810), Hex(0xf87040), 14.0f, seed);          // a fleshy hump, a pompom
    case 11: return Globe(Hex(0xf8c050), Hex(0xc06010), seed);                 // upturned eyes
    case 12: return Warts(Hex(0xc04010), Hex(0xffa050), 22.0f, seed);          // pompoms
    case 13: return Warts(Hex(0xb05060), Hex(0xffc0c8), 16.0f, seed);          // a rose hood
    case 14: return Warts(Hex(0x900808), Hex(0xf84020), 18.0f, seed);          // a red hood
    case 15: return Globe(Hex(0xfff0dc), Hex(0xf08a40), seed);                // a smooth shoulder hump
    case 16: return Warts(Hex(0x203860), Hex(0x90b0e0), 16.0f, seed);          // a blue hood
    default: return Tuft(2, seed);
    }
}

}  // namespace assetgen
