// CFishModel05: its fills, the mouth, its variants and the parts of its mesh
// with the extents they must fill (its wave slots: test_models_wave_slots.cpp).
#include <cmath>

#include "models/FishModel05.h"
#include "models_test_util.h"

namespace {

CFishModel05 MakeFish() { return PlacedFish<CFishModel05>(9); }

// Both jaws open to the same values here: 0.06 at column 0, falling by 0.012 per column, with the
// last two columns shut.
TEST(ModelModel05, WavesOfOneFrame) {
    CFishModel05 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    for (int slot : {0, 7}) {
        fish.m_wave[slot].tick = 0;
        fish.m_wave[slot].phase = 0.3f;
    }
    // With tick 6 and phase 0, the first fill of slot 3 advances the phase by its step of
    // 0.3926991. Both fills then see the stepped value. At ray 1: sin(0.7853981 + 0.3926991) × 4 ×
    // 0.004 ≈ 0.01478.
    fish.m_wave[3].tick = 6;  // the first of the frame's two fills steps the phase
    fish.m_wave[3].phase = 0.0f;
    CFishModel05::Waves w{};
    fish.Animate(w);
    const float open[5] = {0.06f, 0.048f, 0.036f, 0, 0};
    for (int c = 0; c < 5; ++c) {
        EXPECT_NEAR(w.lowerJaw[c], open[c], 1e-6) << "lower jaw " << c;
        EXPECT_NEAR(w.upperJaw[c], open[c], 1e-6) << "upper jaw " << c;
    }
    for (int i = 0; i < 10; ++i) {
        const float expected = i < 7 ? 0.0f : (i - 7) * 0.01f * std::sin(i * 0.2617994f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to station 7";
    }
    for (int i = 0; i < 7; ++i) {
        // The pelvic fill is the slot-7 sine (freq 0.1570796) with a ramp of i × 0.01. Column 0 is
        // therefore always zero.
        EXPECT_NEAR(w.pelvic[i], i * 0.01f * std::sin(i * 0.1570796f + 0.3f) * 4, 1e-6) << "pelvic " << i;
    }
    EXPECT_NEAR(w.secondDorsal[1], std::sin(0.7853981f + 0.3926991f) * 4 * 0.004f, 1e-6)
        << "the second fill sees the stepped phase";
    // The dorsal and second dorsal fills match at ray 1 to within 1e-7, so the dorsal fill is
    // computed from the same stepped phase.
    EXPECT_NEAR(w.dorsal[1], w.secondDorsal[1], 1e-7);

    // A frame in which the timer flips the flag: the lower jaw still open, the upper shut.
    fish.m_wave[1].tick = 30;
    CFishModel05::Waves flip{};
    fish.Animate(flip);
    EXPECT_GT(flip.lowerJaw[0], 0.0f);
    EXPECT_EQ(flip.upperJaw[0], 0.0f);
}

// Variant 3 emits 40 fewer vertices (436 against 396), exactly the eyes' run in the span table.
// Every other value drawn here, even -2, gives the full mesh. m_nVariant stores the passed number
// unchanged.
TEST(ModelModel05, VariantThreeHasNoEyeMesh) {
    struct Row {
        int variant;
        std::size_t vertices;
    };
    for (const Row& r : {Row{0, 436}, Row{1, 436}, Row{3, 396}, Row{-2, 436}}) {
        CFishModel05 fish = MakeFish();
        EXPECT_EQ(DrawStillAt(fish, 1, r.variant).size(), r.vertices) << "variant " << r.variant;
        EXPECT_EQ(fish.m_nVariant, r.variant);
    }
}

TEST(ModelModel05, FinsMoveAsTheirWavesSay) {
    // The pectoral edges spread away from the body, the pelvic edges close
    // toward it; the tail swings whole with station 8.
    CFishModel05 fish = MakeFish();
    // rest is recorded first, so the moved draw can be compared vertex by vertex. Sizes must
    // match, or the fixed offsets below would point at other parts.
    const std::vector<RecordingSink::Emitted> rest = DrawStillAt(fish, 1, 0);
    StillFish(fish, 1);
    for (int slot : {5, 7}) {
        fish.m_wave[slot].amp = 0.01f;
        fish.m_wave[slot].phase = 1.0f;
    }
    fish.m_wave[0].phase = 1.0f;
    fish.m_wave[0].freq = 1.0f;
    RecordingSink moved;
    fish.Draw(0);
    const std::vector<RecordingSink::Emitted>& v = moved.vertices;
    ASSERT_EQ(v.size(), rest.size());
    // These offsets follow the span table's consecutive runs. For example, pelvic 336 = 292 + 44
    // pectoral vertices. The mirrored copy starts halfway through each run: 22 for pectorals, 14
    // for pelvics.
    const std::size_t pectoral = 292, pelvic = 336, tail = 378;
    // p = 0.01 × sin(1) ≈ 0.008415. The pectoral edge moves by -p on the stored side and +p on the
    // mirrored side.
    const float p = 0.01f * std::sin(1.0f);
    EXPECT_NEAR(v[pectoral].pos[1] - rest[pectoral].pos[1], -p, 1e-6) << "pectoral, stored side";
    EXPECT_NEAR(v[pectoral + 22].pos[1] - rest[pectoral + 22].pos[1], p, 1e-6) << "pectoral, mirrored";
    // With slot 7's frequency stilled, column 2 of the pelvic ramp is 2 × 0.01 × sin(1) ≈ 0.01683.
    // The pelvic fins move with the opposite sign to the pectorals.
    const float ramp = 2 * 0.01f * std::sin(2 * 0.0f + 1.0f);  // column 2 of i x 0.01 (frequency stilled)
    EXPECT_NEAR(v[pelvic + 4].pos[1] - rest[pelvic + 4].pos[1], ramp, 1e-6) << "pelvic, stored side";
    EXPECT_NEAR(v[pelvic + 18].pos[1] - rest[pelvic + 18].pos[1], -ramp, 1e-6) << "pelvic, mirrored";
    // Slot 0 has freq 1 and phase 1, so station 8 sways by 0.01 × sin(9) ≈ 0.00412. All 18 tail
    // vertices take that same offset.
    const float sway8 = 0.01f * std::sin(8.0f + 1.0f);
    for (std::size_t i = tail; i < tail + 18; ++i)
        EXPECT_NEAR(v[i].pos[1] - rest[i].pos[1], sway8, 1e-6) << "tail vertex " << i - tail;
}

TEST(ModelModel05, RigidPartsTurnWithTheirSegments) {
    CFishModel05 rest = MakeFish();
    const std::vector<RecordingSink::Emitted> still = DrawStillAt(rest, 1, 0);
    CFishModel05 fish = MakeFish();
    // Each entry gives a part's first vertex and vertex count. These agree with the runs in the
    // span table below, such as eyes at 396 for 40 vertices.
    ExpectPartsTurnWithTheirSegments(still, DrawWithSpreadSegments(fish, 0),
                                     {{"upper jaw", 0, 40, 0},
                                      {"lower jaw", 40, 40, 0},
                                      {"pectoral fins", 292, 44, 2},
                                      {"pelvic fins", 336, 28, 2},
                                      {"eyes", 396, 40, 0}},
                                     "CFishModel05");
}

TEST(ModelModel05, MeshPartsFillTheirExtents) {
    CFishModel05 fish = MakeFish();
    // The jaws reach -0.47 and -0.499 rather than -0.5, and the tail reaches 0.499. The paired
    // parts span mirrored y ranges.
    ExpectPartSpans(DrawStillAt(fish, 1, 0),
                    {{"upper jaw", 40, {-0.47f, -0.071f, -0.058f}, {-0.373f, 0.071f, 0.076f}},
                     {"lower jaw", 40, {-0.499f, -0.071f, -0.081f}, {-0.373f, 0.071f, 0.028f}},
                     {"body", 160, {-0.377f, -0.086f, -0.123f}, {0.391f, 0.086f, 0.123f}},
                     {"dorsal fin", 36, {-0.201f, 0, 0.102f}, {0.095f, 0, 0.224f}},
                     {"second dorsal fin", 16, {0.073f, 0, 0.048f}, {0.284f, 0, 0.145f}},
                     {"pectoral fins", 44, {-0.208f, -0.142f, -0.104f}, {-0.031f, 0.142f, -0.008f}},
                     {"pelvic fins", 28, {-0.213f, -0.083f, -0.224f}, {-0.074f, 0.083f, -0.107f}},
                     {"anal fin", 14, {0.114f, 0, -0.128f}, {0.279f, 0, -0.05f}},
                     {"tail fin", 18, {0.359f, 0, -0.099f}, {0.499f, 0, 0.1f}},
                     {"eyes", 40, {-0.391f, -0.066f, 0.014f}, {-0.331f, 0.066f, 0.074f}}},
                    1.0f, "CFishModel05");
}

}  // namespace
