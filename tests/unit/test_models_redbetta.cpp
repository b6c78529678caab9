// CFishRedBetta: the trout's slots and reset, its mesh in every variant with
// the ray lines and the turned tail of variant 2, the whole anal fin's
// ripple, the still front of the body and the first wander.
#include "models/FishRedBetta.h"
#include "models/FishRedBettaMesh.h"
#include "models_test_util.h"

namespace {

CFishRedBetta MakeBetta() {
    return PlacedFish<CFishRedBetta>(88);
}

// The parts before the anal fin add up to 646 vertices: body, head top, snout, dorsal, pectoral
// and pelvic.
constexpr std::size_t kAnal = 300 + 84 + 96 + 46 + 80 + 40;

TEST(ModelRedBetta, ConstructsAndResetsItsWaves) {
    const std::vector<int> n = PeekRandom(18, 6);
    CFishRedBetta fish;
    ExpectFiveDrawStart(fish, n);
    ExpectSlots(fish, {{0, 0.19634953f, 0.03f, 0.52359873f},
                       {3, 0.31415924f, 0.01f, 0.52359873f},
                       {4, 0.31415924f, 0.02f, 0.52359873f},
                       {6, 0.31415924f, 0.02f, 0.52359873f},
                       {8, 0.19634953f, 0.03f, 0.52359873f},
                       {9, 0.31415924f, 0.03f, 0.52359873f}});
    // After a reset, slots 0 and 3 take values scaled by the factor f. Slots 4, 8 and 9 keep their
    // construction values.
    ExpectWaveResets(fish, 1, [](float f) {
        return std::vector<SlotValues>{{0, 0.26179937f, 0.1f * f, 0.7853981f * f},
                                       {3, 0.6283185f, 0.015f * f, 0.39269906f * f},
                                       {4, 0.31415924f, 0.02f, 0.52359873f},
                                       {8, 0.19634953f, 0.03f, 0.52359873f},
                                       {9, 0.31415924f, 0.03f, 0.52359873f}};
    });
}

TEST(ModelRedBetta, DrawsEachVariantsFinsAndRays) {
    struct Row {
        int variant;
        std::size_t quads, lines, loop;
    };
    // Variant 0's 832 quad-strip vertices are the sum of the part counts below. Variant 2 adds 112
    // line vertices, or 56 rays, and a 50-vertex loop. Variants 3 and -1 both draw 782.
    for (const Row& r :
         {Row{0, 832, 0, 0}, Row{1, 820, 0, 0}, Row{2, 818, 112, 50}, Row{3, 782, 0, 0}, Row{-1, 782, 0, 0}}) {
        const std::string label = "variant " + std::to_string(r.variant);
        CFishRedBetta fish = MakeBetta();
        StillFish(fish, 1);
        RecordingSink sink;
        fish.Draw(r.variant);
        std::size_t drawn[3] = {};
        std::size_t before = 0;
        for (std::size_t i = 0; i < sink.modes.size(); ++i) {
            // Strip ends are running totals, so each batch's size is the gap from the previous
            // end.
            const std::size_t count = sink.stripEnds[i] - before;
            before = sink.stripEnds[i];
            const unsigned mode = sink.modes[i];
            ASSERT_TRUE(mode == GL_QUAD_STRIP || mode == GL_LINES || mode == GL_LINE_LOOP) << label;
            drawn[mode == GL_QUAD_STRIP ? 0 : mode == GL_LINES ? 1 : 2] += count;
        }
        EXPECT_EQ(drawn[0], r.quads) << label;
        EXPECT_EQ(drawn[1], r.lines) << label << ": two vertices a ray";
        EXPECT_EQ(drawn[2], r.loop) << label;
        EXPECT_EQ(sink.vertices.size(), r.quads + r.lines + r.loop) << label;
        ExpectInSkinLayout(sink.vertices, FishRedBettaSkin::kAll, label);
    }
    CFishRedBetta fish = MakeBetta();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    ExpectPartSpans(sink.vertices,
                    {{"body", 300, {-0.428f, -0.047f, -0.022f}, {0.079f, 0.047f, 0.159f}},
                     {"head top", 84, {-0.486f, -0.039f, 0.038f}, {-0.427f, 0.039f, 0.107f}},
                     {"snout", 96, {-0.5f, -0.039f, 0.002f}, {-0.427f, 0.039f, 0.078f}},
                     {"dorsal fin", 46, {-0.163f, -0.008f, 0.135f}, {0.275f, 0.0f, 0.367f}},
                     {"pectoral fins", 80, {-0.329f, -0.109f, 0.004f}, {-0.23f, 0.109f, 0.078f}},
                     {"pelvic fins", 40, {-0.339f, -0.047f, -0.329f}, {-0.183f, 0.047f, -0.004f}},
                     {"anal fin", 80, {-0.281f, 0.0f, -0.367f}, {0.238f, 0.007f, 0.033f}},
                     {"tail fin", 50, {0.042f, -0.007f, -0.13f}, {0.5f, 0.0f, 0.205f}},
                     {"eyes", 56, {-0.456f, -0.042f, 0.053f}, {-0.415f, 0.042f, 0.093f}}},
                    1.0f, "variant 0", 5e-4f);
}

TEST(ModelRedBetta, TheWholeAnalFinRipplesAndTheFrontOfTheBodyKeepsStill) {
    CFishRedBetta still = MakeBetta();
    StillFish(still, 4);
    RecordingSink rest;
    still.Draw(0);

    CFishRedBetta fish = MakeBetta();
    StillFish(fish, 4);
    WaveOsc& anal = fish.m_wave[8];
    anal = {1.0f, 0, 0.19634953f, 0.03f, 0.0f};
    fish.m_wave[0] = {1.0f, 0, 0.19634953f, 0.0f, 0.0f};
    CFishRedBetta::Waves w{};
    // Animate runs on a copy, so the waves checked here and those used by fish.Draw start from the
    // same state.
    CFishRedBetta probe = fish;
    probe.Animate(w);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.sway[i], 0.0f) << "body column " << i;
    EXPECT_NE(w.sway[14], 0.0f);
    RecordingSink sink;
    fish.Draw(0);
    for (int strip = 0; strip < 4; ++strip) {
        for (int c = 0; c < 10; ++c) {
            for (int point = 0; point < 2; ++point) {
                const int row = strip + point;
                // The anal fin has 4 strips of 20 vertices, 10 columns each. A strip's two points
                // lie on rows strip and strip + 1. Anal column c rides body column 4 + c, and only
                // rows 2 to 4 add the fin's own ripple. For example, strip 1's second point is row
                // 2, the first rippled row.
                const std::size_t i = kAnal + 20 * static_cast<std::size_t>(strip) + 2 * c + point;
                const float ripple = row >= 2 ? w.anal[c] : 0.0f;
                EXPECT_NEAR(sink.vertices[i].pos[1] - rest.vertices[i].pos[1], 4 * (w.sway[4 + c] + ripple), 1e-6)
                    << "anal column " << c << " row " << row;
            }
        }
    }
    // Columns 7 to 9 carry a ripple, so the fin's ripple is not confined to its front columns.
    for (int c = 7; c < 10; ++c) EXPECT_NE(w.anal[c], 0.0f) << "column " << c << " has a wave of its own";
}

TEST(ModelRedBetta, FirstWandersFourHundredAndTwoDrawsLessItsTick) {
    for (int tick : {0, 57, 199}) {
        CFishRedBetta fish = MakeBetta();
        fish.m_nWanderTick = tick;
        const unsigned char fin = fish.m_bFinFlag;
        int draws = 0;
        // Here the wander event changes the fin flag, so the loop counts draws up to it: 402, 345
        // and 203. The cap of 500 stops a fish that never wanders.
        while (fish.m_bFinFlag == fin && draws < 500) {
            fish.Draw(0);
            ++draws;
        }
        EXPECT_EQ(draws, 402 - tick) << "wander tick " << tick;
    }
}

}  // namespace
