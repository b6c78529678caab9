// CFishNeonTetra: its wave slots and their reset, its mesh in every
// variant, the deep fork of variant 2 and the opening mouth.
#include "models/FishNeonTetra.h"
#include "models/FishNeonTetraMesh.h"
#include "models_test_util.h"

namespace {

CFishNeonTetra MakeTetra() { return PlacedFish<CFishNeonTetra>(84); }

std::vector<RecordingSink::Emitted> DrawnStill(int variant, int size) {
    CFishNeonTetra fish = MakeTetra();
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw(variant);
    return sink.vertices;
}

constexpr std::size_t kHead = 400;
constexpr std::size_t kJaw = kHead + 84;
constexpr std::size_t kTail = 400 + 84 + 56 + 8 + 20 + 92 + 36 + 24;

TEST(ModelNeonTetra, ConstructsAndResetsItsWaves) {
    const std::vector<int> n = PeekRandom(18, 6);
    CFishNeonTetra fish;
    ExpectFiveDrawStart(fish, n);
    ExpectSlots(fish, {{0, 0.098174766f, 0.0f, 0.39269906f},
                       {1, 0.0f, 0.003f, 0.0f},
                       {5, 0.13089968f, 0.01f, 0.39269906f},
                       {7, 0.15707962f, 0.03f, 0.39269906f},
                       {9, 0.7853981f, 0.01f, 0.52359873f},
                       {10, 0.7853981f, 0.02f, 0.39269906f}});
    struct Row {
        float speed, factor;
    };
    for (const Row& r : {Row{0.2f, 1.5f}, Row{0.1f, 1.0f}}) {
        const std::vector<int> next = PeekRandom(19, 2);
        fish.m_wave[0].amp = 0.25f;
        fish.SetWaveParams(r.speed, r.speed, r.speed, false);
        EXPECT_EQ(plat::rand(), next[1]) << "one number drawn at " << r.speed;
        ExpectSlots(fish,
                    {{0, 0.26179937f, 0.25f, 0.7853981f * r.factor},
                     {5, 0.19634953f, 0.01f * r.factor, 0.52359873f * r.factor},
                     {7, 0.15707962f, 0.03f, 0.39269906f},
                     {10, 0.7853981f, 0.02f, 0.39269906f}},
                    "after the reset at " + std::to_string(r.speed) + ", slot");
    }
}

TEST(ModelNeonTetra, DrawsItsPartsInTheirBoxesInEveryVariant) {
    for (int variant : {0, 1, 2}) {
        const std::string label = "variant " + std::to_string(variant);
        CFishNeonTetra fish = MakeTetra();
        StillFish(fish, 1);
        RecordingSink sink;
        fish.Draw(variant);
        ExpectQuadStrips(
            sink, {{10, 40}, {6, 14}, {4, 14}, {1, 8}, {1, 20}, {2, 46}, {2, 18}, {1, 24}, {1, 62}, {4, 14}}, label);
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
        const std::size_t i = kTail + 2 * static_cast<std::size_t>(r.point);
        EXPECT_NEAR(forked[i].pos[0] - plain[i].pos[0], r.dx, 1e-5) << "outline point " << r.point;
        EXPECT_EQ(forked[i + 1].pos[0], plain[i + 1].pos[0]) << "root " << r.point;
    }
}

TEST(ModelNeonTetra, TheMouthOpensOnItsFiftySecondDraw) {
    for (int tick : {0, 7, 14}) {
        CFishNeonTetra fish = MakeTetra();
        StillFish(fish, 4);
        fish.m_wave[1].tick = tick;
        int draws = 0;
        while (fish.m_bFinFlag && draws < 60) {
            fish.m_nWanderTick = 0;
            fish.Draw(0);
            ++draws;
        }
        EXPECT_EQ(draws, 52 - tick) << "slot 1 starting at tick " << tick;
    }
    // Open: the upper head rises by i x 0.003 up to column 5, the jaw sinks
    // up to column 3; the columns on the body stay.
    const std::vector<RecordingSink::Emitted> shut = DrawnStill(0, 4);
    CFishNeonTetra fish = MakeTetra();
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    RecordingSink sink;
    fish.Draw(0);
    for (std::size_t i = kHead; i < kJaw + 56; ++i) {
        const bool head = i < kJaw;
        const std::size_t column = ((i - (head ? kHead : kJaw)) % 14) / 2;
        const float lift = head ? (column < 6 ? column : 0) : (column < 4 ? -1.0f * column : 0);
        EXPECT_NEAR(sink.vertices[i].pos[2] - shut[i].pos[2], 4 * 0.003f * lift, 1e-6) << "vertex " << i;
    }
}

TEST(ModelNeonTetra, TheFrontHalfKeepsStill) {
    CFishNeonTetra fish = MakeTetra();
    for (WaveOsc& w : fish.m_wave) w.phase = 1.0f;
    CFishNeonTetra::Waves w{};
    fish.Animate(w);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(w.sway[i], 0.0f) << "column " << i;
    EXPECT_NE(w.sway[11], 0.0f);
}

TEST(ModelNeonTetra, AnInactiveTetraDrawsNothingButSwims) {
    CFishNeonTetra fish = MakeTetra();
    StillFish(fish, 4);
    fish.m_fSpeed = 0.2f;
    fish.m_bActive = 0;
    RecordingSink sink;
    fish.Draw(2);
    EXPECT_TRUE(sink.vertices.empty());
    EXPECT_FLOAT_EQ(fish.m_fX, 1.0f - 0.2f);
}

}  // namespace
