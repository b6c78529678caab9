// CFishModel03: its wave slots and fills, the mouth, and the parts of its
// mesh with the extents they must fill.
#include <cmath>

#include "models/FishModel03.h"
#include "models_test_util.h"

namespace {

// Each test builds a fresh fish, so slot values and ticks are as constructed.
CFishModel03 MakeFish() { return PlacedFish<CFishModel03>(7); }

TEST(ModelModel03, SlotsAtBirthAndAfterAWanderEvent) {
    CFishModel03 fish = MakeFish();
    struct Slot {
        int slot;
        float freq, amp, step;
    };
    // Slots 6 and 8 are all zero at birth, and slots 3 and 4 start the same.
    const Slot birth[] = {{0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0, 0.003f, 0},
                          {2, 0, 0.003f, 0},                  {3, 0.6283185f, 0.005f, 0.3926991f},
                          {4, 0.6283185f, 0.005f, 0.3926991f}, {5, 0.1308997f, 0.04f, 0.3926991f},
                          {6, 0, 0, 0},                       {7, 0.1570796f, 0.01f, 0.3926991f},
                          {8, 0, 0, 0},                       {9, 0.7853981f, 0.008f, 0.5235987f},
                          {10, 0.7853981f, 0.05f, 0.1308997f}};
    for (const Slot& s : birth) {
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].freq, s.freq) << "slot " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].amp, s.amp) << "slot " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].step, s.step) << "slot " << s.slot;
    }
    // The reset keeps slot 5's freq but gives it amp 0.03. Slot 3's amp becomes 0.0225 and slot 4
    // is left alone.
    fish.SetWaveParams(0.3f, 0.3f, 0.3f, true);
    EXPECT_FLOAT_EQ(fish.m_wave[5].freq, 0.1308997f);
    EXPECT_FLOAT_EQ(fish.m_wave[5].amp, 0.02f * 1.5f);
    EXPECT_FLOAT_EQ(fish.m_wave[3].amp, 0.015f * 1.5f);
    EXPECT_FLOAT_EQ(fish.m_wave[4].amp, 0.005f) << "slot 4 keeps its values";
}

TEST(ModelModel03, WavesOfOneFrame) {
    CFishModel03 fish = MakeFish();
    // Zeroing the ticks of slots 0, 1 and 7 makes each of them act on this one Animate call.
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    fish.m_wave[0].tick = 0;
    fish.m_wave[7].tick = 0;
    CFishModel03::Waves w{};
    fish.Animate(w);
    // Both jaws change by 0.003 x 4 = 0.012 per column and stop at column 3. The drop runs 0.084,
    // 0.072, 0.06 and the lift 0.06, 0.048, 0.036.
    const float drop[5] = {0.021f * 4, 0.018f * 4, 0.015f * 4, 0, 0};
    const float lift[5] = {0.015f * 4, 0.012f * 4, 0.009f * 4, 0, 0};
    for (int j = 0; j < 5; ++j) {
        EXPECT_NEAR(w.drop[j], drop[j], 1e-6) << "drop " << j;
        EXPECT_NEAR(w.lift[j], lift[j], 1e-6) << "lift " << j;
    }
    for (int i = 0; i < 9; ++i) {
        // From column 4 the ramp grows by 1/70 per column. Column 6 is 3/70 x sin(1.5708) x 4,
        // about 0.171.
        const float expected = i < 4 ? 0.0f : (i - 3) / 70.0f * std::sin(i * 0.2617994f) * 4;
        EXPECT_NEAR(w.ramp[i], expected, 1e-6) << "ramp " << i << ": still up to column 3";
    }
    for (int i = 0; i < 8; ++i) {
        // The pelvic factor is i x 0.005, so value 0 is always 0.
        EXPECT_NEAR(w.pelvic[i], i * 0.005f * std::sin(i * 0.1570796f) * 4, 1e-6) << "pelvic " << i;
    }
    EXPECT_NEAR(fish.m_wave[7].amp, 7 * 0.005f, 1e-7) << "the pelvic ramp leaves its last factor";
}

