// CFishModel06: its fills, the mouth, what each variant draws and the parts
// of its mesh with the extents they fill (its wave slots:
// test_models_wave_slots.cpp).
#include <GL/gl.h>

#include <cmath>

#include "models/FishModel06.h"
#include "models_test_util.h"

namespace {

CFishModel06 MakeFish() { return PlacedFish<CFishModel06>(9); }

// Passing modes copies out the primitive modes recorded during the draw. nullptr skips that copy.
std::vector<RecordingSink::Emitted> DrawStill(CFishModel06& fish, int variant, std::vector<unsigned>* modes = nullptr) {
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(variant);
    if (modes) *modes = sink.modes;
    return sink.vertices;
}

TEST(ModelModel06, WavesOfOneFrame) {
    CFishModel06 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    fish.m_wave[0].tick = 0;
    fish.m_wave[0].phase = 0.3f;
    // Only slot 0's tick is zeroed. Slot 9's phase is set to 0.3, and the expected anal values use
    // exactly 0.3.
    fish.m_wave[9].phase = 0.3f;
    CFishModel06::Waves w{};
    fish.Animate(w);
    // Four open columns here, falling by 0.012 from 0.06, against three in CFishModel05.
    const float open[6] = {0.06f, 0.048f, 0.036f, 0.024f, 0, 0};
    for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR(w.lowerJaw[c], open[c], 1e-6) << "lower jaw " << c;
        EXPECT_NEAR(w.upperJaw[c], open[c], 1e-6) << "upper jaw " << c;
    }
    for (int i = 0; i < 10; ++i) {
        // The body ramp begins after station 2. At i = 4: 1 × 0.01 × sin(4 × 0.26179937 + 0.3) × 4
        // ≈ 0.0390.
        const float expected = i < 3 ? 0.0f : (i - 3) * 0.01f * std::sin(i * 0.26179937f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to station 2";
    }
    for (int i = 0; i < 10; ++i) {
        // The anal fill is the plain slot-9 sine (freq 0.7853981, amp 0.03) with no ramp. Ray 0 is
        // therefore sin(0.3) × 4 × 0.03 ≈ 0.0355, not zero.
        EXPECT_NEAR(w.anal[i], std::sin(i * 0.7853981f + 0.3f) * 4 * 0.03f, 1e-6) << "anal: the slot-9 wave " << i;
    }
}

TEST(ModelModel06, EachVariantDrawsItsParts) {
    struct Row {
        int variant;
        std::size_t vertices;
        int lineStrips;  // the ray-only pectoral fins
    };
    // Variants 0 and 1 draw all 438 vertices. Variant 3 drops 60 and draws its pectorals as two
    // GL_LINES batches. Variant 4 drops 24.
    for (const Row& r : {Row{0, 438, 0}, Row{3, 378, 2}, Row{4, 414, 0}, Row{1, 438, 0}}) {
        CFishModel06 fish = MakeFish();
        std::vector<unsigned> modes;
        EXPECT_EQ(DrawStill(fish, r.variant, &modes).size(), r.vertices) << "variant " << r.variant;
        EXPECT_EQ(std::count(modes.begin(), modes.end(), GL_LINES), r.lineStrips) << "variant " << r.variant;
        // Every recorded batch must be either a quad strip or one of the line batches; no other
        // primitive mode may appear.
        EXPECT_EQ(std::count(modes.begin(), modes.end(), GL_QUAD_STRIP) + r.lineStrips,
                  static_cast<long>(modes.size()))
            << "variant " << r.variant;
    }
}

TEST(ModelModel06, RigidPartsTurnWithTheirSegments) {
    CFishModel06 rest = MakeFish();
    const std::vector<RecordingSink::Emitted> still = DrawStill(rest, 0);
    CFishModel06 fish = MakeFish();
    // The offsets follow the span table's runs in emission order: body 0 to 160, upper jaw 160,
    // lower jaw 208, then the fins, pectorals at 288, pelvics at 332, and eyes at 398 after the 26
    // tail vertices.
    ExpectPartsTurnWithTheirSegments(still, DrawWithSpreadSegments(fish, 0),
                                     {{"upper jaw", 160, 48, 0},
                                      {"lower jaw", 208, 48, 0},
                                      {"pectoral fins", 288, 44, 2},
                                      {"pelvic fins", 332, 40, 4},
                                      {"eyes", 398, 40, 0}},
                                     "CFishModel06");
}

TEST(ModelModel06, MeshPartsFillTheirExtents) {
    CFishModel06 fish = MakeFish();
    // The dorsal fin's y runs from -0.012 to 0 and the tail's from -0.004 to 0, so these median
    // fins sit slightly off the midplane on one side.
    ExpectPartSpans(DrawStill(fish, 0),
                    {{"body", 160, {-0.377f, -0.072f, -0.12f}, {0.398f, 0.072f, 0.096f}},
                     {"upper jaw", 48, {-0.5f, -0.058f, -0.066f}, {-0.374f, 0.058f, 0.043f}},
                     {"lower jaw", 48, {-0.499f, -0.058f, -0.092f}, {-0.374f, 0.058f, -0.032f}},
                     {"dorsal fin", 20, {-0.074f, -0.012f, 0.063f}, {0.11f, 0, 0.193f}},
                     {"second dorsal fin", 12, {0.226f, -0.001f, 0.037f}, {0.305f, 0, 0.075f}},
                     {"pectoral fins", 44, {-0.271f, -0.184f, -0.149f}, {-0.137f, 0.184f, -0.02f}},
                     {"pelvic fins", 40, {0.001f, -0.096f, -0.193f}, {0.106f, 0.096f, -0.099f}},
                     {"tail fin", 26, {0.336f, -0.004f, -0.131f}, {0.5f, 0, 0.098f}},
                     {"eyes", 40, {-0.431f, -0.047f, -0.019f}, {-0.391f, 0.047f, 0.021f}}},
                    1.0f, "CFishModel06");
}

}  // namespace
