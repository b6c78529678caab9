// CFishTurquoiseDiscus: its wave slots, its mesh in every variant, the
// mouth and its clock, the body's settling, the wobble and a course held
// without wandering.
#include <cmath>

#include "models/FishTurquoiseDiscus.h"
#include "models/FishTurquoiseDiscusMesh.h"
#include "models_test_util.h"

namespace {

// Every test starts from the same fish built by PlacedFish with argument 1, so each test begins in
// one known state.
CFishTurquoiseDiscus MakeDiscus() {
    return PlacedFish<CFishTurquoiseDiscus>(1);
}

// Variant 0 draws the 448 body vertices first, so index 448 is the lower jaw's first vertex.
constexpr std::size_t kJaws = 448;
// The eyes are the last 72 of variant 0's 716 vertices, from index 644 on.
constexpr std::size_t kEyes = 716 - 72;

TEST(ModelTurquoiseDiscus, ConstructsWithItsSlotsAndWobble) {
    // The random values are read before the fish is built, so the start the constructor draws from
    // them can be checked against them.
    const std::vector<int> n = PeekRandom(18, 6);
    CFishTurquoiseDiscus fish;
    ExpectFiveDrawStart(fish, n);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fWobbleLimit, 0.008f);
    EXPECT_EQ(fish.m_fWobble, 0.0f);
    EXPECT_FLOAT_EQ(fish.m_fWobbleStep, 0.002f);
    // Each row is a slot index and three values; slot 6 is all zero. The angles are fractions of
    // pi: 0.19634953 is pi/16, 1.5707963 is pi/2, 0.52359873 is pi/6 and 0.39269906 is pi/8.
    ExpectSlots(fish, {{0, 0.19634953f, 0.01f, 0.52359873f},
                       {1, 0.0f, 0.005f, 0.0f},
                       {2, 0.0f, 0.005f, 0.0f},
                       {3, 1.5707963f, 0.01f, 0.52359873f},
                       {4, 1.5707963f, 0.01f, 0.52359873f},
                       {5, 0.13089968f, 0.05f, 0.39269906f},
                       {6, 0.0f, 0.0f, 0.0f},
                       {7, 0.15707962f, 0.01f, 0.39269906f},
                       {8, 1.5707963f, 0.01f, 0.52359873f},
                       {9, 1.5707963f, 0.01f, 0.52359873f},
                       {10, 0.39269906f, 0.03f, 0.52359873f}});
}