TEST(ModelModel03, MouthTimerFlipsAfterItsDrawnLimit) {
    struct Row {
        int tick;  // slot 1's tick before the call
        int limit;
        bool flips;
    };
    // A row flips only when the tick is past the limit: 16 against 15 flips, but 15 against 15
    // does not. The limits 15 and 24 are the two ends of the draw's range, first number % 10 + 15.
    const Row rows[] = {{16, 15, true}, {15, 15, false}, {25, 24, true}, {24, 24, false}};
    for (const Row& r : rows) {
        CFishModel03 fish = MakeFish();
        // A seed whose first number, the timer's draw, gives the wanted limit.
        unsigned seed = 1;
        while (PeekRandom(seed, 1)[0] % 10 + 15 != r.limit) ++seed;
        fish.m_wave[1].tick = r.tick;
        // Seeding straight before Animate makes the timer's draw the seed's first number, the one
        // the search matched.
        plat::srand(seed);
        // The mouth starts closed, so a flip shows as m_bFinFlag turning 0.
        fish.m_bFinFlag = 1;
        CFishModel03::Waves w{};
        fish.Animate(w);
        EXPECT_EQ(fish.m_bFinFlag == 0, r.flips) << "tick " << r.tick << " limit " << r.limit;
        // On a flip the tick restarts at 0; otherwise it moves on by one.
        EXPECT_EQ(fish.m_wave[1].tick, r.flips ? 0 : r.tick + 1);
    }
}

// At the kWallMinX wall, with the bend tick at 0, one Animate puts all nine segments and the yaw
// at the 190 target. There is no gradual turn from 10.
TEST(ModelModel03, SideWallTurnsTheWholeBodyAtOnce) {
    CFishModel03 fish = MakeFish();
    fish.m_fYaw = 10;
    fish.m_fYawTarget = 190;
    fish.m_nWall = CFishBase::kWallMinX;
    fish.m_nBendTick = 0;
    CFishModel03::Waves w{};
    fish.Animate(w);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.bend[i], 190.0f) << "segment " << i;
    EXPECT_EQ(fish.m_fYaw, 190.0f);
}

TEST(ModelModel03, MeshPartsFillTheirExtents) {
    CFishModel03 fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    // The counts total 144 + 40 + 40 + 10 + 16 + 44 + 32 + 20 + 26 + 40 = 412.
    EXPECT_EQ(sink.vertices.size(), 412u);
    ExpectPartSpans(sink.vertices,
                    {{"body", 144, {-0.377f, -0.088f, -0.123f}, {0.390f, 0.088f, 0.163f}},
                     {"upper jaw", 40, {-0.494f, -0.073f, -0.017f}, {-0.377f, 0.073f, 0.094f}},
                     {"lower jaw", 40, {-0.500f, -0.073f, -0.068f}, {-0.377f, 0.073f, 0.018f}},
                     {"front dorsal fin", 10, {-0.176f, 0, 0.155f}, {0.020f, 0, 0.199f}},
                     {"rear dorsal fin", 16, {0.016f, 0, 0.097f}, {0.239f, 0, 0.203f}},
                     {"pectoral fins", 44, {-0.248f, -0.139f, -0.052f}, {-0.113f, 0.139f, 0.045f}},
                     {"pelvic fins", 32, {-0.229f, -0.062f, -0.204f}, {-0.143f, 0.062f, -0.099f}},
                     {"anal fin", 20, {0.071f, 0, -0.133f}, {0.251f, 0, -0.048f}},
                     {"tail fin", 26, {0.315f, 0, -0.089f}, {0.500f, 0, 0.164f}},
                     {"eyes", 40, {-0.423f, -0.066f, 0.026f}, {-0.379f, 0.066f, 0.071f}}},
                    1.0f, "CFishModel03");
}

TEST(ModelModel03, OpenMouthMovesOnlyTheFrontColumns) {
    CFishModel03 fish = MakeFish();
    StillFish(fish, 4);
    RecordingSink closed;
    fish.Draw();
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 0;
    RecordingSink open;
    fish.Draw();
    // Each jaw strip: five columns of two vertices; the upper jaw follows the body.
    const std::size_t upper = 144, lower = 144 + 40;
    const float upperRise[5] = {0.06f, 0.048f, 0.036f, 0, 0};
    const float lowerSink[5] = {-0.084f, -0.072f, -0.06f, 0, 0};
    // Both vertices of a column move equally. Each jaw moves by its WavesOfOneFrame value, the
    // upper up by lift and the lower down by drop. Columns 3 and 4 stay put.
    for (int j = 0; j < 5; ++j) {
        for (std::size_t at : {upper + 2 * j, upper + 2 * j + 1}) {
            EXPECT_NEAR(open.vertices[at].pos[2] - closed.vertices[at].pos[2], upperRise[j], 1e-5) << "upper " << j;
        }
        for (std::size_t at : {lower + 2 * j, lower + 2 * j + 1}) {
            EXPECT_NEAR(open.vertices[at].pos[2] - closed.vertices[at].pos[2], lowerSink[j], 1e-5) << "lower " << j;
        }
    }
}

}  // namespace
