// CFishModel08: its fills, the mouth and the parts of its mesh with the
// extents they must fill (its wave slots: test_models_wave_slots.cpp).
#include <cmath>

#include "models/FishModel08.h"
#include "models_test_util.h"

namespace {

CFishModel08 MakeFish() { return PlacedFish<CFishModel08>(9); }

TEST(ModelModel08, WavesOfOneFrame) {
    CFishModel08 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    fish.m_wave[0].tick = 0;
    // Slot 7's phase is non-zero, so a zero first anal value comes from the fill's shape, not from
    // sin(0).
    fish.m_wave[7].phase = 0.3f;  // the head of its wave would not be 0
    fish.m_wave[0].phase = 0.3f;
    CFishModel08::Waves w{};
    fish.Animate(w);
    for (int c = 0; c < 12; ++c) {
        // Lower jaw: 4 × 0.003 × (12 - c) gives 0.144 at column 0 and 0.024 at column 10, with
        // column 11 shut. The upper jaw follows the same rule over one column fewer, starting at
        // 0.132.
        EXPECT_NEAR(w.lowerJaw[c], c < 11 ? 4 * 0.003f * (12 - c) : 0.0f, 1e-6) << "lower jaw " << c;
    }
    for (int c = 0; c < 11; ++c) {
        EXPECT_NEAR(w.upperJaw[c], c < 10 ? 4 * 0.003f * (11 - c) : 0.0f, 1e-6) << "upper jaw " << c;
    }
    for (int i = 0; i < 10; ++i) {
        // The body ramp starts after column 5 with 0.014285714 per column. At i = 6: 0.014285714 ×
        // sin(6 × 0.26179937 + 0.3) × 4 ≈ 0.0546.
        const float expected = i < 5 ? 0.0f : (i - 5) * 0.014285714f * std::sin(i * 0.26179937f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to column 5";
    }
    EXPECT_EQ(w.anal[0], 0.0f) << "the anal wave's first value";

    // A frame in which the timer flips the flag: the lower jaw still open, the upper shut.
    fish.m_wave[1].tick = 30;
    CFishModel08::Waves flip{};
    fish.Animate(flip);
    EXPECT_GT(flip.lowerJaw[0], 0.0f);
    EXPECT_EQ(flip.upperJaw[0], 0.0f);
}

TEST(ModelModel08, FinsMoveAsTheirWavesSay) {
    // Each pair's edges spread mirror-wise; the second dorsal fin waves at
    // its edge; the dorsal fin does not sway with the body.
    CFishModel08 fish = MakeFish();
    const std::vector<RecordingSink::Emitted> rest = DrawStillAt(fish, 1);
    StillFish(fish, 1);
    for (int slot : {0, 4, 5, 9}) {
        fish.m_wave[slot].amp = 0.01f;
        fish.m_wave[slot].phase = 1.0f;
    }
    fish.m_wave[0].freq = 1.0f;  // the body sways at segment 6
    RecordingSink moved;
    fish.Draw();
    const std::vector<RecordingSink::Emitted>& v = moved.vertices;
    ASSERT_EQ(v.size(), rest.size());
    // dorsal = 340, secondDorsal = 356 and pectoral = 368. pelvic = 424 skips the 40 pectoral and
    // 16 anal vertices, matching the runs in the span table.
    const std::size_t dorsal = 160 + 132 + 48, secondDorsal = dorsal + 16, pectoral = secondDorsal + 12;
    const std::size_t pelvic = pectoral + 40 + 16;
    // e = 0.01 × sin(1) ≈ 0.008415 is the edge offset that slots 4, 5 and 9 give a fin edge.
    const float e = 0.01f * std::sin(1.0f);
    for (std::size_t i = dorsal; i < dorsal + 16; ++i)
        EXPECT_NEAR(v[i].pos[1], rest[i].pos[1], 1e-7) << "dorsal vertex " << i - dorsal;
    // Slot 0 has freq 1 and phase 1, so the body ramp at station 7 is 2 × 0.014285714 × sin(8) ≈
    // 0.02827. The second dorsal fin rides on it, and its edge adds e.
    const float sway7 = 2 * 0.014285714f * std::sin(7.0f + 1.0f);
    EXPECT_NEAR(v[secondDorsal].pos[1] - rest[secondDorsal].pos[1], e + sway7, 1e-6) << "second dorsal edge";
    EXPECT_NEAR(v[secondDorsal + 1].pos[1] - rest[secondDorsal + 1].pos[1], sway7, 1e-6) << "second dorsal root";
    EXPECT_NEAR(v[pectoral].pos[1] - rest[pectoral].pos[1], -e, 1e-6) << "pectoral, stored side";
    // Each paired fin's mirrored copy sits half a run later (20 for pectorals, 18 for pelvics) and
    // moves by the opposite sign.
    EXPECT_NEAR(v[pectoral + 20].pos[1] - rest[pectoral + 20].pos[1], e, 1e-6) << "pectoral, mirrored";
    EXPECT_NEAR(v[pelvic + 4].pos[1] - rest[pelvic + 4].pos[1], -e, 1e-6) << "pelvic, stored side";
    EXPECT_NEAR(v[pelvic + 22].pos[1] - rest[pelvic + 22].pos[1], e, 1e-6) << "pelvic, mirrored";
}

TEST(ModelModel08, RigidPartsTurnWithTheirSegments) {
    CFishModel08 rest = MakeFish(), fish = MakeFish();
    // Each entry gives a part's first vertex and count, for example the dorsal fin at 340 for 16
    // vertices, consistent with the offsets used above.
    ExpectPartsTurnWithTheirSegments(DrawStillAt(rest, 1), DrawWithSpreadSegments(fish),
                                     {{"upper jaw", 160, 132, 0},
                                      {"lower jaw", 292, 48, 0},
                                      {"dorsal fin", 340, 16, 6},
                                      {"pectoral fins", 368, 40, 1},
                                      {"pelvic fins", 424, 36, 6},
                                      {"eyes", 480, 40, 0}},
                                     "CFishModel08");
}

TEST(ModelModel08, MeshPartsFillTheirExtents) {
    CFishModel08 fish = MakeFish();
    // Parts are emitted in this order, with the anal fin before the pelvic fins, so their counts
    // give 520 vertices in consecutive runs.
    ExpectPartSpans(DrawStillAt(fish, 1),
                    {{"body", 160, {-0.374f, -0.078f, -0.152f}, {0.41f, 0.078f, 0.127f}},
                     {"upper jaw", 132, {-0.5f, -0.066f, -0.081f}, {-0.372f, 0.066f, 0.047f}},
                     {"lower jaw", 48, {-0.493f, -0.056f, -0.097f}, {-0.372f, 0.056f, -0.015f}},
                     {"dorsal fin", 16, {-0.028f, -0.007f, 0.087f}, {0.139f, 0, 0.221f}},
                     {"second dorsal fin", 12, {0.243f, -0.002f, 0.042f}, {0.352f, 0, 0.087f}},
                     {"pectoral fins", 40, {-0.253f, -0.18f, -0.135f}, {-0.168f, 0.18f, -0.068f}},
                     {"anal fin", 16, {0.18f, 0, -0.162f}, {0.308f, 0.002f, -0.041f}},
                     {"pelvic fins", 36, {0.029f, -0.047f, -0.219f}, {0.115f, 0.047f, -0.125f}},
                     {"tail fin", 20, {0.33f, -0.004f, -0.125f}, {0.5f, 0, 0.117f}},
                     {"eyes", 40, {-0.401f, -0.06f, -0.017f}, {-0.377f, 0.06f, 0.006f}}},
                    1.0f, "CFishModel08");
}

}  // namespace
