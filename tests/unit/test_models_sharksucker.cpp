// CFishSharksucker: its wave slots and their reset, its mesh, the tail
// wave's reach and the heading's steps.
#include "models/FishSharksucker.h"
#include "models/FishSharksuckerMesh.h"
#include "models_test_util.h"

namespace {

// Tests of CFishSharksucker: the wave slots its constructor sets and what a wave reset writes into
// them, the quad strips and part boxes a still fish draws, how far the tail wave reaches along the
// body, and how the heading steps toward its target. Each test builds a fresh fish, so no state
// carries from one test, or from one table row, to the next.
CFishSharksucker MakeSharksucker() {
    return PlacedFish<CFishSharksucker>(87);
}

TEST(ModelSharksucker, ConstructsAndResetsItsWaves) {
    // n holds the random values peeked before the fish is built, for ExpectFiveDrawStart to
    // compare with what construction draws.
    const std::vector<int> n = PeekRandom(18, 6);
    CFishSharksucker fish;
    ExpectFiveDrawStart(fish, n);
    // Each row names a wave slot and three values; slots 4 and 6 stay all zero.
    ExpectSlots(fish, {{0, 0.19634953f, 0.01f, 0.78539813f},
                       {1, 0.0f, 0.003f, 0.0f},
                       {2, 0.0f, 0.003f, 0.0f},
                       {3, 0.15707962f, 0.01f, 0.52359873f},
                       {4, 0.0f, 0.0f, 0.0f},
                       {6, 0.0f, 0.0f, 0.0f},
                       {10, 0.31415924f, 0.02f, 0.78539813f}});
    // The lambda gives the expected slots for reset factor f: the first value is fixed and the
    // other two scale with f, so f = 0.5 gives slot 0 the values 0.05 and 0.392699.
    ExpectWaveResets(fish, 1, [](float f) {
        return std::vector<SlotValues>{{0, 0.26179937f, 0.1f * f, 0.78539813f * f},
                                       {3, 0.62831849f, 0.015f * f, 0.39269906f * f},
                                       {5, 0.19634953f, 0.01f * f, 0.52359873f * f},
                                       {4, 0.0f, 0.0f, 0.0f},
                                       {6, 0.0f, 0.0f, 0.0f}};
    });
}

TEST(ModelSharksucker, DrawsItsPartsInTheirBoxes) {
    // Variants 0 and 5 must draw the same strips and the same boxes.
    for (int variant : {0, 5}) {
        const std::string label = "variant " + std::to_string(variant);
        CFishSharksucker fish = MakeSharksucker();
        StillFish(fish, 1);
        RecordingSink sink;
        fish.Draw(variant);
        // Each pair is a strip count and the vertices per strip, matching the part counts below:
        // 10 × 44 = 440 body, 6 × 12 = 72 lower jaw, 4 × 14 = 56 eyes.
        ExpectQuadStrips(sink, {{10, 44}, {4, 12}, {6, 12}, {1, 20}, {2, 20}, {2, 30}, {1, 20}, {1, 50}, {4, 14}},
                         label);
        // Parts are listed in draw order, each with its vertex count and its box at scale 1,
        // within 5e-4.
        ExpectPartSpans(sink.vertices,
                        {{"body", 440, {-0.451f, -0.053f, -0.031f}, {0.379f, 0.053f, 0.066f}},
                         {"upper head", 48, {-0.477f, -0.023f, 0.019f}, {-0.429f, 0.023f, 0.045f}},
                         {"lower jaw", 72, {-0.5f, -0.023f, 0.0f}, {-0.446f, 0.023f, 0.025f}},
                         {"dorsal fin", 20, {-0.028f, -0.001f, 0.031f}, {0.34f, 0.0f, 0.104f}},
                         {"pectoral fins", 40, {-0.339f, -0.1f, 0.007f}, {-0.236f, 0.1f, 0.055f}},
                         {"pelvic fins", 60, {-0.315f, -0.016f, -0.104f}, {-0.25f, 0.016f, -0.022f}},
                         {"anal fin", 20, {-0.031f, 0.0f, -0.096f}, {0.343f, 0.001f, 0.002f}},
                         {"tail fin", 50, {0.36f, -0.001f, -0.046f}, {0.5f, 0.0f, 0.079f}},
                         {"eyes", 56, {-0.419f, -0.037f, 0.015f}, {-0.398f, 0.037f, 0.037f}}},
                        1.0f, label, 5e-4f);
        // Every skin coordinate must fall inside the class's skin layout.
        ExpectInSkinLayout(sink.vertices, FishSharksuckerSkin::kAll, label);
    }
}

TEST(ModelSharksucker, TheTailWaveReachesPointTwoTwoAtTheTipAndSparesTheFront) {
    CFishSharksucker fish = MakeSharksucker();
    WaveOsc& body = fish.m_wave[0];
    // The crest on the last column: sin(21 freq + phase) = 1 (the first
    // fill writes before its phase steps).
    body.phase = 1.5707963f - 21 * body.freq + 6.2831853f;
    body.tick = 0;
    // The tail columns start zeroed, so the checks below see the values Animate writes.
    CFishSharksucker::Waves w{};
    fish.Animate(w);
    // With the sine at 1, column 21 shows the wave's full reach there; columns 0 to 9 must be
    // exactly zero, and column 11 must already move.
    EXPECT_NEAR(w.tail[21], 0.22f, 1e-5);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.tail[i], 0.0f) << "column " << i;
    EXPECT_NE(w.tail[11], 0.0f);
}

TEST(ModelSharksucker, TheHeadingStepsByTheTargetsSize) {
    struct Row {
        float target;
        bool feeding;
        int wall;
        float yawAfterThree;
    };
    const Row rows[] = {
        {3, false, 0, 1}, {7, false, 0, 3},  {40, false, 0, 10}, {-25, false, 0, -10},
        {3, true, 0, 3},  {40, true, 0, 10}, {40, false, 1, 40}, {-70, false, 2, -70},
    };
    // Going by the rows, three calls never move the yaw more than 10 unless m_nWall is set, which
    // puts it on the target at once, and feeding reaches a target of 3 where not feeding stops at
    // 1.
    for (const Row& r : rows) {
        CFishSharksucker fish = MakeSharksucker();
        fish.m_fYaw = 0;
        fish.m_fYawTarget = r.target;
        fish.m_bFeeding = r.feeding;
        fish.m_nWall = r.wall;
        CFishSharksucker::Waves w{};
        for (int call = 0; call < 3; ++call) fish.Animate(w);
        EXPECT_FLOAT_EQ(fish.m_fYaw, r.yawAfterThree)
            << "target " << r.target << (r.feeding ? ", feeding" : "") << ", wall " << r.wall;
    }
}

}  // namespace