TEST(ModelTurquoiseDiscus, DrawsItsVariantsParts) {
    struct Row {
        int variant;
        std::size_t vertices;
        int scales;
    };
    // Variants 0, 1 and 3 send the full 716 vertices with no Scale. Variants 4, 5 and 6 send fewer
    // and add one Scale. Variant 7 and -1 send nothing.
    for (const Row& r : {Row{0, 716, 0}, Row{1, 716, 0}, Row{3, 716, 0}, Row{4, 668, 1}, Row{5, 624, 1}, Row{6, 656, 1},
                         Row{7, 0, 0}, Row{-1, 0, 0}}) {
        const std::string label = "variant " + std::to_string(r.variant);
        CFishTurquoiseDiscus fish = MakeDiscus();
        StillFish(fish, 1);
        fish.m_fSpeed = 0.2f;
        RecordingSink sink;
        fish.Draw(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << label;
        EXPECT_EQ(sink.Count(ModelCall::Scale), r.scales) << label;
        EXPECT_EQ(sink.Count(ModelCall::Push), sink.Count(ModelCall::Pop)) << label;
        // Even a variant that draws nothing still moves the fish: at speed 0.2 from x 1, it ends
        // at 0.8.
        EXPECT_FLOAT_EQ(fish.m_fX, 1.0f - 0.2f) << label << ": the fish swam on";
        ExpectInSkinLayout(sink.vertices, FishTurquoiseDiscusSkin::kAll, label);
    }
    CFishTurquoiseDiscus fish = MakeDiscus();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    // Each pair is a strip count and the vertices per strip: 16 × 28 = 448 for the body. The pairs
    // add up to 716, with the eyes' 4 × 18 = 72 last.
    ExpectQuadStrips(sink, {{16, 28}, {4, 8}, {1, 8}, {1, 14}, {2, 32}, {2, 10}, {1, 8}, {1, 10}, {1, 40}, {4, 18}},
                     "variant 0");
    ExpectPartSpans(sink.vertices,
                    {{"body", 448, {-0.411f, -0.069f, -0.344f}, {0.268f, 0.069f, 0.321f}},
                     {"lower jaw", 16, {-0.422f, -0.032f, -0.081f}, {-0.381f, 0.032f, -0.045f}},
                     {"upper jaw", 16, {-0.42f, -0.032f, -0.049f}, {-0.389f, 0.032f, 0.003f}},
                     {"front dorsal fin", 8, {-0.23f, -0.002f, 0.282f}, {0.054f, 0.0f, 0.497f}},
                     {"rear dorsal fin", 14, {-0.07f, -0.004f, 0.097f}, {0.321f, 0.0f, 0.493f}},
                     {"pectoral fins", 64, {-0.185f, -0.226f, -0.125f}, {-0.047f, 0.226f, 0.026f}},
                     {"pelvic fins", 20, {-0.252f, -0.14f, -0.5f}, {-0.072f, 0.14f, -0.208f}},
                     {"front anal fin", 8, {-0.126f, 0.0f, -0.409f}, {0.147f, 0.001f, -0.289f}},
                     {"rear anal fin", 10, {0.035f, 0.0f, -0.396f}, {0.334f, 0.003f, -0.047f}},
                     {"tail fin", 40, {0.244f, -0.001f, -0.113f}, {0.421f, 0.0f, 0.15f}},
                     {"eyes", 72, {-0.345f, -0.074f, 0.009f}, {-0.275f, 0.074f, 0.081f}}},
                    1.0f, "variant 0", 5e-4f);
    // The eyes drift by the wobble in x and z.
    CFishTurquoiseDiscus drifting = MakeDiscus();
    StillFish(drifting, 1);
    drifting.m_fWobble = 0.005f;
    RecordingSink drifted;
    drifting.Draw(0);
    // A wobble of 0.005 moves each eye vertex by exactly 0.005 in x and z and leaves y as it was.
    for (std::size_t i = kEyes; i < 716; ++i) {
        EXPECT_NEAR(drifted.vertices[i].pos[0] - sink.vertices[i].pos[0], 0.005f, 1e-6) << "vertex " << i;
        EXPECT_EQ(drifted.vertices[i].pos[1], sink.vertices[i].pos[1]) << "vertex " << i;
        EXPECT_NEAR(drifted.vertices[i].pos[2] - sink.vertices[i].pos[2], 0.005f, 1e-6) << "vertex " << i;
    }
    // The jaw does not follow the wobble; only the eyes move.
    EXPECT_EQ(drifted.vertices[kJaws].pos[0], sink.vertices[kJaws].pos[0]);
    // The rear anal fin begins where the front one ends.
    const std::size_t frontEnd = 448 + 32 + 22 + 64 + 20 + 6;
    for (int a = 0; a < 3; ++a) EXPECT_EQ(sink.vertices[frontEnd].pos[a], sink.vertices[frontEnd + 2].pos[a]);
}

TEST(ModelTurquoiseDiscus, TheMouthOpensEveryTwentySecondDrawButInVariantFive) {
    // The flag stays set for 22 - tick draws: 22 from tick 0, 13 from 9 and 8 from 14. The 30-draw
    // cap ends the loop if the flag never clears.
    for (int tick : {0, 9, 14}) {
        CFishTurquoiseDiscus fish = MakeDiscus();
        StillFish(fish, 4);
        fish.m_wave[1].tick = tick;
        int draws = 0;
        while (fish.m_bFinFlag && draws < 30) {
            fish.Draw(0);
            ++draws;
        }
        EXPECT_EQ(draws, 22 - tick) << "slot 1 starting at tick " << tick;
    }
    CFishTurquoiseDiscus fish = MakeDiscus();
    // With the flag cleared, Animate opens both jaws by 0.005 less at each column, from 0.02 down
    // to 0.005.
    fish.m_bFinFlag = 0;
    CFishTurquoiseDiscus::Waves w{};
    fish.Animate(w);
    const float open[4] = {0.02f, 0.015f, 0.01f, 0.005f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(w.jawDown[i], open[i]) << "lower jaw " << i;
        EXPECT_FLOAT_EQ(w.jawUp[i], open[i]) << "upper jaw " << i;
    }
    // Variant 5: shut, the flag and the clock still.
    CFishTurquoiseDiscus still = MakeDiscus();
    still.m_bFinFlag = 0;
    still.m_wave[1].tick = 20;
    // Thirty draws would clear the flag more than once for another variant, but variant 5 leaves
    // the flag, the clock and the jaws untouched.
    for (int draw = 0; draw < 30; ++draw) still.Draw(5);
    EXPECT_EQ(still.m_bFinFlag, 0);
    EXPECT_EQ(still.m_wave[1].tick, 20);
    CFishTurquoiseDiscus::Waves shut{};
    still.Animate(shut);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shut.jawDown[i] + shut.jawUp[i], 0.0f) << "jaw column " << i;
}

