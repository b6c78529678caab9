// CFishModel11: its fills, its half-pace head turns, the mouth and the
// feelers, its variants and their short forms, and the parts of its mesh
// with the extents they must fill (its wave slots:
// test_models_wave_slots.cpp).
#include <cmath>

#include "models/FishModel11.h"
#include "models_test_util.h"

namespace {

CFishModel11 MakeFish() { return PlacedFish<CFishModel11>(9); }

// Where the parts start in a Draw of the whole fish, and in one of a short form.
constexpr std::size_t kFeelers = 436, kShortTail = 308;

TEST(ModelModel11, WavesOfOneFrame) {
    CFishModel11 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    // Ticks are 0 and phase is 0.3 on slots 0, 4 and 6. Every body, pectoral and pelvic angle
    // expected below adds that 0.3.
    for (int slot : {0, 4, 6}) {
        fish.m_wave[slot].tick = 0;
        fish.m_wave[slot].phase = 0.3f;
    }
    CFishModel11::Waves w{};
    fish.Animate(w);
    // The open jaw falls by 0.012 per column, from 0.06 to 0 at column 4.
    const float open[5] = {0.06f, 0.048f, 0.036f, 0.024f, 0};
    for (int c = 0; c < 5; ++c) {
        EXPECT_NEAR(w.lowerJaw[c], open[c], 1e-6) << "lower jaw " << c;
        EXPECT_NEAR(w.upperJaw[c], open[c], 1e-6) << "upper jaw " << c;
    }
    for (int i = 0; i < 12; ++i) {
        const float expected = i < 2 ? 0.0f : (i - 2) * 0.01f * std::sin(i * 0.26179937f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to column 2";
    }
    for (int i = 0; i < 9; ++i) {
        // The pectoral wave grows by 0.005 per column and has no still part. At column 1 it is
        // 0.02 x sin(0.9283).
        EXPECT_NEAR(w.pectoral[i], i * 0.005f * std::sin(i * 0.6283185f + 0.3f) * 4, 1e-6) << "pectoral " << i;
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(w.pelvic[i], i * 0.003f * std::sin(i * 0.15707962f + 0.3f) * 4, 1e-6) << "pelvic " << i;
    }
}

// Each row starts from a straight fish with neither turn done and gives where the head stands
// after one step. Without feeding, the head stops 5 degrees short of the target: a target of 8
// gives 3 and a target of 10 gives 5. While feeding, a target of 4 is reached outright, and the
// step is never more than 5.
TEST(ModelModel11, TheHeadTurnsFiveDegreesAStep) {
    struct Row {
        const char* name;
        float target;
        bool feeding;
        float headAfter;
    };
    for (const Row& r : {Row{"far target", 40, false, 5}, Row{"target of 10", 10, false, 5},
                         Row{"target of 8", 8, false, 3}, Row{"feeding, near target", 4, true, 4},
                         Row{"feeding", 40, true, 5}}) {
        CFishModel11 fish = MakeFish();
        // Yaw and bend target both start at 0, so each expected value is the size of the step
        // itself.
        fish.m_fYaw = fish.m_fBendTarget = 0;
        fish.m_fYawTarget = r.target;
        fish.m_bFeeding = r.feeding;
        fish.m_nBendTick = 2;  // the head steps on this call
        // Both turned flags are cleared, so the head is still turning on this call.
        fish.m_bHeadTurned = fish.m_bBodyTurned = 0;
        CFishModel11::Waves w{};
        fish.Animate(w);
        EXPECT_FLOAT_EQ(fish.m_fYaw, r.headAfter) << r.name;
    }
    // Once the head is there, the body follows by 5 degrees a call while feeding.
    CFishModel11 fish = MakeFish();
    // Here the head already stands at its target of 40 and its flag is set, while the body's flag
    // is clear. Only the body's step is tested.
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 40;
    fish.m_bHeadTurned = 1;
    fish.m_bBodyTurned = 0;
    fish.m_bFeeding = 1;
    // Every segment starts at 20. One call while feeding brings segment 6 to 25, a step of 5
    // toward 40.
    for (int& segment : fish.m_nSegYaw) segment = 20;
    CFishModel11::Waves w{};
    fish.Animate(w);
    EXPECT_EQ(w.segAngle[6], 25.0f);
}

TEST(ModelModel11, VariantsDrawTheirParts) {
    struct Row {
        int variant;
        std::size_t vertices;
        bool scaled;
        float scale[3];
    };
    // Every variant swims and keeps the hull of the whole fish.
    CFishModel11 whole = MakeFish();
    // The whole fish, drawn once as variant 0, is the reference for where every variant must end
    // up after its move.
    DrawStillAt(whole, 4, 0);
    // Variants 0 and 1 draw all 484 vertices. Variants 3 and 4 draw the 374 of a short form under
    // one Scale call. Variants 2, -1 and 5 draw nothing.
    for (const Row& r : {Row{0, 484, false, {}}, Row{1, 484, false, {}}, Row{2, 0, false, {}},
                         Row{3, 374, true, {0.7f, 1, 1}}, Row{4, 374, true, {0.7f, 0.8f, 0.5f}}, Row{-1, 0, false, {}},
                         Row{5, 0, false, {}}}) {
        CFishModel11 fish = MakeFish();
        StillFish(fish, 4);
        RecordingSink sink;
        fish.Draw(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << "variant " << r.variant;
        EXPECT_EQ(sink.Count(ModelCall::Scale), r.scaled ? 1u : 0u) << "variant " << r.variant;
        for (const ModelCall& c : sink.calls) {
            if (c.kind != ModelCall::Scale) continue;
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(c.v[k], r.scale[k]) << "variant " << r.variant;
        }
        // Push and Pop stay balanced for every row, including the rows that draw nothing.
        EXPECT_EQ(sink.Count(ModelCall::Push), sink.Count(ModelCall::Pop)) << "variant " << r.variant;
        EXPECT_EQ(fish.m_fX, whole.m_fX) << "variant " << r.variant;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(fish.m_ptHead[k], whole.m_ptHead[k]) << "variant " << r.variant;
        // A variant that draws nothing still moves the fish just as variant 0 does, away from
        // where a fresh fish stands.
        EXPECT_NE(fish.m_fX, MakeFish().m_fX) << "variant " << r.variant << " swims";
    }
}

TEST(ModelModel11, ShortFormsAreShorterHumpedAndReshapeTheTail) {
    struct Row {
        int variant;
        float stretch, hump;
        float pull5, pull6;  // the tail's outer edge pulled in at columns 5 and 6, at size 1
    };
    for (const Row& r : {Row{3, 0.6f, 0.02f, 0.025f, 0.007f}, Row{4, 0.4f, 0.01f, -0.05f, -0.07f}}) {
        CFishModel11 whole = MakeFish(), fish = MakeFish();
        const std::vector<RecordingSink::Emitted> full = DrawStillAt(whole, 1, 0);
        const std::vector<RecordingSink::Emitted> form = DrawStillAt(fish, 1, r.variant);
        // The first 272 vertices are body 192, upper jaw 60 and lower jaw 20. Every one is
        // stretched in x by the form's factor, and only the top line is lifted by the hump.
        for (std::size_t i = 0; i < 272; ++i) {
            ASSERT_NEAR(form[i].pos[0], r.stretch * full[i].pos[0], 1e-6) << "variant " << r.variant << " vertex " << i;
            // The top line is every even vertex of the first band on both sides.
            const float lift = i < 48 && i % 2 == 0 ? r.hump : 0.0f;
            ASSERT_NEAR(form[i].pos[2], full[i].pos[2] + lift, 1e-6) << "variant " << r.variant << " vertex " << i;
        }
        // The tail starts at 370 in the whole fish and at kShortTail in a short form. Its even
        // vertices are the outer edge and its odd vertices the root.
        const std::size_t tail = 370;
        // At column 5 the outer edge sits at stretch x full x - pull5. For variant 3 that is 0.6 x
        // full x - 0.025. Variant 4's negative pulls push the edge out: 0.4 x full x + 0.05.
        EXPECT_NEAR(form[kShortTail + 10].pos[0], r.stretch * full[tail + 10].pos[0] - r.pull5, 1e-6);
        EXPECT_NEAR(form[kShortTail + 12].pos[0], r.stretch * full[tail + 12].pos[0] - r.pull6, 1e-6);
        EXPECT_NEAR(form[kShortTail + 11].pos[0], r.stretch * full[tail + 11].pos[0], 1e-6) << "the root stays";
    }
}

TEST(ModelModel11, AnOpenMouthMovesEveryFeelerTheSameWay) {
    CFishModel11 fish = MakeFish();
    const std::vector<RecordingSink::Emitted> shut = DrawStillAt(fish, 4, 0);
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    // With the mouth open and amplitude 0.003 on slot 2, every feeler vertex rises by 0.06 in y.
    // That is the same as the first open-jaw value in the waves test.
    fish.m_wave[2].amp = 0.003f;
    RecordingSink sink;
    fish.Draw(0);
    for (std::size_t i = kFeelers; i < 484; ++i) {
        EXPECT_NEAR(sink.vertices[i].pos[1] - shut[i].pos[1], 0.06f, 1e-6) << "feeler vertex " << i - kFeelers;
    }
}

// Both pelvic fins sway with the body the same way; the anal fin's middle
// columns sway with the mean of stations 7 and 8 while they turn with 8.
TEST(ModelModel11, FinsSwayWithTheirStations) {
    CFishModel11 fish = MakeFish();
    const std::vector<RecordingSink::Emitted> rest = DrawStillAt(fish, 1, 0);
    StillFish(fish, 1);
    fish.m_wave[0].phase = 1.0f;
    RecordingSink sink;
    fish.Draw(0);
    // Body column i sways (i - 2) x w. Columns 5 and 6 give 3w and 4w, whose mean is the pelvic
    // 3.5w. Columns 7 and 8 give 5w and 6w, whose mean is the anal middle's 5.5w.
    const float w = 0.01f * std::sin(1.0f);  // the body's sway per column past column 2
    struct Row {
        const char* name;
        std::size_t vertex;
        float sway;
    };
    // The pelvic fins start at 324 with 16 vertices a side, so their roots are 325 and 341. The
    // anal fin starts at 356, and vertex 2c + 1 past that start is column c's root.
    for (const Row& r : {Row{"pelvic root", 325, 3.5f * w}, Row{"pelvic root, mirrored", 341, 3.5f * w},
                         Row{"anal column 0", 357, 6 * w}, Row{"anal column 3", 363, 5.5f * w},
                         Row{"anal column 5", 367, 5 * w}}) {
        EXPECT_NEAR(sink.vertices[r.vertex].pos[1] - rest[r.vertex].pos[1], r.sway, 1e-6) << r.name;
    }
}

TEST(ModelModel11, MeshPartsFillTheirExtents) {
    CFishModel11 fish = MakeFish();
    // The counts add up to kFeelers plus three feeler parts of 16 each, 484 in all.
    ExpectPartSpans(DrawStillAt(fish, 1, 0),
                    {{"body", 192, {-0.428f, -0.05f, -0.054f}, {0.379f, 0.05f, 0.053f}},
                     {"upper jaw", 60, {-0.473f, -0.024f, -0.028f}, {-0.414f, 0.024f, 0.034f}},
                     {"lower jaw", 20, {-0.465f, -0.02f, -0.037f}, {-0.414f, 0.02f, -0.025f}},
                     {"dorsal fin", 16, {0.022f, -0.001f, 0.039f}, {0.147f, 0, 0.119f}},
                     {"pectoral fins", 36, {-0.337f, -0.129f, -0.042f}, {-0.235f, 0.129f, 0.027f}},
                     {"pelvic fins", 32, {0.027f, -0.059f, -0.086f}, {0.107f, 0.059f, -0.045f}},
                     {"anal fin", 14, {0.17f, 0, -0.119f}, {0.288f, 0.002f, -0.03f}},
                     {"tail fin", 26, {0.326f, -0.002f, -0.041f}, {0.5f, 0, 0.078f}},
                     {"eyes", 40, {-0.421f, -0.025f, 0.013f}, {-0.405f, 0.025f, 0.028f}},
                     {"front feelers", 16, {-0.5f, -0.016f, -0.014f}, {-0.461f, 0.016f, -0.009f}},
                     {"middle feelers", 16, {-0.485f, -0.03f, -0.042f}, {-0.461f, 0.03f, -0.015f}},
                     {"rear feelers", 16, {-0.456f, -0.058f, -0.069f}, {-0.44f, 0.058f, -0.02f}}},
                    1.0f, "CFishModel11");
}

}  // namespace
