// CFishZatou: its mesh, and its flippers' and flukes' waves.
#include <cmath>

#include "models/FishZatou.h"
#include "models/FishZatouMesh.h"
#include "models_test_util.h"

namespace {

CFishZatou MakeWhale() { return PlacedFish<CFishZatou>(85); }

TEST(ModelZatou, DrawsItsPartsInTheirBoxes) {
    CFishZatou whale = MakeWhale();
    StillFish(whale, 1);
    RecordingSink sink;
    whale.Draw(0);
    // The strip counts match the part spans below: body 10×40 = 400 vertices, head 5×20 = 100,
    // flippers 2×26 = 52 and flukes 1×46 = 46, emitted in that order.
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
    // Phase 1 on every oscillator keeps each wave term nonzero wherever its shape lets it move.
    for (WaveOsc& w : whale.m_wave) w.phase = 1.0f;
    CFishZatou::Waves w{};
    whale.Animate(w);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(w.ramp[i], 0.0f) << "column " << i;
    EXPECT_NE(w.ramp[6], 0.0f);
    // The flap is symmetric about outline point 6, and points 5 to 7 share one value that differs
    // from point 4.
    for (int j = 0; j <= 12; ++j) EXPECT_EQ(w.flap[j], w.flap[12 - j]) << "outline point " << j;
    EXPECT_EQ(w.flap[6], w.flap[5]);
    EXPECT_EQ(w.flap[7], w.flap[5]);
    EXPECT_NE(w.flap[5], w.flap[4]);

    // The mirrored flipper's tip rises with the first one and lies across from it.
    StillFish(whale, 4);
    whale.m_wave[3] = WaveOsc{1.0f, 0, 0.0981748f, 0.05f, 0.5235987f};
    RecordingSink sink;
    whale.Draw(0);
    // The flippers start after the 500 body and head vertices; the mirrored flipper's strip starts
    // 26 vertices later.
    const RecordingSink::Emitted& tip = sink.vertices[500 + 12];
    const RecordingSink::Emitted& mirrored = sink.vertices[500 + 26 + 12];
    // Scale 4 times amplitude 0.05 times sin(5 × 0.0981748 + 1) ≈ 0.2 × 0.997 ≈ 0.199.
    const float flap = 4 * 0.05f * std::sin(5 * 0.0981748f + 1.0f);
    EXPECT_NEAR(tip.pos[2], 4 * -0.1466f + flap, 1e-5);
    EXPECT_NEAR(mirrored.pos[2], tip.pos[2], 1e-6);
    EXPECT_NEAR(mirrored.pos[1], -tip.pos[1], 1e-6);
    EXPECT_NEAR(tip.pos[1], 4 * -0.295f + flap, 1e-5);
}

}  // namespace
