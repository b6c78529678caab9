// CFishModel07: its fills, the mouth, the fins' waves and the parts of its
// mesh with the extents they must fill (its wave slots:
// test_models_wave_slots.cpp).
#include <cmath>

#include "models/FishModel07.h"
#include "models_test_util.h"

namespace {

CFishModel07 MakeFish() { return PlacedFish<CFishModel07>(9); }

// Where each part's vertices start in a Draw.
constexpr std::size_t kDorsal = 280, kThirdDorsal = 302, kPectoral = 314, kTail = 372;

TEST(ModelModel07, WavesOfOneFrame) {
    CFishModel07 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    for (int slot : {0, 3, 7}) {
        fish.m_wave[slot].tick = 0;
        fish.m_wave[slot].phase = 0.3f;
    }
    CFishModel07::Waves w{};
    fish.Animate(w);
    // The upper jaw opens over six columns from 0.084 down by 0.012. The lower jaw is the same
    // list shifted by one (lower[c] = upper[c + 1]), so it opens one column less, from 0.072.
    const float upper[7] = {0.084f, 0.072f, 0.06f, 0.048f, 0.036f, 0.024f, 0};
    for (int c = 0; c < 7; ++c) EXPECT_NEAR(w.upperJaw[c], upper[c], 1e-6) << "upper jaw " << c;
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(w.lowerJaw[c], upper[c + 1], 1e-6) << "lower jaw " << c;
    for (int i = 0; i < 11; ++i) {
        const float expected = i < 7 ? 0.0f : (i - 7) * 0.01f * std::sin(i * 0.26179937f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to station 7";
    }
    for (int i = 0; i < 7; ++i) {
        // The dorsal ramp runs the other way: (6 - i) × 0.0025 is largest at ray 0 (0.015 ×
        // sin(0.3) × 4 ≈ 0.0177) and zero at ray 6.
        EXPECT_NEAR(w.dorsal[i], (6 - i) * 0.0025f * std::sin(i * 0.19634953f + 0.3f) * 4, 1e-6) << "dorsal " << i;
    }
    // Slot 3's tick went from 0 to 2 in one Animate call, so two fills each advance it.
    EXPECT_EQ(fish.m_wave[3].tick, 2) << "slot 3 counted twice";
    // The pelvic wave is slot 7's ramp, 0 at the root column.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(w.pelvic[i], i * 0.005f * std::sin(i * 0.7853981f + 0.3f) * 4, 1e-6) << "pelvic " << i;
    }
}

TEST(ModelModel07, FinsMoveAsTheirWavesSay) {
    CFishModel07 fish = MakeFish();
    const std::vector<RecordingSink::Emitted> rest = DrawStillAt(fish, 1);
    StillFish(fish, 1);
    // StillFish runs after the rest draw, so only these phases and slot 11's amp differ from the
    // rest pose.
    for (int slot : {0, 3, 6, 11}) fish.m_wave[slot].phase = 1.0f;
    fish.m_wave[11].amp = 0.01f;
    RecordingSink moved;
    fish.Draw();
    const std::vector<RecordingSink::Emitted>& v = moved.vertices;
    ASSERT_EQ(v.size(), rest.size());
    // s1 = sin(1) ≈ 0.8415, so w8 ≈ 0.008415, w10 = 3 × w8 ≈ 0.02524 and t ≈ 0.008415.
    const float s1 = std::sin(1.0f), w8 = 0.01f * s1, w10 = 3 * w8, t = 0.01f * s1;
    struct Row {
        const char* name;
        std::size_t vertex;
        int axis;
        float offset;
    };
    // Dorsal rows move in y with the (6 - i) ramp, so the front edge moves 0.015 × s1 and the last
    // edge does not move. The third dorsal takes half the station-8 sway between stations 7 and 8.
    // Pectoral tips move in z by the same sign on both sides. All tail vertices carry the
    // station-10 sway, and the lobes add slot 11's own t.
    const Row rows[] = {
        {"dorsal front edge", kDorsal, 1, 6 * 0.0025f * s1},
        {"dorsal front root", kDorsal + 1, 1, 0},
        {"dorsal last edge", kDorsal + 12, 1, 0},
        {"third dorsal, between stations 7 and 8", kThirdDorsal + 1, 1, 0.5f * w8},
        {"third dorsal on station 8", kThirdDorsal + 7, 1, w8},
        {"pectoral tip, stored side", kPectoral + 12, 2, 6 * 0.01f * s1},
        {"pectoral tip, mirrored", kPectoral + 14 + 13, 2, 6 * 0.01f * s1},
        {"pectoral root", kPectoral + 1, 2, 0},
        {"tail upper tip", kTail, 1, w10 + t},
        {"tail upper lobe root", kTail + 9, 1, w10 + t},
        {"tail root column 5", kTail + 10, 1, w10},
        {"tail root column 8", kTail + 17, 1, w10},
        {"tail lower lobe", kTail + 18, 1, w10 + t},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(v[r.vertex].pos[r.axis] - rest[r.vertex].pos[r.axis], r.offset, 1e-6) << r.name;
    }
}

TEST(ModelModel07, RigidPartsTurnWithTheirSegments) {
    CFishModel07 rest = MakeFish(), fish = MakeFish();
    // Each entry gives a part's first vertex and count. These agree with the k-constants and the
    // span table, such as anal 358 for 14 vertices.
    ExpectPartsTurnWithTheirSegments(DrawStillAt(rest, 1), DrawWithSpreadSegments(fish),
                                     {{"upper jaw", 0, 56, 0},
                                      {"lower jaw", 56, 48, 0},
                                      {"pectoral fins", kPectoral, 28, 2},
                                      {"anal fin", 358, 14, 7},
                                      {"tail fin", kTail, 28, 10},
                                      {"eyes", 400, 40, 0}},
                                     "CFishModel07");
}

// Every part about y = 0.053: at size 4 the fish sits 0.21 beside its position.
TEST(ModelModel07, MeshPartsFillTheirExtents) {
    // The same unit extents are checked at sizes 1 and 4, with the size passed as the scale. The
    // mesh, including its y offset, must therefore grow uniformly with size.
    for (int size : {1, 4}) {
        CFishModel07 fish = MakeFish();
        ExpectPartSpans(DrawStillAt(fish, size),
                        {{"upper jaw", 56, {-0.5f, 0.011f, -0.026f}, {-0.285f, 0.095f, 0.026f}},
                         {"lower jaw", 48, {-0.398f, 0.011f, -0.053f}, {-0.285f, 0.095f, -0.02f}},
                         {"body", 176, {-0.285f, 0, -0.088f}, {0.399f, 0.106f, 0.098f}},
                         {"dorsal fin", 14, {-0.212f, 0.047f, 0.056f}, {0.102f, 0.053f, 0.185f}},
                         {"second dorsal fin", 8, {0.101f, 0.051f, 0.036f}, {0.216f, 0.053f, 0.067f}},
                         {"third dorsal fin", 12, {0.233f, 0.052f, 0.022f}, {0.303f, 0.053f, 0.057f}},
                         {"pectoral fins", 28, {-0.197f, -0.107f, -0.055f}, {-0.065f, 0.213f, -0.027f}},
                         {"pelvic fins", 16, {-0.179f, 0.032f, -0.122f}, {-0.068f, 0.074f, -0.077f}},
                         {"anal fin", 14, {0.075f, 0.054f, -0.151f}, {0.18f, 0.055f, -0.063f}},
                         {"tail fin", 28, {0.329f, 0.053f, -0.185f}, {0.5f, 0.053f, 0.148f}},
                         {"eyes", 40, {-0.305f, 0.012f, -0.014f}, {-0.281f, 0.095f, 0.011f}}},
                        static_cast<float>(size), "CFishModel07 at size " + std::to_string(size));
    }
}

}  // namespace