TEST(ModelTurquoiseDiscus, TheBodySettlesFiveDegreesAFrame) {
    CFishTurquoiseDiscus fish = MakeDiscus();
    // With the head already turned and every segment at 0, the bend climbs 5 degrees per Animate
    // toward the target of 20 (5, 10, 15, 20) and then holds. Only then is the body marked as
    // turned.
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 20;
    fish.m_bHeadTurned = 1;
    for (int& segment : fish.m_nSegYaw) segment = 0;
    for (float expected : {5.0f, 10.0f, 15.0f, 20.0f, 20.0f}) {
        CFishTurquoiseDiscus::Waves w{};
        fish.Animate(w);
        for (int k = 0; k < CFishTurquoiseDiscus::kSegments; ++k) ASSERT_EQ(w.bend[k], expected) << "segment " << k;
    }
    EXPECT_EQ(fish.m_bBodyTurned, 1);
}

TEST(ModelTurquoiseDiscus, HoldsItsCourseAndSpeedWithoutWandering) {
    CFishTurquoiseDiscus fish = MakeDiscus();
    fish.m_fX = 10;
    fish.m_fY = 5;
    // Heading 90 runs along the tank's depth, and z is reset to -78 before each draw, so the fish
    // never nears a wall that would turn it.
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 90;  // along the tank's depth, clear of the walls
    fish.m_fPitch = fish.m_fPitchTarget = 0;
    fish.m_fZ = -78;
    const int tick = fish.m_nWanderTick;
    float lowest = 0.0f, highest = 0.0f;
    for (int draw = 0; draw < 1000; ++draw) {
        fish.m_fZ = -78;
        fish.Draw(0);
        lowest = std::min(lowest, fish.m_fWobble);
        highest = std::max(highest, fish.m_fWobble);
    }
    EXPECT_EQ(fish.m_nWanderTick, tick);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fYawTarget, 90.0f);
    EXPECT_GE(lowest, -0.008f);
    EXPECT_LE(highest, 0.008f);
    // Over 1000 draws the wander clock, the speed and the target stay fixed, and the wobble stays
    // within m_fWobbleLimit (±0.008). It must also go below zero at least once, so it is known to
    // have moved.
    EXPECT_LT(lowest, 0.0f) << "the wobble moved";
}

}  // namespace
