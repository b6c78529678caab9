// CFishBora: its unsized fills, the mouth's beat, the jaws and fins the
// waves move together with the size, and the parts of its mesh with the
// extents they must fill (its wave slots: test_models_wave_slots.cpp).
#include <cmath>

#include "models/FishBora.h"
#include "models_test_util.h"

namespace {

// Every test starts from the fish built by PlacedFish with the argument 9.
CFishBora MakeFish() { return PlacedFish<CFishBora>(9); }

// Where each part's vertices start in a Draw.
constexpr std::size_t kUpperJaw = 320, kLowerJaw = 432, kPectoral = 472, kTail = 584;

TEST(ModelBora, WavesOfOneFrameCarryNoSize) {
    CFishBora fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    for (int slot : {0, 5, 7}) {
        fish.m_wave[slot].tick = 0;
        fish.m_wave[slot].phase = 0.3f;
    }
    // A turn toward 30 degrees whose head steps this frame.
    fish.m_fYaw = fish.m_fBendTarget = 0;
    fish.m_fYawTarget = 30;
    // Tick 2 lands the head's step in this frame's Animate.
    fish.m_nBendTick = 2;
    fish.m_bHeadTurned = fish.m_bBodyTurned = 0;
    CFishBora::Waves w{};
    fish.Animate(w);
    EXPECT_FLOAT_EQ(w.segAngle[0], 10) << "the head keeps its own heading";
    EXPECT_FLOAT_EQ(w.segAngle[1], 10 - 20.0f / 15) << "the body fans out behind it";
    // Behind the head the angles fall from 10 to -10 in 15 steps of 20/15, about 1.33 each.
    EXPECT_FLOAT_EQ(w.segAngle[15], -10);
    for (int c = 0; c < 7; ++c) {
        // Column c opens by c x 0.003 with no size factor, so column 6 gives 0.018.
        EXPECT_NEAR(w.lowerJaw[c], c * 0.003f, 1e-7) << "lower jaw " << c;
        EXPECT_EQ(w.upperJaw[c], w.lowerJaw[c]) << "upper jaw " << c;
    }
    for (int i = 0; i < 16; ++i) {
        // Station 9, for example, gives 1 x 0.01 x sin(9 x 0.1963495 + 0.3), about 0.0088.
        const float expected = i < 8 ? 0.0f : (i - 8) * 0.01f * std::sin(i * 0.1963495f + 0.3f);
        EXPECT_NEAR(w.body[i], expected, 1e-7) << "body " << i << ": still up to station 8";
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(w.pectoral[i], 0.02f * std::sin(i * 0.1308997f + 0.3f), 1e-7) << "pectoral " << i;
        EXPECT_NEAR(w.pelvic[i], 0.02f * std::sin(i * 0.1570796f + 0.3f), 1e-7) << "pelvic " << i;
    }
}

TEST(ModelBora, TheMouthBeatsEvery52DrawsEvenWhileFeeding) {
    CFishBora fish = MakeFish();
    fish.m_bFeeding = 1;
    fish.m_nState = 3;  // not swimming free: no wander event flips it
    fish.m_wave[1].tick = 0;
    // The test compares against the starting flag rather than a fixed value, so it holds whichever
    // way the mouth starts.
    const unsigned char start = fish.m_bFinFlag;
    int draws = 0;
    while (fish.m_bFinFlag == start && draws < 100) {
        fish.Draw(0);
        ++draws;
    }
    EXPECT_EQ(draws, 52);
    while (fish.m_bFinFlag != start && draws < 200) {
        fish.Draw(0);
        ++draws;
    }
    // 104 is twice 52: the mouth holds each state for 52 draws. The caps of 100 and 200 end the
    // loops if it never flips.
    EXPECT_EQ(draws, 104);
}

TEST(ModelBora, AnOpenMouthMovesItsJawsBehindTheirStillTips) {
    CFishBora fish = MakeFish();
    // The shut reference is drawn first, then the fish is stilled again so that the open Draw
    // starts from the same state.
    const std::vector<RecordingSink::Emitted> shut = DrawStillAt(fish, 4, 0);
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    fish.m_wave[1].amp = 0.003f;
    RecordingSink sink;
    fish.Draw(0);
    const std::vector<RecordingSink::Emitted>& open = sink.vertices;
    ASSERT_EQ(open.size(), shut.size());
    struct Row {
        const char* name;
        std::size_t vertex;
        float dz;
    };
    // The upper jaw's bands go out 14 vertices apart, two per column.
    const Row rows[] = {
        {"upper jaw tip", kUpperJaw, 0},
        {"upper jaw column 5, underside", kUpperJaw + 10, 0.06f},
        {"upper jaw column 5, below the brow", kUpperJaw + 3 * 14 + 10, 0.06f},
        {"upper jaw column 5, dorsal midline", kUpperJaw + 3 * 14 + 11, 0},
        {"upper jaw column 6", kUpperJaw + 12, 0},
        {"upper jaw column 5, mirrored", kUpperJaw + 56 + 10, 0.06f},
        {"lower jaw tip", kLowerJaw, 0},
        {"lower jaw column 3", kLowerJaw + 6, -0.036f},
        {"lower jaw column 3, chin", kLowerJaw + 7, -0.036f},
        {"lower jaw column 4", kLowerJaw + 8, 0},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(open[r.vertex].pos[2] - shut[r.vertex].pos[2], r.dz, 1e-6) << r.name;
    }
}

TEST(ModelBora, FinsAndTailMoveByTheirWavesTimesTheSize) {
    CFishBora fish = MakeFish();
    const std::vector<RecordingSink::Emitted> rest = DrawStillAt(fish, 4, 0);
    StillFish(fish, 4);
    fish.m_wave[0].phase = 1.0f;
    fish.m_wave[5].phase = 1.0f;
    // Slot 5's amp is set after StillFish so that the pectoral fins move in this Draw.
    fish.m_wave[5].amp = 0.02f;
    RecordingSink sink;
    fish.Draw(0);
    const std::vector<RecordingSink::Emitted>& v = sink.vertices;
    // p = 4 x 0.02 x sin(1), about 0.0673. w15 is station 15's 7 x 0.01 with only the phase 1.0 in
    // its sine, times 4, about 0.2356.
    const float p = 4 * 0.02f * std::sin(1.0f), w15 = 4 * 7 * 0.01f * std::sin(1.0f);
    // The pectoral edge folds toward the body and up on both sides; its root stays.
    EXPECT_NEAR(v[kPectoral].pos[1] - rest[kPectoral].pos[1], p, 1e-6);
    EXPECT_NEAR(v[kPectoral].pos[2] - rest[kPectoral].pos[2], p, 1e-6);
    EXPECT_NEAR(v[kPectoral + 24].pos[1] - rest[kPectoral + 24].pos[1], -p, 1e-6);
    EXPECT_NEAR(v[kPectoral + 24].pos[2] - rest[kPectoral + 24].pos[2], p, 1e-6);
    EXPECT_NEAR(v[kPectoral + 1].pos[1], rest[kPectoral + 1].pos[1], 1e-7);
    // Every tail vertex shifts by the same w15, so the whole tail moves as one piece.
    for (std::size_t i = kTail; i < kTail + 40; ++i)
        EXPECT_NEAR(v[i].pos[1] - rest[i].pos[1], w15, 1e-6) << "tail vertex " << i - kTail;
}

TEST(ModelBora, EveryVariantDrawsTheSameFish) {
    CFishBora a = MakeFish(), b = MakeFish();
    // Two fresh fish are used, so each variant is drawn from the same start.
    const std::vector<RecordingSink::Emitted> zero = DrawStillAt(a, 1, 0), five = DrawStillAt(b, 1, 5);
    ASSERT_EQ(zero.size(), five.size());
    for (std::size_t i = 0; i < zero.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(zero[i].pos[k], five[i].pos[k]) << i;
    // The variant number is still stored on the fish even though it changes nothing in the mesh.
    EXPECT_EQ(b.m_nVariant, 5);
}

TEST(ModelBora, MeshPartsFillTheirExtents) {
    CFishBora fish = MakeFish();
    // The nine parts add up to 672 vertices and must appear in this order.
    ExpectPartSpans(DrawStillAt(fish, 1, 0),
                    {{"body", 320, {-0.457f, -0.075f, -0.1f}, {0.363f, 0.075f, 0.084f}},
                     {"upper jaw", 112, {-0.498f, -0.048f, -0.057f}, {-0.449f, 0.048f, 0.025f}},
                     {"lower jaw", 28, {-0.5f, -0.037f, -0.062f}, {-0.449f, 0.037f, -0.017f}},
                     {"dorsal fin", 12, {-0.084f, 0, 0.077f}, {0.025f, 0, 0.181f}},
                     {"pectoral fins", 48, {-0.276f, -0.112f, -0.026f}, {-0.134f, 0.112f, 0.081f}},
                     {"pelvic fins", 48, {-0.183f, -0.084f, -0.181f}, {-0.077f, 0.084f, -0.089f}},
                     {"anal fin", 16, {0.09f, 0, -0.169f}, {0.227f, 0, -0.05f}},
                     {"tail fin", 40, {0.304f, 0, -0.118f}, {0.5f, 0, 0.107f}},
                     {"eyes", 48, {-0.455f, -0.066f, -0.037f}, {-0.413f, 0.066f, 0.013f}}},
                    1.0f, "CFishBora");
}

}  // namespace
