// CFishZatou: its wave slots and their reset, its mesh, and its flippers'
// and flukes' waves.
#include <cmath>

#include "models/FishZatou.h"
#include "models/FishZatouMesh.h"
#include "models_test_util.h"

namespace {

CFishZatou MakeWhale() { return PlacedFish<CFishZatou>(85); }

TEST(ModelZatou, ConstructsAndResetsItsWaves) {
    const std::vector<int> n = PeekRandom(12, 6);
    CFishZatou whale;
    ExpectFiveDrawStart(whale, n);
    ExpectSlots(whale, {{0, 0.2617994f, 0.0f, 0.7853981f},
                        {3, 0.0981748f, 0.05f, 0.5235987f},
                        {9, 0.1963495f, 0.01f, 0.5235987f}});
    struct Row {
        float speed, factor;
    };
    for (const Row& r : {Row{0.2f, 1.5f}, Row{0.1f, 1.0f}}) {
        const std::vector<int> next = PeekRandom(13, 2);
        whale.m_wave[0].amp = 0.25f;
        whale.SetWaveParams(r.speed, r.speed, r.speed, false);
        EXPECT_EQ(plat::rand(), next[1]) << "one number drawn at " << r.speed;
        ExpectSlots(whale,
                    {{0, 0.2617994f, 0.25f, 0.7853981f * r.factor},
                     {3, 0.6283185f, 0.015f * r.factor, 0.3926991f * r.factor},
                     {9, 0.1963495f, 0.01f, 0.5235987f}},
                    "after the reset at " + std::to_string(r.speed) + ", slot");
    }
}

TEST(ModelZatou, DrawsItsPartsInTheirBoxes) {
    CFishZatou whale = MakeWhale();
    StillFish(whale, 1);
    RecordingSink sink;
    whale.Draw(0);
    ExpectQuadStrips(sink, {{10, 40}, {5, 20}, {2, 26}, {1, 46}}, "CFishZatou");
    ExpectPartSpans(sink.vertices,
                    {{"body", 400, {-0.3847f, -0.1033f, -0.0807f}, {0.4234f, 0.1033f, 0.1646f}},
                     {"head", 100, {-0.5f, -0.0659f, 0.0108f}, {-0.3847f, 0.0659f, 0.1111f}},
                     {"flippers", 52, {-0.1788f, -0.295f, -0.1466f}, {0.0043f, 0.295f, 0.0658f}},
                     {"flukes", 46, {0.3115f, -0.1792f, 0.0565f}, {0.5f, 0.1819f, 0.073f}}},
                    1.0f, "CFishZatou", 1e-4f);
    ExpectInSkinLayout(sink.vertices, FishZatouSkin::kAll, "CFishZatou");
}

TEST(ModelZatou, FlippersFlapAsOneAndTheFrontBodyKeepsStill) {
    CFishZatou whale = MakeWhale();
    for (WaveOsc& w : whale.m_wave) w.phase = 1.0f;
    CFishZatou::Waves w{};
    whale.Animate(w);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.ramp[i], 0.0f) << "column " << i;
    EXPECT_NE(w.ramp[6], 0.0f);
    for (int j = 0; j <= 12; ++j) EXPECT_EQ(w.flap[j], w.flap[12 - j]) << "outline point " << j;
    EXPECT_EQ(w.flap[6], w.flap[5]);
    EXPECT_EQ(w.flap[7], w.flap[5]);
    EXPECT_NE(w.flap[5], w.flap[4]);

    // The mirrored flipper's tip rises with the first one and lies across from it.
    StillFish(whale, 4);
    whale.m_wave[3] = WaveOsc{1.0f, 0, 0.0981748f, 0.05f, 0.5235987f};
    RecordingSink sink;
    whale.Draw(0);
    const RecordingSink::Emitted& tip = sink.vertices[500 + 12];
    const RecordingSink::Emitted& mirrored = sink.vertices[500 + 26 + 12];
    const float flap = 4 * 0.05f * std::sin(5 * 0.0981748f + 1.0f);
    EXPECT_NEAR(tip.pos[2], 4 * -0.1466f + flap, 1e-5);
    EXPECT_NEAR(mirrored.pos[2], tip.pos[2], 1e-6);
    EXPECT_NEAR(mirrored.pos[1], -tip.pos[1], 1e-6);
    EXPECT_NEAR(tip.pos[1], 4 * -0.295f + flap, 1e-5);
}

TEST(ModelZatou, AFlipperPhaseAtTwoPiIsKeptAndThenRestarts) {
    CFishZatou whale = MakeWhale();
    WaveOsc& slot = whale.m_wave[3];
    slot.phase = 0.0f;
    slot.tick = 0;
    CFishZatou::Waves w{};
    for (int call = 0; call < 12 * 7; ++call) whale.Animate(w);
    EXPECT_FLOAT_EQ(slot.phase, 6.2831845f) << "twelve steps";
    for (int call = 0; call < 7; ++call) whale.Animate(w);
    EXPECT_EQ(slot.phase, 0.0f) << "the thirteenth step passes 2 pi";
}

TEST(ModelZatou, AnInactiveWhaleDrawsNothingButSwims) {
    CFishZatou whale = MakeWhale();
    StillFish(whale, 4);
    whale.m_fSpeed = 0.2f;
    whale.m_bActive = 0;
    RecordingSink sink;
    whale.Draw(0);
    EXPECT_TRUE(sink.vertices.empty());
    EXPECT_FLOAT_EQ(whale.m_fX, 1.0f - 0.2f);
}

}  // namespace
