// CFishAmago: construction, hull, fills, its five variants' meshes.
#include <cmath>

#include "models/FishAmago.h"
#include "models/FishAmagoMesh.h"
#include "models_test_util.h"

namespace {

// Every test starts from the same fish, built by PlacedFish with the argument 13. Tests that
// change one field can then compare against a known starting point.
CFishAmago MakeFish() { return PlacedFish<CFishAmago>(13); }

TEST(ModelAmago, ConstructsWithItsDrawsSlotsAndHull) {
    // The six numbers are peeked before the fish exists, so ExpectFiveDrawStart can match what the
    // constructor drew against them. No other draw may come between this line and the constructor.
    const std::vector<int> n = PeekRandom(14, 6);
    CFishAmago fish;
    EXPECT_EQ(fish.m_nSize, 4);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.2f);
    EXPECT_EQ(fish.m_bFinFlag, 1) << "the mouth starts closed";
    ExpectFiveDrawStart(fish, n);
    EXPECT_FLOAT_EQ(fish.m_fWobbleLimit, 0.008f);
    EXPECT_FLOAT_EQ(fish.m_fWobbleStep, 0.002f);
    // Each row is slot, freq, amp, step. Slots 6 and 8 are not listed, so this test checks nothing
    // about them.
    ExpectSlots(fish, {{0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                    {3, 0.19634953f, 0.01f, 0.52359873f},
                       {4, 0, 0, 0},                         {5, 0.19634953f, 0.01f, 0.52359873f},
                       {7, 0.19634953f, 0.03f, 0.52359873f}, {9, 0.19634953f, 0.01f, 0.52359873f},
                       {10, 0.31415924f, 0.02f, 0.7853981f}});

    // SetBounds derives the hull from these bounds: a length of 1, with width and height as
    // fractions of it.
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    EXPECT_FLOAT_EQ(fish.m_fHullLength, 1.0f);
    EXPECT_FLOAT_EQ(fish.m_fHullWidth, 0.34605f);
    EXPECT_FLOAT_EQ(fish.m_fHullHeight, 0.2778f);
    // The tight box is plus and minus half of each hull measure, in the order length, height,
    // width: 0.5 from 1, 0.1389 from 0.2778, and 0.173025 from 0.34605.
    const float box[6] = {0.5f, -0.5f, 0.1389f, -0.1389f, 0.173025f, -0.173025f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(fish.m_boxTight[i], box[i]) << "box " << i;
    EXPECT_FLOAT_EQ(fish.m_ptHead[2], -0.0117898f);
    EXPECT_FLOAT_EQ(fish.m_ptTop[0], -0.0763215f);
}

TEST(ModelAmago, WavesOfOneFrame) {
    CFishAmago fish = MakeFish();
    // Flag 1 is the closed mouth, so 0 makes the jaw fills below non-zero.
    fish.m_bFinFlag = 0;
    fish.m_wave[0].tick = 0;
    // Only the tail expectation adds this 0.4 to its sine. The swing expectation uses no phase.
    fish.m_wave[10].phase = 0.4f;
    CFishAmago::Waves w{};
    fish.Animate(w);
    // Jaw column k opens by k x 0.003, with no size factor: column 3 gives 0.009.
    const float jaw[4] = {0, 0.003f, 0.006f, 0.009f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(w.jawLift[i], jaw[i], 1e-7) << "jaw " << i;
        EXPECT_NEAR(w.jawDrop[i], jaw[i], 1e-7) << "jaw " << i;
    }
    for (int i = 0; i < 15; ++i) {
        // Segments 0 to 4 stay at zero. Segment 7, for example, swings by 2 x 0.01 x sin(7 x
        // 0.26179937), about 0.0193.
        const float expected = i < 5 ? 0.0f : (i - 5) * 0.01f * std::sin(i * 0.26179937f);
        EXPECT_NEAR(w.swing[i], expected, 1e-7) << "swing " << i << ": still to segment 5, no size factor";
    }
    // This is column 3 of the tail, using slot 10's freq 0.31415924 and amp 0.02 plus the phase
    // set above.
    EXPECT_NEAR(w.tailWave[3], std::sin(3 * 0.31415924f + 0.4f) * 0.02f, 1e-7);

    // The mouth flips once every 52 frames.
    CFishAmago mouth = MakeFish();
    // Tick 0 makes the frame count to the first flip exact. The cap of 100 ends the loop if the
    // flag never flips.
    mouth.m_wave[1].tick = 0;
    int frames = 0;
    while (mouth.m_bFinFlag && frames < 100) {
        CFishAmago::Waves f{};
        mouth.Animate(f);
        ++frames;
    }
    EXPECT_EQ(frames, 52);
}

TEST(ModelAmago, MeshPartsOfTheStandardFish) {
    CFishAmago fish = MakeFish();
    StillFish(fish, 1);
    // The sink is not passed to Draw. It only has to be alive while Draw runs, which is why each
    // sink is declared just before its Draw.
    RecordingSink sink;
    fish.Draw(0);
    // 818 is the sum of the thirteen parts below: 448 + 96 + 32 + 28 + 18 + 24 + 32 + 28 + 40 +
    // 72.
    EXPECT_EQ(sink.vertices.size(), 818u);
    // Parts are listed in the order Draw emits them, each with its vertex count and the low and
    // high corners it must span.
    ExpectPartSpans(sink.vertices,
                    {{"body", 448, {-0.4579f, -0.0677f, -0.0877f}, {0.3678f, 0.0677f, 0.0976f}},
                     {"snout", 96, {-0.5f, -0.0456f, -0.0541f}, {-0.4297f, 0.0456f, 0.0338f}},
                     {"lower jaw", 32, {-0.4987f, -0.0358f, -0.0649f}, {-0.4223f, 0.0358f, -0.0187f}},
                     {"dorsal fin", 28, {-0.1083f, -0.0037f, 0.0801f}, {0.0961f, -0.0003f, 0.1834f}},
                     {"small fin before the tail", 18, {0.1775f, -0.0017f, 0.05f}, {0.2604f, -0.0003f, 0.0827f}},
                     {"left side fin", 12, {-0.3268f, -0.1642f, -0.0927f}, {-0.2057f, -0.0196f, -0.0214f}},
                     {"right side fin", 12, {-0.3268f, 0.0196f, -0.0927f}, {-0.2057f, 0.1642f, -0.0214f}},
                     {"left belly fin", 16, {-0.0439f, -0.0611f, -0.1834f}, {0.0481f, -0.0188f, -0.0714f}},
                     {"right belly fin", 16, {-0.0439f, 0.0188f, -0.1834f}, {0.0481f, 0.0611f, -0.0714f}},
                     {"anal fin", 28, {0.1151f, 0.0003f, -0.1139f}, {0.2586f, 0.0027f, -0.0297f}},
                     {"tail fin", 40, {0.3038f, -0.0039f, -0.1114f}, {0.5f, -0.0003f, 0.1357f}},
                     {"left eye", 36, {-0.4481f, -0.0513f, -0.0253f}, {-0.4006f, -0.0244f, 0.0235f}},
                     {"right eye", 36, {-0.4481f, 0.0244f, -0.0253f}, {-0.4006f, 0.0513f, 0.0235f}}},
                    1.0f, "variant 0");
    // Every emitted vertex must also fall inside the FishAmagoSkin::kAll layout.
    ExpectInSkinLayout(sink.vertices, FishAmagoSkin::kAll, "variant 0");
}

TEST(ModelAmago, VariantsLeaveOutTheirFins) {
    struct Row {
        int variant;
        std::size_t vertices;
    };
    // 818 in all: dorsal 28 (10 with five columns), small fin 18, side fins
    // 24, belly fins 32, eyes 72.
    for (const Row& r : {Row{0, 818}, Row{3, 818}, Row{5, 800}, Row{6, 696}, Row{7, 726}, Row{8, 800}}) {
        CFishAmago fish = MakeFish();
        StillFish(fish, 4);
        RecordingSink sink;
        fish.Draw(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << "variant " << r.variant;
    }
}

TEST(ModelAmago, OpenMouthLiftsTheSnoutTip) {
    CFishAmago fish = MakeFish();
    StillFish(fish, 4);
    RecordingSink closed;
    fish.Draw(0);
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    // Slot 1's amplitude is set after StillFish so that it drives the jaw in this Draw.
    fish.m_wave[1].amp = 0.003f;
    RecordingSink open;
    fish.Draw(0);
    // The snout's first strip follows the body; its column 3 is the tip.
    const std::size_t base = 448, tip = base + 6, chin = 448 + 96 + 6;
    EXPECT_NEAR(open.vertices[base].pos[2] - closed.vertices[base].pos[2], 0.0f, 1e-6) << "the joint stays";
    // 0.036 is four times the 0.009 that the one-frame jaw fill gives column 3.
    EXPECT_NEAR(open.vertices[tip].pos[2] - closed.vertices[tip].pos[2], 0.036f, 1e-5);
    EXPECT_NEAR(open.vertices[chin].pos[2] - closed.vertices[chin].pos[2], -0.036f, 1e-5);
}

}  // namespace
