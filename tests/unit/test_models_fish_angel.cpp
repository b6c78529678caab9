// CFishAngel: construction, its own turning and bending, fills, meshes.
#include <cmath>

#include "models/FishAngel.h"
#include "models/FishAngelMesh.h"
#include "models_test_util.h"

namespace {

// Tests for CFishAngel. Each starts from a fish placed by PlacedFish with seed 17, or from a
// default-constructed fish whose random draws are predicted with PeekRandom. They cover the
// constructor's fields and wave slots and how SetWaveParams rescales them. They also cover TurnYaw
// near a full circle, the box and head point SetBounds leaves, the rigid turn and one frame of
// waves from Animate, and the vertex layout and tint from Draw. Animate fills a Waves struct
// passed in by the caller, so every wave value is read straight from it.
CFishAngel MakeFish() { return PlacedFish<CFishAngel>(17); }

TEST(ModelAngel, ConstructsLevelWithFiveDraws) {
    // The constructor is expected to draw exactly five numbers. The third and fourth set the two
    // slot ticks (0 to 14), the fifth sets the wander tick (0 to 199), and the sixth is left for
    // plat::rand().
    const std::vector<int> n = PeekRandom(18, 6);
    CFishAngel fish;
    EXPECT_EQ(fish.m_nSize, 4);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_EQ(fish.m_bFinFlag, 1);
    EXPECT_EQ(fish.m_fPitchTarget, 0.0f) << "every angel starts level";
    EXPECT_EQ(fish.m_fYawTarget, 0.0f);
    EXPECT_EQ(fish.m_wave[1].tick, n[2] % 15) << "two draws without effect come first";
    EXPECT_EQ(fish.m_wave[2].tick, n[3] % 15);
    EXPECT_EQ(fish.m_nWanderTick, n[4] % 200);
    EXPECT_EQ(plat::rand(), n[5]);
    EXPECT_EQ(fish.m_nState, 8);
    EXPECT_FLOAT_EQ(fish.m_fWobbleLimit, 0.008f);
    ExpectSlots(fish, {{0, 0.1963495f, 0.01f, 0.5235987f}, {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                 {3, 0.3926991f, 0.5f, 0.3926991f},
                       {4, 0.1308997f, 0.05f, 0.3926991f}, {5, 0.1308997f, 0.05f, 0.3926991f},
                       {6, 0.1570796f, 0.01f, 0.3926991f}, {7, 0.1963495f, 0.01f, 0.5235987f},
                       {8, 0.3926991f, 0.01f, 0.5235987f}, {9, 0.7853981f, 0.1f, 0.5235987f}});

    // The wander reset keeps the amplitudes of slots 0, 4 and 9 and halves
    // the tail edge's; slots 1, 2 and 8 stay.
    fish.SetWaveParams(0.3f, 0.3f, 0.3f, false);
    // At speed 0.3 most third values are their base times 1.5, and slot 3's first value moves from
    // 0.3926991 to 0.6283185. Slot 8 is left exactly as constructed.
    ExpectSlots(fish, {{0, 0.1963495f, 0.01f, 0.5235987f * 1.5f}, {3, 0.6283185f, 0.75f, 0.3926991f * 1.5f},
                       {4, 0.1308997f, 0.05f, 0.1963495f * 1.5f}, {5, 0.1308997f, 0.075f, 0.3926991f * 1.5f},
                       {6, 0.1570796f, 0.015f, 0.3926991f * 1.5f}, {7, 0.1963495f, 0.015f, 0.3926991f * 1.5f},
                       {8, 0.3926991f, 0.01f, 0.5235987f},
                       {9, 0.7853981f, 0.05f, 0.5235987f * 1.5f}},
                      "reset slot");
}

TEST(ModelAngel, OwnTurnsBoundsAndHull) {
    struct Row {
        float target;
        bool flag;
        float amount;
        float expected;
    };
    // Turning from 350 by 15 lands on -360, and from -355 by 10 with the flag on lands on 360. A
    // plain turn from 100 by 15 gives 85.
    for (const Row& r : {Row{350, false, 15, -360}, Row{-355, true, 10, 360}, Row{100, false, 15, 85}}) {
        CFishAngel fish = MakeFish();
        fish.m_fYaw = fish.m_fYawTarget = r.target;
        fish.UpdateDirFlags();
        fish.TurnYaw(r.amount, r.flag, CFishBase::kTurnBy);
        EXPECT_EQ(fish.m_fYawTarget, r.expected) << "from " << r.target;
    }

    CFishAngel fish = MakeFish();
    fish.m_nWall = CFishBase::kWallMaxX;
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    EXPECT_EQ(fish.m_nWall, CFishBase::kNoWall) << "the angel's bounds clear the wall code";
    // The tight box is symmetric about the origin on each axis. The hull length 0.64383 is its
    // full x span, 2 x 0.321915.
    const float box[6] = {0.321915f, -0.321915f, 0.0907566f, -0.0907566f, 0.5f, -0.5f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fish.m_boxTight[i], box[i], 1e-6) << "box " << i;
    const float head[3] = {0.321915f, -0.000149923f, 0.153061f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(fish.m_ptHead[i], head[i]) << "head " << i;
    EXPECT_FLOAT_EQ(fish.m_fHullLength, 0.64383f);
}

TEST(ModelAngel, BodyTurnsAsOnePiece) {
    CFishAngel fish = MakeFish();
    fish.m_fYaw = 30;
    fish.m_fYawTarget = 90;
    // With the bend tick at 2, one Animate call steps the yaw 10 toward 90, from 30 to 40. All 16
    // bend entries take that same 40, so the body turns without bending.
    fish.m_nBendTick = 2;
    CFishAngel::Waves w{};
    fish.Animate(w);
    EXPECT_EQ(fish.m_fYaw, 40.0f);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w.bend[i], 40.0f) << "segment " << i;
}

TEST(ModelAngel, WavesOfOneFrame) {
    CFishAngel fish = MakeFish();
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 0;
    CFishAngel::Waves w{};
    fish.Animate(w);
    // With the flag clear and the tick at 0, the jaws open at the front and the body stays flat
    // through index 12. tail[2] is sin(2 x 0.7853981) x 0.1 x 0.1 = 0.01.
    EXPECT_NEAR(w.lowerJaw[0], 0.015f, 1e-7) << "the lower jaw's front drops 0.015";
    EXPECT_NEAR(w.upperJaw[0], 0.018f, 1e-7) << "the upper jaw's front rises 0.018";
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(w.body[i], 0.0f) << "body " << i;
    EXPECT_EQ(w.dorsal[0], 0.0f);
    EXPECT_EQ(w.pelvic[0], 0.0f);
    EXPECT_EQ(w.anal[0], 0.0f);
    EXPECT_NEAR(w.tail[2], std::sin(2 * 0.7853981f) * 0.1f * 0.1f, 1e-7);

    // Every 17th frame the mouth is set still, unless rand() % 5 is 0.
    CFishAngel mouth = MakeFish();
    // A tick of 16 makes this the 17th frame. It resets the tick to 0 and sets the flag unless the
    // one number drawn gives n[0] % 5 == 0.
    mouth.m_wave[1].tick = 16;
    mouth.m_bFinFlag = 0;
    const std::vector<int> n = PeekRandom(23, 1);
    CFishAngel::Waves f{};
    mouth.Animate(f);
    EXPECT_EQ(mouth.m_bFinFlag, n[0] % 5 == 0 ? 0 : 1);
    EXPECT_EQ(mouth.m_wave[1].tick, 0);

    // Variants 3 and 4 keep the sail still; variant 4 keeps the mouth shut.
    for (int variant : {3, 4}) {
        CFishAngel still = MakeFish();
        // Both variants keep slot 3's phase and dorsal[5] at 0 despite a tick of 10. Only variant
        // 4 also leaves slot 1's tick alone and its lower jaw at 0.
        still.m_nVariant = variant;
        still.m_bFinFlag = 0;
        const int tick = still.m_wave[1].tick;
        const float phase = still.m_wave[3].phase = 0.3f;
        still.m_wave[3].tick = 10;
        CFishAngel::Waves v{};
        still.Animate(v);
        EXPECT_EQ(still.m_wave[3].phase, phase) << "variant " << variant;
        EXPECT_EQ(v.dorsal[5], 0.0f) << "variant " << variant;
        EXPECT_EQ(still.m_wave[1].tick == tick, variant == 4) << "variant " << variant;
        EXPECT_EQ(v.lowerJaw[0] == 0.0f, variant == 4) << "variant " << variant;
    }
}

TEST(ModelAngel, MeshPartsAndVariants) {
    CFishAngel fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    // 890 is the sum of the twelve part counts below: 576 for the body and 314 for the jaws, fins
    // and eyes, in that drawing order.
    EXPECT_EQ(sink.vertices.size(), 890u);
    ExpectPartSpans(sink.vertices,
                    {{"body", 576, {-0.317f, -0.034f, -0.190f}, {0.147f, 0.034f, 0.196f}},
                     {"lower jaw", 40, {-0.322f, -0.020f, 0.036f}, {-0.300f, 0.020f, 0.063f}},
                     {"upper jaw", 48, {-0.312f, -0.025f, 0.038f}, {-0.276f, 0.025f, 0.077f}},
                     {"dorsal sail", 80, {-0.176f, -0.007f, 0.066f}, {0.225f, 0, 0.500f}},
                     {"left side fin", 14, {-0.175f, -0.090f, -0.073f}, {-0.082f, -0.022f, 0.036f}},
                     {"right side fin", 14, {-0.175f, 0.022f, -0.073f}, {-0.082f, 0.090f, 0.036f}},
                     {"left belly fin", 16, {-0.204f, -0.042f, -0.500f}, {0.019f, -0.015f, -0.129f}},
                     {"right belly fin", 16, {-0.204f, 0.015f, -0.500f}, {0.019f, 0.042f, -0.129f}},
                     {"anal fin", 16, {-0.093f, 0, -0.463f}, {0.117f, 0.0039f, -0.045f}},
                     {"tail fin, root 0.01 back", 30, {0.145f, -0.003f, -0.187f}, {0.322f, 0, 0.153f}},
                     {"left eye", 20, {-0.277f, -0.0365f, 0.023f}, {-0.231f, -0.027f, 0.069f}},
                     {"right eye", 20, {-0.277f, 0.027f, 0.023f}, {-0.231f, 0.0365f, 0.069f}}},
                    1.0f, "variant 0");
    ExpectInSkinLayout(sink.vertices, FishAngelSkin::kAll, "variant 0");

    struct Row {
        int variant;
        std::size_t vertices;
        std::size_t pelvicFirst, pelvicCount;
        float pelvicLowest;
    };
    // Variant 3: one upper sail band, 5-column belly fins; variant 4: a
    // 2-column stub, 4-column belly fins, no anal fin.
    for (const Row& r : {Row{3, 848, 742, 20, -0.354f}, Row{4, 822, 736, 16, -0.306f}, Row{7, 890, 772, 32, -0.5f}}) {
        CFishAngel v = MakeFish();
        StillFish(v, 1);
        RecordingSink s;
        v.Draw(r.variant);
        EXPECT_EQ(s.vertices.size(), r.vertices) << "variant " << r.variant;
        // Starting from 0 works because every expected lowest z is below 0.
        float lowest = 0;
        for (std::size_t i = r.pelvicFirst; i < r.pelvicFirst + r.pelvicCount; ++i) {
            lowest = std::min(lowest, s.vertices[i].pos[2]);
        }
        EXPECT_NEAR(lowest, r.pelvicLowest, 6e-4) << "variant " << r.variant << ": the belly fins end there";
    }
}

TEST(ModelAngel, ASelectedAngelIsTintedRed) {
    for (const bool selected : {false, true}) {
        CFishAngel fish = MakeFish();
        StillFish(fish, 4);
        fish.m_bSelected = selected;
        RecordingSink sink;
        fish.Draw(0);
        ASSERT_FALSE(sink.calls.empty());
        // The tint must be the very first call: white (1, 1, 1) normally, pure red (1, 0, 0) when
        // selected.
        const ModelCall& tint = sink.calls.front();
        EXPECT_EQ(tint.kind, ModelCall::Color);
        const float other = selected ? 0.0f : 1.0f;
        EXPECT_EQ(tint.v[0], 1.0f) << "selected " << selected;
        EXPECT_EQ(tint.v[1], other) << "selected " << selected;
        EXPECT_EQ(tint.v[2], other) << "selected " << selected;
    }
}

}  // namespace
