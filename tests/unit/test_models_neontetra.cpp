// CFishNeonTetra: its mesh in every variant and the deep fork of variant 2
// (its mouth with the chub's).
#include "models/FishNeonTetra.h"
#include "models/FishNeonTetraMesh.h"
#include "models_test_util.h"

namespace {

CFishNeonTetra MakeTetra() { return PlacedFish<CFishNeonTetra>(84); }

// The sink lives for exactly one Draw, so it returns only that frame's vertices.
std::vector<RecordingSink::Emitted> DrawnStill(int variant, int size) {
    CFishNeonTetra fish = MakeTetra();
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw(variant);
    return sink.vertices;
}

// The parts drawn before the tail add up to 720 vertices: body, upper head, lower jaw, dorsal,
// adipose, pectoral, pelvic and anal.
constexpr std::size_t kTail = 400 + 84 + 56 + 8 + 20 + 92 + 36 + 24;

TEST(ModelNeonTetra, DrawsItsPartsInTheirBoxesInEveryVariant) {
    for (int variant : {0, 1, 2}) {
        const std::string label = "variant " + std::to_string(variant);
        CFishNeonTetra fish = MakeTetra();
        StillFish(fish, 1);
        RecordingSink sink;
        fish.Draw(variant);
        // Each pair is a strip count and its vertex count. For example, 10 x 40 = 400 body
        // vertices and 2 x 46 = 92 pectoral vertices, for 838 in all.
        ExpectQuadStrips(
            sink, {{10, 40}, {6, 14}, {4, 14}, {1, 8}, {1, 20}, {2, 46}, {2, 18}, {1, 24}, {1, 62}, {4, 14}}, label);
        // Only variant 2 pulls the tail's rear edge in, from 0.499 to 0.475.
        const float tailEnd = variant == 2 ? 0.475f : 0.499f;
        ExpectPartSpans(sink.vertices,
                        {{"body", 400, {-0.414f, -0.081f, -0.175f}, {0.359f, 0.081f, 0.103f}},
                         {"upper head", 84, {-0.499f, -0.06f, -0.072f}, {-0.407f, 0.06f, 0.036f}},
                         {"lower jaw", 56, {-0.5f, -0.06f, -0.122f}, {-0.406f, 0.06f, -0.027f}},
                         {"dorsal fin", 8, {-0.093f, -0.002f, 0.079f}, {0.043f, 0.0f, 0.235f}},
                         {"adipose fin", 20, {0.177f, -0.001f, 0.022f}, {0.241f, 0.0f, 0.055f}},
                         {"pectoral fins", 92, {-0.307f, -0.224f, -0.149f}, {-0.186f, 0.224f, -0.095f}},
                         {"pelvic fins", 36, {-0.094f, -0.05f, -0.232f}, {-0.014f, 0.05f, -0.158f}},
                         {"anal fin", 24, {0.002f, 0.0f, -0.235f}, {0.234f, 0.003f, -0.064f}},
                         {"tail fin", 62, {0.274f, -0.003f, -0.181f}, {tailEnd, 0.0f, 0.139f}},
                         {"eyes", 56, {-0.456f, -0.066f, -0.072f}, {-0.369f, 0.066f, 0.016f}}},
                        1.0f, label, 5e-4f);
        ExpectInSkinLayout(sink.vertices, FishNeonTetraSkin::kAll, label);
    }
}

TEST(ModelNeonTetra, VariantTwoPullsTheTailsOutlineIn) {
    const std::vector<RecordingSink::Emitted> plain = DrawnStill(0, 4);
    const std::vector<RecordingSink::Emitted> forked = DrawnStill(2, 4);
    // Variants 1 and 7 must match variant 0 exactly, so only variant 2 changes the shape.
    for (int variant : {1, 7}) {
        const std::vector<RecordingSink::Emitted> same = DrawnStill(variant, 4);
        for (std::size_t i = 0; i < plain.size(); ++i)
            for (int a = 0; a < 3; ++a) ASSERT_EQ(same[i].pos[a], plain[i].pos[a]) << "variant " << variant;
    }
    struct Row {
        int point;
        float dx;
    };
    for (const Row& r : {Row{15, -0.256f}, Row{14, -0.224f}, Row{30, -0.016f}, Row{0, 0.0f}}) {
        // Outline points are the even vertices of the tail strip and roots the odd ones. At size
        // 4, point 15 moves in by 0.256 and point 0 does not move.
        const std::size_t i = kTail + 2 * static_cast<std::size_t>(r.point);
        EXPECT_NEAR(forked[i].pos[0] - plain[i].pos[0], r.dx, 1e-5) << "outline point " << r.point;
        EXPECT_EQ(forked[i + 1].pos[0], plain[i + 1].pos[0]) << "root " << r.point;
    }
}

TEST(ModelNeonTetra, TheFrontHalfKeepsStill) {
    CFishNeonTetra fish = MakeTetra();
    // All slots are set to a nonzero phase, so a zero sway comes from the column itself and not
    // from a zero wave.
    for (WaveOsc& w : fish.m_wave) w.phase = 1.0f;
    CFishNeonTetra::Waves w{};
    fish.Animate(w);
    // Columns 0 to 10 stay exactly still, and column 11 is the first to sway.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(w.sway[i], 0.0f) << "column " << i;
    EXPECT_NE(w.sway[11], 0.0f);
}

}  // namespace
