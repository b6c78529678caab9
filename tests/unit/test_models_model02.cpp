// CFishModel02: construction, its fills and its mesh.
#include <cmath>

#include "models/FishModel02.h"
#include "models/FishModel02Mesh.h"
#include "models_test_util.h"

namespace {

// Each test builds a fresh fish, so no wave state is shared.
CFishModel02 MakeFish() { return PlacedFish<CFishModel02>(8); }

TEST(ModelModel02, ConstructsWithItsDrawsAndSlots) {
    // n holds the first six numbers for seed 10, and ExpectFiveDrawStart checks the new fish
    // against them.
    const std::vector<int> n = PeekRandom(10, 6);
    CFishModel02 fish;
    EXPECT_EQ(fish.m_nSize, 4);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_EQ(fish.m_bFinFlag, 1) << "the mouth starts closed";
    ExpectFiveDrawStart(fish, n);
    // Rows are slot, freq, amp and step. Slots 5 and 7 start with the same values.
    ExpectSlots(fish, {{0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                  {3, 0.1963495f, 0.005f, 0.5235987f},
                       {4, 0, 0, 0},                       {5, 0.1963495f, 0.03f, 0.7853981f},
                       {7, 0.1963495f, 0.03f, 0.7853981f}, {9, 0.1963495f, 0.01f, 0.5235987f},
                       {10, 0.3141592f, 0.02f, 0.7853981f}});

    // The wander reset of the AngelS copy: slot 5 becomes pi/16, 0.01, pi/6.
    fish.SetWaveParams(0.1f, 0.1f, 0.1f, true);
    EXPECT_FLOAT_EQ(fish.m_wave[5].amp, 0.01f);
    EXPECT_FLOAT_EQ(fish.m_wave[5].step, 0.52359873f);
    // Slot 3's freq moves to 0.6283185 with the same reset.
    EXPECT_FLOAT_EQ(fish.m_wave[3].freq, 0.6283185f);
}

// The mouth flag is cleared and slot 1's tick is zeroed, so this Animate opens the mouth.
TEST(ModelModel02, OpenMouthAndStillFront) {
    CFishModel02 fish = MakeFish();
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 0;
    CFishModel02::Waves w{};
    fish.Animate(w);
    EXPECT_NEAR(w.lowerJaw[0], 0.084f, 1e-6);
    EXPECT_NEAR(w.upperJaw[0], 0.06f, 1e-6);
    EXPECT_EQ(w.upperJaw[4], 0.0f) << "the upper jaw stays joined to the body";
    // The upper jaw's rear column stays at 0, but the lower jaw's rear column still moves 4 x
    // 0.003 x 3 = 0.036.
    EXPECT_NEAR(w.lowerJaw[4], 4 * 0.003f * 3, 1e-6) << "the lower jaw's rear column moves";
    // Sway values 0 to 7 stay at 0 while value 9 moves.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.sway[i], 0.0f) << "sway " << i;
    EXPECT_NE(w.sway[9], 0.0f);
}

TEST(ModelModel02, DorsalWaveSlotRunsTwicePerFrame) {
    CFishModel02 fish = MakeFish();
    // slot refers to the fish's own wave slot, so the values written here drive Animate.
    WaveOsc& slot = fish.m_wave[3];
    // The fields are phase 0, tick 0, freq 0.1963495, amp 0.005 and step 0.5.
    slot = WaveOsc{0.0f, 0, 0.1963495f, 0.005f, 0.5f};
    struct Row {
        int frame;
        float dorsalPhase, rearPhase;
    };
    // Both fins read phase 0 up to frame 3 and 0.5 from frame 4. By frame 7 the rear fin reads 1.0
    // while the dorsal still reads 0.5.
    const Row rows[] = {{1, 0, 0}, {3, 0, 0}, {4, 0.5f, 0.5f}, {6, 0.5f, 0.5f}, {7, 0.5f, 1.0f}};
    int frame = 0;
    for (const Row& r : rows) {
        CFishModel02::Waves w{};
        // The frame counter carries over from row to row, so the rows must be in rising frame
        // order. w keeps only the last frame's waves.
        while (frame < r.frame) {
            w = CFishModel02::Waves{};
            fish.Animate(w);
            ++frame;
        }
        EXPECT_NEAR(w.dorsal[1], std::sin(0.1963495f + r.dorsalPhase) * 4 * 0.005f, 1e-6) << "frame " << r.frame;
        // At frame 7 the rear fin's value 1 is sin(0.1963 + 1.0) x 0.02, about 0.0186.
        EXPECT_NEAR(w.rearDorsal[1], std::sin(0.1963495f + r.rearPhase) * 4 * 0.005f, 1e-6) << "frame " << r.frame;
    }
}

TEST(ModelModel02, MeshPartsFillTheirBoxes) {
    CFishModel02 fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    // The ten part counts listed below total 424.
    EXPECT_EQ(sink.vertices.size(), 424u);
    ExpectPartSpans(sink.vertices,
                    {{"body", 160, {-0.4621f, -0.0712f, -0.1256f}, {0.3330f, 0.0712f, 0.1074f}},
                     {"upper jaw", 40, {-0.4855f, -0.0359f, -0.0639f}, {-0.4559f, 0.0359f, -0.0265f}},
                     {"lower jaw", 40, {-0.5f, -0.0338f, -0.0849f}, {-0.4574f, 0.0338f, -0.0541f}},
                     {"dorsal fin", 22, {-0.1792f, -0.0036f, 0.0965f}, {0.0127f, 0, 0.2211f}},
                     {"rear dorsal fin", 12, {0.026f, -0.0039f, 0.0117f}, {0.2465f, -0.0003f, 0.1121f}},
                     {"side fins", 40, {-0.2394f, -0.1357f, -0.0689f}, {-0.1237f, 0.1357f, 0.0275f}},
                     {"belly fins", 28, {-0.2009f, -0.0693f, -0.2210f}, {-0.1048f, 0.0693f, -0.1078f}},
                     {"fin under the rear body", 12, {0.074f, 0.0003f, -0.1855f}, {0.2455f, 0.003f, -0.0821f}},
                     {"tail fin", 30, {0.2949f, -0.0037f, -0.1383f}, {0.4997f, -0.0003f, 0.0647f}},
                     {"eyes", 40, {-0.4447f, -0.0362f, -0.0403f}, {-0.4203f, 0.0362f, -0.0159f}}},
                    1.0f, "CFishModel02");
    // Every emitted vertex's skin coordinate must fall inside the Model02 skin layout.
    ExpectInSkinLayout(sink.vertices, FishModel02Skin::kAll, "CFishModel02");
}

}  // namespace
