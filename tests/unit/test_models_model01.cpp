// CFishModel01: construction, its fills, its two variants' meshes.
#include <cmath>

#include "models/FishModel01.h"
#include "models/FishModel01Mesh.h"
#include "models_test_util.h"

namespace {

// Each test builds a fresh fish, so ticks, phases and flags never carry over between tests.
CFishModel01 MakeFish() { return PlacedFish<CFishModel01>(5); }

TEST(ModelModel01, ConstructsWithItsDrawsAndSlots) {
    // n holds the first six numbers for seed 9, and ExpectFiveDrawStart checks the new fish
    // against them.
    const std::vector<int> n = PeekRandom(9, 6);
    CFishModel01 fish;
    EXPECT_EQ(fish.m_nSize, 4);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_EQ(fish.m_bFinFlag, 1);
    ExpectFiveDrawStart(fish, n);
    // Each row is slot, freq, amp and step. Slot 4 is all zero, and slots 6 and 8 are not listed.
    ExpectSlots(fish, {{0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                  {3, 0.1963495f, 0.005f, 0.5235987f},
                       {4, 0, 0, 0},                       {5, 0.3926991f, 0.03f, 0.5235987f},
                       {7, 0.1963495f, 0.02f, 1.5707963f}, {9, 0.1963495f, 0.01f, 0.5235987f},
                       {10, 0.3141592f, 0.02f, 0.7853981f}});

    // The wander reset: slots 0, 3 and 5, one number drawn.
    fish.SetWaveParams(0.3f, 0.3f, 0.3f, false);
    EXPECT_FLOAT_EQ(fish.m_wave[3].freq, 0.6283185f);
    // The reset scales slot 3's amp, 0.015 x 1.5 = 0.0225, and slot 5's step, 0.5235987 x 1.5,
    // about 0.7854.
    EXPECT_FLOAT_EQ(fish.m_wave[3].amp, 0.015f * 1.5f);
    EXPECT_FLOAT_EQ(fish.m_wave[5].amp, 0.02f * 1.5f);
    EXPECT_FLOAT_EQ(fish.m_wave[5].step, 0.5235987f * 1.5f);
    EXPECT_FLOAT_EQ(fish.m_wave[7].step, 1.5707963f) << "slot 7 keeps its values";
}

TEST(ModelModel01, WavesOfOneFrame) {
    struct Row {
        int variant;
        float swingFactor[9];
    };
    // Variant 0 swings the last three values and variant 2 only the last two, with twice the
    // factors.
    const Row rows[] = {{0, {0, 0, 0, 0, 0, 0, 0.01f, 0.02f, 0.03f}}, {2, {0, 0, 0, 0, 0, 0, 0, 0.02f, 0.04f}}};
    for (const Row& r : rows) {
        CFishModel01 fish = MakeFish();
        fish.m_nVariant = r.variant;
        fish.m_bFinFlag = 0;
        fish.m_wave[1].tick = 0;
        fish.m_wave[0].tick = 0;
        // With the mouth flag cleared and slots 0 and 1 at tick 0, the jaws open on this frame.
        // Slots 5 and 7 share phase 0.7.
        fish.m_wave[7].phase = fish.m_wave[5].phase = 0.7f;
        CFishModel01::Waves w{};
        fish.Animate(w);
        EXPECT_NEAR(w.jawDrop[0], 0.12f, 1e-6) << "the chin sinks 0.03 x size";
        EXPECT_NEAR(w.jawDrop[9], 0.012f, 1e-6) << "the joint ring 0.003 x size";
        EXPECT_NEAR(w.jawLift[0], 0.12f, 1e-6);
        EXPECT_NEAR(w.jawLift[9], 0.012f, 1e-6);
        for (int i = 0; i < 9; ++i) {
            // Variant 0's swing 8 is 0.03 x 4 x sin(8 x 0.2617994) = 0.12 x sin(2.094), about
            // 0.104.
            EXPECT_NEAR(w.swing[i], r.swingFactor[i] * 4 * std::sin(i * 0.2617994f), 1e-6)
                << "variant " << r.variant << " swing " << i;
        }
        for (int k : {6, 7, 8}) EXPECT_EQ(w.tailWave[k], 0.0f) << "tail pair " << k << " stays level";
        // The tail wave uses slot 7's freq 0.1963495 and amp 0.02 at size 4. Pairs 6 to 8 stay at
        // 0.
        EXPECT_NEAR(w.tailWave[3], std::sin(3 * 0.1963495f + 0.7f) * 4 * 0.02f, 1e-6);
        EXPECT_EQ(w.pectoralWave[0], 0.0f);
        // The pectoral wave uses slot 5: value 0 stays at 0, and value 2 is sin(2 x 0.3926991 +
        // 0.7) x 0.12.
        EXPECT_NEAR(w.pectoralWave[2], std::sin(2 * 0.3926991f + 0.7f) * 4 * 0.03f, 1e-6);
    }
}

// Variant 0 totals 144 + 80 + 80 + 24 + 40 + 30 = 398. Variant 2 drops the sail and tail fin and
// adds 40 rear side fins, giving 384. Variants 1 and 7 draw nothing.
TEST(ModelModel01, MeshPartsOfEachVariant) {
    const PartSpan body = {"body", 144, {-0.368f, -0.081f, -0.114f}, {0.434f, 0.081f, 0.099f}};
    const PartSpan upperJaw = {"upper jaw", 80, {-0.497f, -0.051f, -0.027f}, {-0.365f, 0.051f, 0.039f}};
    const PartSpan lowerJaw = {"lower jaw", 80, {-0.5f, -0.051f, -0.078f}, {-0.364f, 0.051f, -0.020f}};
    const PartSpan sideFins = {"side fins", 40, {-0.249f, -0.152f, -0.164f}, {-0.119f, 0.152f, -0.042f}};
    struct Row {
        int variant;
        std::size_t vertices;
        std::vector<PartSpan> parts;
    };
    const Row rows[] = {
        {0,
         398,
         {body,
          upperJaw,
          lowerJaw,
          {"dorsal sail", 24, {-0.132f, -0.013f, 0.072f}, {0.055f, 0.002f, 0.197f}},
          sideFins,
          {"tail fin", 30, {0.334f, -0.178f, -0.026f}, {0.498f, 0.177f, -0.016f}}}},
        {2,
         384,
         {{"rigid body", 144, {-0.368f, -0.081f, -0.114f}, {0.484f, 0.081f, 0.098f}},
          upperJaw,
          lowerJaw,
          sideFins,
          {"rear side fins, own frame", 40, {-0.169f, -0.132f, -0.164f}, {-0.039f, 0.132f, -0.042f}}}},
        {1, 0, {}},
        {7, 0, {}},
    };
    for (const Row& r : rows) {
        CFishModel01 fish = MakeFish();
        StillFish(fish, 1);
        const float x = fish.m_fX;
        RecordingSink sink;
        fish.Draw(r.variant);
        const std::string label = "variant " + std::to_string(r.variant);
        EXPECT_EQ(sink.vertices.size(), r.vertices) << label;
        ExpectPartSpans(sink.vertices, r.parts, 1.0f, label);
        // Every vertex's skin coordinate must fall inside the Model01 skin layout, checked for
        // each variant.
        ExpectInSkinLayout(sink.vertices, FishModel01Skin::kAll, label);
        // The position check runs even for variants 1 and 7, which emit no vertices.
        EXPECT_NE(fish.m_fX, x) << label << ": the fish swims whatever it draws";
    }
}

TEST(ModelModel01, OpenJawsPartAtTheTip) {
    CFishModel01 fish = MakeFish();
    StillFish(fish, 4);
    RecordingSink closed;
    fish.Draw(0);
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 0;
    RecordingSink open;
    fish.Draw(0);
    // The jaws follow the body's 144 vertices; ring 0 is each strip's first column.
    const std::size_t upperTip = 144, lowerTip = 144 + 80;
    EXPECT_NEAR(open.vertices[upperTip].pos[2] - closed.vertices[upperTip].pos[2], 0.12f, 1e-5);
    EXPECT_NEAR(open.vertices[lowerTip].pos[2] - closed.vertices[lowerTip].pos[2], -0.12f, 1e-5);
    // Offset 18 is column 9's first point, and it moves by jawDrop[9], 0.003 x 4.
    EXPECT_NEAR(open.vertices[upperTip + 18].pos[2] - closed.vertices[upperTip + 18].pos[2], 0.012f, 1e-5)
        << "the joint ring still moves";
}

}  // namespace
