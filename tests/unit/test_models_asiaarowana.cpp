// CFishAsiaArowana: construction, its fills, its two variants' meshes.
#include <cmath>

#include "models/FishAsiaArowana.h"
#include "models/FishAsiaArowanaMesh.h"
#include "models_test_util.h"

namespace {

// Every test starts from the fish built by PlacedFish with the argument 11.
CFishAsiaArowana MakeFish() { return PlacedFish<CFishAsiaArowana>(11); }

TEST(ModelAsiaArowana, ConstructsWithItsDrawsAndSlots) {
    // The six numbers are peeked before construction, so the constructor's draws can be matched
    // against them.
    const std::vector<int> n = PeekRandom(12, 6);
    CFishAsiaArowana fish;
    EXPECT_EQ(fish.m_nSize, 4);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_EQ(fish.m_bFinFlag, 1);
    ExpectFiveDrawStart(fish, n);
    ExpectSlots(fish, {{0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                  {3, 0.6283185f, 0.005f, 0.3926991f},
                       {4, 0.0981748f, 0.005f, 0.3926991f}, {5, 0, 0, 0},
                       {6, 0.1308997f, 0.03f, 0.3926991f}, {7, 0, 0, 0},
                       {8, 1.5707963f, 0.02f, 0.5235987f}, {9, 0.7853981f, 0.01f, 0.5235987f},
                       {10, 0.3141592f, 0.02f, 0.7853981f}});

    // The wander reset raises the dorsal edge's amplitude and sets slot 4.
    fish.SetWaveParams(0.2f, 0.2f, 0.2f, false);
    // At speed 0.2 the dorsal edge's amp rises from 0.005 to 0.0225. Slot 4 gets amp 0.03 but
    // keeps its birth freq.
    EXPECT_FLOAT_EQ(fish.m_wave[3].amp, 0.0225f);
    EXPECT_FLOAT_EQ(fish.m_wave[4].amp, 0.03f);
    EXPECT_FLOAT_EQ(fish.m_wave[4].freq, 0.0981748f);
    EXPECT_FLOAT_EQ(fish.m_wave[6].amp, 0.03f) << "slot 6 keeps its values";
}

TEST(ModelAsiaArowana, WavesOfOneFrame) {
    CFishAsiaArowana fish = MakeFish();
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 0;
    fish.m_wave[0].tick = 0;
    // Peeking two numbers here lets the next rand after Animate show how many numbers Animate
    // consumed.
    const std::vector<int> n = PeekRandom(21, 2);
    CFishAsiaArowana::Waves w{};
    fish.Animate(w);
    EXPECT_EQ(plat::rand(), n[1]) << "the jaw flap drew one number";
    EXPECT_NEAR(w.lowerJaw[0], 0.06f, 1e-6) << "the front column opens by 4 x 0.003 x 5";
    EXPECT_NEAR(w.upperJaw[0], 0.06f, 1e-6);
    // Columns 3 and 4 stay at zero while column 0 opens, so only the front of each jaw moves.
    for (int c : {3, 4}) {
        EXPECT_EQ(w.lowerJaw[c], 0.0f) << "jaw column " << c << " stays closed";
        EXPECT_EQ(w.upperJaw[c], 0.0f) << "jaw column " << c << " stays closed";
    }
    for (int i = 0; i < 9; ++i) {
        // Columns 0 to 2 stay still. Column 4 gives 1 x 0.014285714 x sin(4 x 0.2617994) x 4,
        // about 0.0495.
        const float expected = i < 3 ? 0.0f : (i - 3) * 0.014285714f * std::sin(i * 0.2617994f) * 4;
        EXPECT_NEAR(w.sway[i], expected, 1e-6) << "sway " << i;
    }
    // The root column of each fin is zero, since the fill grows with the column index.
    EXPECT_EQ(w.pectoral[0], 0.0f);
    EXPECT_EQ(w.pelvic[0], 0.0f);
    // Column 5 gives 5 x 0.01 x sin(0.490874) x 4, about 0.0943.
    EXPECT_NEAR(w.pectoral[5], 5 * 0.01f * std::sin(5 * 0.0981748f) * 4, 1e-6);
}

TEST(ModelAsiaArowana, MeshPartsOfEachVariant) {
    CFishAsiaArowana fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    // 374 = 144 + 40 + 40 + 18 + 24 + 20 + 14 + 18 + 40 + 16, the ten parts below.
    EXPECT_EQ(sink.vertices.size(), 374u);
    ExpectPartSpans(sink.vertices,
                    {{"body", 144, {-0.343f, -0.054f, -0.094f}, {0.359f, 0.054f, 0.145f}},
                     {"upper jaw", 40, {-0.454f, -0.051f, -0.007f}, {-0.341f, 0.051f, 0.109f}},
                     {"lower jaw", 40, {-0.4585f, -0.051f, -0.050f}, {-0.341f, 0.051f, 0.082f}},
                     {"dorsal fin", 18, {0.182f, -0.002f, 0.058f}, {0.381f, 0, 0.164f}},
                     {"side fins", 24, {-0.258f, -0.199f, -0.124f}, {-0.097f, 0.199f, -0.035f}},
                     {"belly fins", 20, {-0.050f, -0.027f, -0.164f}, {0.014f, 0.027f, -0.072f}},
                     {"anal fin", 14, {0.096f, 0, -0.162f}, {0.352f, 0.003f, -0.016f}},
                     {"tail fin, root 0.01 forward", 18, {0.308f, -0.003f, -0.065f}, {0.499f, 0, 0.089f}},
                     {"eyes", 40, {-0.398f, -0.060f, 0.039f}, {-0.356f, 0.060f, 0.081f}},
                     {"barbels", 16, {-0.5f, -0.022f, 0.063f}, {-0.44f, 0.022f, 0.067f}}},
                    1.0f, "variant 0");
    ExpectInSkinLayout(sink.vertices, FishAsiaArowanaSkin::kAll, "variant 0");

    // The fish is stilled again before the second Draw, so variant 3 starts from the same state as
    // variant 0.
    StillFish(fish, 1);
    RecordingSink sink3;
    fish.Draw(3);
    // 360 is 374 less the anal fin's 14 vertices.
    ASSERT_EQ(sink3.vertices.size(), 360u) << "no anal fin";
    // With no anal fin, the tail's 18 vertices start at 144 + 40 + 40 + 18 + 24 + 20 = 286.
    const std::vector<RecordingSink::Emitted> tail(sink3.vertices.begin() + 286, sink3.vertices.begin() + 304);
    // This tail reaches x 0.549 and a wider z span than variant 0's tail, which stops at 0.499.
    ExpectPartSpans(tail, {{"variant 3 tail", 18, {0.308f, -0.003f, -0.0975f}, {0.549f, 0, 0.1335f}}}, 1.0f,
                    "variant 3");
}

}  // namespace
