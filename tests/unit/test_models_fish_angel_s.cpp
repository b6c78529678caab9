// CFishAngelS: construction, its size range, its waves and its mesh.
#include <cmath>

#include "models/FishAngelS.h"
#include "models/FishAngelSMesh.h"
#include "models_test_util.h"

namespace {

// Tests for CFishAngelS. They check the constructor's size, speed, fin flag, five random draws and
// wave slots, and that ChangeSize keeps the integer size within 5 to 7. They also check one frame
// of Animate filling a Waves struct, and the vertices of Draw: their part spans, their skin layout
// and which ones a wing flap moves. Many expected values carry a factor of 6, equal to the
// constructed m_nSize. The mesh tests pass the fish through StillFish before each Draw.
TEST(ModelAngelS, ConstructsWithItsDrawsAndSlots) {
    const std::vector<int> n = PeekRandom(7, 6);
    CFishAngelS fish;
    EXPECT_EQ(fish.m_nSize, 6);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_EQ(fish.m_bFinFlag, 1);
    ExpectFiveDrawStart(fish, n);
    ExpectSlots(fish, {{0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                  {3, 0.1963495f, 0.005f, 0.5235987f},
                       {4, 0, 0, 0},                       {5, 0.1963495f, 0.01f, 0.5235987f},
                       {7, 0.1963495f, 0.03f, 0.5235987f}, {9, 0.1963495f, 0.01f, 0.5235987f},
                       {10, 0.3141592f, 0.02f, 0.7853981f}, {11, 0.7853981f, 0.02f, 0.5235987f}});
}

TEST(ModelAngelS, SizeStaysWithinFiveToSeven) {
    struct Row {
        float amount;
        bool grow;
        int times;
        int size;
    };
    // Whole steps of 1 move the size by one and stop at 7 or 5 from the starting 6. A single step
    // of 0.9 leaves it at 6.
    for (const Row& r : {Row{1, true, 2, 7}, Row{1, false, 2, 5}, Row{0.9f, true, 1, 6}}) {
        CFishAngelS fish;
        for (int i = 0; i < r.times; ++i) fish.ChangeSize(r.amount, r.grow);
        EXPECT_EQ(fish.m_nSize, r.size) << r.amount << (r.grow ? " grow x" : " shrink x") << r.times;
    }
}

TEST(ModelAngelS, WavesOfOneFrame) {
    CFishAngelS fish;
    fish.m_wave[0].tick = 0;
    fish.m_wave[11].phase = 0.5f;
    CFishAngelS::Waves w{};
    fish.Animate(w);
    for (int i = 0; i < 14; ++i) {
        // Columns up to 7 stay flat, and later ones grow with their distance past 7. Column 8, for
        // example, is 1 x 0.005 x sin(8 x 0.2617994) x 6, about 0.026.
        const float expected = i <= 7 ? 0.0f : (i - 7) * 0.005f * std::sin(i * 0.2617994f) * 6;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to column 7";
    }
    EXPECT_NEAR(w.flap[0], std::sin(0.5f) * 6 * 0.02f, 1e-6) << "the wings rise by the flap";
    EXPECT_NEAR(fish.m_wave[0].amp, 6 * 0.005f, 1e-7) << "the last ramp factor stays as slot 0's amp";
}

TEST(ModelAngelS, MeshPartsFillTheirBoxes) {
    CFishAngelS fish = PlacedFish<CFishAngelS>(3);
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    EXPECT_EQ(sink.vertices.size(), 180u) << "5 body strips x 14 + 4 + 4 + 12 columns, two vertices each";
    ExpectPartSpans(sink.vertices,
                    {{"body", 140, {-0.4965f, -0.283f, -0.0291f}, {0.4675f, 0.283f, 0.0603f}},
                     {"front dorsal fin", 8, {0.1663f, 0, 0.0195f}, {0.2452f, 0.0037f, 0.0867f}},
                     {"rear dorsal fin", 8, {0.2621f, 0, 0.0106f}, {0.3335f, 0.0037f, 0.0657f}},
                     {"tail fin", 24, {0.3631f, 0, -0.0868f}, {0.4998f, 0.0065f, 0.0788f}}},
                    1.0f, "CFishAngelS");
    ExpectInSkinLayout(sink.vertices, FishAngelSSkin::kAll, "CFishAngelS");
}

TEST(ModelAngelS, OnlyTheWingEdgesFlap) {
    CFishAngelS fish = PlacedFish<CFishAngelS>(3);
    StillFish(fish, 6);
    RecordingSink still;
    fish.Draw();
    StillFish(fish, 6);
    fish.m_wave[11].phase = 1.0f;  // flap = sin(1) x 6 x 0.02
    fish.m_wave[11].amp = 0.02f;
    RecordingSink flapping;
    fish.Draw();
    ASSERT_EQ(still.vertices.size(), flapping.vertices.size());
    const float lift = std::sin(1.0f) * 6 * 0.02f;
    int moved = 0;
    // Only vertices whose z changes are checked. Each must rise by the same flap lift and sit near
    // |y| = 0.275 x 6, and exactly 8 of them may move.
    for (std::size_t i = 0; i < still.vertices.size(); ++i) {
        const float dz = flapping.vertices[i].pos[2] - still.vertices[i].pos[2];
        if (std::fabs(dz) > 1e-6f) {
            EXPECT_NEAR(dz, lift, 1e-5) << "vertex " << i;
            EXPECT_NEAR(std::fabs(still.vertices[i].pos[1]) / 6, 0.275f, 0.01f) << "vertex " << i << " is a wing tip";
            ++moved;
        }
    }
    EXPECT_EQ(moved, 8) << "columns 5 and 6 of the two edge strips and of the underside";
}

}  // namespace
