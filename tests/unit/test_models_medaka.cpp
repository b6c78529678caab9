// CFishMedakaF: the head's opening and its timer, the body ramp and the
// tail following it, and the parts of its mesh with the extents and skin
// they fill.
#include "models/FishMedakaF.h"
#include "models_test_util.h"

namespace {

// Each test builds a fresh fish, so wave ticks and flags start the same way every time.
CFishMedakaF MakeFish() { return PlacedFish<CFishMedakaF>(79); }

// Where the parts begin among the vertices of one Draw.
constexpr int kHeadTopAt = 300, kSnoutAt = 360, kTailAt = 536;

// Column c of a cap's first band is at offsets 2c and 2c + 1. Each cap has two halves, 30 vertices
// per head-top half, so the mirror column starts 30 later.
TEST(ModelMedaka, TheHeadOpensTowardTheSidesOnA52FrameTimer) {
    CFishMedakaF fish = MakeFish();
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> shut = DrawnVertices(fish);
    // Clearing m_bFinFlag on the same still fish opens the head, so the next draw differs from the
    // shut one only by the opening.
    fish.m_bFinFlag = 0;
    const std::vector<RecordingSink::Emitted> open = DrawnVertices(fish);
    // Column c of a cap's first band: its points 2c and 2c + 1; the mirror
    // half moves alike.
    struct Row {
        const char* point;
        int at;
        float dz;
    };
    // The head top rises 0.048 at column 4 and stays still on its midline. The snout drops 0.036
    // at column 3 and leaves columns 4 and 5 still.
    const Row rows[] = {{"head top, midline", kHeadTopAt, 0},
                        {"head top, column 4", kHeadTopAt + 8, 0.048f},
                        {"head top's mirror, column 4", kHeadTopAt + 30 + 8, 0.048f},
                        {"snout, column 3", kSnoutAt + 6, -0.036f},
                        {"snout, column 4", kSnoutAt + 8, 0},
                        {"snout, column 5", kSnoutAt + 10, 0}};
    for (const Row& r : rows) EXPECT_NEAR(open[r.at].pos[2] - shut[r.at].pos[2], r.dz, 1e-5) << r.point;

    // The tick in slot 1 starts at t, and draws run until head-top column 4 leaves its shut
    // height. Tick 0 opens on draw 53 and tick 9 on draw 44. The 60-draw cap stops the loop if the
    // head never opens.
    for (int t : {0, 9}) {
        CFishMedakaF timed = MakeFish();
        timed.m_wave[1].tick = t;
        int draw = 0;
        bool opened = false;
        while (!opened && draw < 60) {
            timed.m_nWanderTick = 0;
            const std::vector<RecordingSink::Emitted> v = DrawnVertices(timed);
            ++draw;
            opened = v[kHeadTopAt + 8].pos[2] != shut[kHeadTopAt + 8].pos[2];
        }
        EXPECT_EQ(draw, 53 - t) << "the head first opens from tick " << t;
    }
}

TEST(ModelMedaka, TheBodyRampAndTheTailFollowingIt) {
    CFishMedakaF fish = MakeFish();
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> rest = DrawnVertices(fish);
    StillFish(fish, 4);
    // The fields are phase 1, tick 0, freq 0.26179937, amp 0 and step. Columns 0 to 7 stay still,
    // and column c from 8 on takes (c - 7) x 0.01 x sin(c x freq + 1). Column 10 gives 0.03 x
    // sin(3.618), about -0.0138.
    fish.m_wave[0] = {1.0f, 0, 0.26179937f, 0.0f, 0.7853981f};
    CFishMedakaF::Waves w{};
    fish.Animate(w);
    for (int c = 0; c < 15; ++c) {
        const float expected = c < 8 ? 0.0f : (c - 7) * 0.01f * std::sin(c * 0.26179937f + 1.0f);
        EXPECT_NEAR(w.body[c], expected, 1e-6) << "column " << c;
    }
    // Animate leaves the ramp's last factor in the slot: (14 - 7) x 0.01 = 0.07.
    EXPECT_FLOAT_EQ(fish.m_wave[0].amp, 0.07f);
    EXPECT_LE(std::fabs(w.body[14]) * 4, 0.28f);
    fish.m_wave[0].tick = 0;
    // Tick and phase are set back to the values w was computed from, so the draw's sway can be
    // compared with w.
    fish.m_wave[0].phase = 1.0f;
    const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish);
    // The tail's rear edge sways with column 12, its base with column 14.
    EXPECT_NEAR(v[kTailAt].pos[1] - rest[kTailAt].pos[1], 4 * w.body[12], 1e-5);
    // The tail starts at 300 + 60 + 48 + 16 + 44 + 40 + 28 = 536. The factor 4 matches the size
    // given to StillFish.
    EXPECT_NEAR(v[kTailAt + 1].pos[1] - rest[kTailAt + 1].pos[1], 4 * w.body[14], 1e-5);
}

TEST(ModelMedaka, MeshPartsFillTheirExtentsAndSkin) {
    CFishMedakaF fish = MakeFish();
    StillFish(fish, 1);
    // The nine counts total 638 vertices, and the offsets above depend on the first few of them.
    ExpectPartSpans(
        DrawnVertices(fish),
        {{"body", 300, {-0.457f, -0.056f, -0.116f}, {0.334f, 0.056f, 0.095f}, {0.056f, 0.993f}, {1.354f, 1.728f}},
         {"head top", 60, {-0.487f, -0.033f, 0.016f}, {-0.444f, 0.033f, 0.062f}, {0.021f, 0.072f}, {1.576f, 1.669f}},
         {"snout", 48, {-0.5f, -0.033f, -0.021f}, {-0.449f, 0.033f, 0.047f}, {0.006f, 0.066f}, {1.522f, 1.631f}},
         {"dorsal fin", 16, {0.147f, -0.001f, 0.065f}, {0.262f, 0, 0.148f}, {0.287f, 0.632f}, {1.006f, 1.257f}},
         {"pectoral fins", 44, {-0.265f, -0.156f, -0.077f}, {-0.136f, 0.156f, 0.061f}, {0.655f, 0.994f},
          {1.740f, 1.994f}},
         {"pelvic fins", 40, {-0.126f, -0.045f, -0.148f}, {-0.046f, 0.045f, -0.095f}, {0.006f, 0.271f},
          {1.006f, 1.206f}},
         {"anal fin", 28, {-0.016f, 0, -0.134f}, {0.271f, 0.002f, -0.021f}, {0.006f, 0.642f}, {1.742f, 1.991f}},
         {"tail fin", 30, {0.298f, -0.003f, -0.077f}, {0.499f, 0, 0.118f}, {0.644f, 0.993f}, {1.006f, 1.343f}},
         {"eyes", 72, {-0.449f, -0.045f, -0.022f}, {-0.379f, 0.045f, 0.047f}, {0.009f, 0.129f}, {1.221f, 1.339f}}},
        1.0f, "CFishMedakaF", 1e-3f);
}

}  // namespace
