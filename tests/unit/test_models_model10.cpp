// CFishModel10: its fills, the mouth and the parts of its mesh with the
// extents they must fill (its wave slots: test_models_wave_slots.cpp).
#include <cmath>

#include "models/FishModel10.h"
#include "models_test_util.h"

namespace {

// Every test builds its own fish through PlacedFish with the same argument 9, so no test sees
// state left by another.
CFishModel10 MakeFish() { return PlacedFish<CFishModel10>(9); }

// One Animate call fills the Waves. With c the column and c below 5, each jaw column opens by 4 x
// 0.003 x (6 - c): 0.072 at column 0, 0.024 at column 4, and 0 at column 5.
TEST(ModelModel10, WavesOfOneFrame) {
    CFishModel10 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    // Both ticks start at 0, so this first call keeps the mouth as set. The second call, with tick
    // 30, is the one that flips it.
    fish.m_wave[1].tick = 0;
    fish.m_wave[0].tick = 0;
    fish.m_wave[7].phase = 0.3f;  // the head of its wave would not be 0
    fish.m_wave[0].phase = 0.3f;
    CFishModel10::Waves w{};
    fish.Animate(w);
    for (int c = 0; c < 6; ++c) {
        const float open = c < 5 ? 4 * 0.003f * (6 - c) : 0.0f;
        EXPECT_NEAR(w.lowerJaw[c], open, 1e-6) << "lower jaw " << c;
        EXPECT_NEAR(w.upperJaw[c], open, 1e-6) << "upper jaw " << c;
    }
    for (int i = 0; i < 12; ++i) {
        // Columns 6 and up sway by (i - 6) x 0.01 x 4 x sin(i x 0.26179937 + 0.3). At column 7
        // that is 0.04 x sin(2.1326).
        const float expected = i < 6 ? 0.0f : (i - 6) * 0.01f * std::sin(i * 0.26179937f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to column 6";
    }
    // Only the first pelvic value is pinned here.
    EXPECT_EQ(w.pelvic[0], 0.0f) << "the pelvic wave's first value";
    // The expected anal value has no phase term, unlike the body's.
    EXPECT_NEAR(w.anal[9], std::sin(9 * 0.7853981f) * 4 * 0.05f, 1e-6) << "computed though not drawn";

    // A frame in which the timer flips the flag: the lower jaw still open, the upper shut.
    fish.m_wave[1].tick = 30;
    // A fresh Waves is used, so values left by the first call cannot stand in for what this frame
    // writes.
    CFishModel10::Waves flip{};
    fish.Animate(flip);
    EXPECT_GT(flip.lowerJaw[0], 0.0f);
    EXPECT_EQ(flip.upperJaw[0], 0.0f);
}

TEST(ModelModel10, FinsMoveAsTheirWavesSay) {
    // Both pectoral fins' edges rise together; the pelvic edges spread
    // mirror-wise; the second dorsal fin waves at its root.
    CFishModel10 fish = MakeFish();
    // The rest pose is drawn first. StillFish then stills the same fish again, so the amplitudes
    // and phases set below are the only change between the two draws.
    const std::vector<RecordingSink::Emitted> rest = DrawStillAt(fish, 1);
    StillFish(fish, 1);
    for (int slot : {4, 5, 7}) {
        fish.m_wave[slot].amp = 0.01f;
        fish.m_wave[slot].phase = 1.0f;
    }
    // The sink exists before Draw, so it records the vertices of this frame.
    RecordingSink moved;
    fish.Draw();
    const std::vector<RecordingSink::Emitted>& v = moved.vertices;
    ASSERT_EQ(v.size(), rest.size());
    // The part starts are running sums of the mesh counts. Body 192, upper jaw 72, lower jaw 24
    // and dorsal 16 put the second dorsal at 304, the pectorals at 314 and the pelvics at 338.
    const std::size_t secondDorsal = 192 + 72 + 24 + 16, pectoral = secondDorsal + 10, pelvic = pectoral + 24;
    const float e = 0.01f * std::sin(1.0f);
    // Vertices come in pairs per column, edge first and root second. The second dorsal moves its
    // odd root vertex in y, while its even edge vertex stays where it was.
    EXPECT_NEAR(v[secondDorsal + 1].pos[1] - rest[secondDorsal + 1].pos[1], e, 1e-6) << "second dorsal root";
    EXPECT_NEAR(v[secondDorsal].pos[1], rest[secondDorsal].pos[1], 1e-7) << "second dorsal edge";
    // The pectorals move in z. Their mirrored copy starts 12 vertices later and moves by the same
    // +e.
    EXPECT_NEAR(v[pectoral].pos[2] - rest[pectoral].pos[2], e, 1e-6) << "pectoral, stored side";
    EXPECT_NEAR(v[pectoral + 12].pos[2] - rest[pectoral + 12].pos[2], e, 1e-6) << "pectoral, mirrored";
    EXPECT_NEAR(v[pelvic + 4].pos[1] - rest[pelvic + 4].pos[1], e, 1e-6) << "pelvic, stored side";
    // The pelvic mirror, 22 vertices past the pelvic start, moves by -e in y, the opposite of the
    // stored side.
    EXPECT_NEAR(v[pelvic + 22].pos[1] - rest[pelvic + 22].pos[1], -e, 1e-6) << "pelvic, mirrored";
}

// Each row gives a part's name, its first vertex and its vertex count, and these starts agree with
// the counts in the extents test. For example, pelvic 338 + 36, anal 18 and tail 28 bring the eyes
// to 420.
TEST(ModelModel10, RigidPartsTurnWithTheirSegments) {
    CFishModel10 rest = MakeFish(), fish = MakeFish();
    ExpectPartsTurnWithTheirSegments(DrawStillAt(rest, 1), DrawWithSpreadSegments(fish),
                                     {{"upper jaw", 192, 72, 0},
                                      {"lower jaw", 264, 24, 0},
                                      {"pectoral fins", 314, 24, 3},
                                      {"pelvic fins", 338, 36, 5},
                                      {"eyes", 420, 40, 0}},
                                     "CFishModel10");
}

TEST(ModelModel10, MeshPartsFillTheirExtents) {
    CFishModel10 fish = MakeFish();
    // The counts add up to 460 vertices. At size 1 the fish spans x from -0.5 at the lower jaw to
    // 0.5 at the tail.
    ExpectPartSpans(DrawStillAt(fish, 1),
                    {{"body", 192, {-0.445f, -0.079f, -0.224f}, {0.347f, 0.079f, 0.176f}},
                     {"upper jaw", 72, {-0.491f, -0.054f, -0.084f}, {-0.428f, 0.054f, 0.022f}},
                     {"lower jaw", 24, {-0.5f, -0.044f, -0.102f}, {-0.428f, 0.044f, -0.022f}},
                     {"dorsal fin", 16, {-0.065f, -0.003f, 0.088f}, {0.142f, 0, 0.270f}},
                     {"second dorsal fin", 10, {0.187f, -0.001f, 0.033f}, {0.272f, 0, 0.081f}},
                     {"pectoral fins", 24, {-0.291f, -0.154f, -0.165f}, {-0.139f, 0.154f, -0.097f}},
                     {"pelvic fins", 36, {-0.072f, -0.068f, -0.269f}, {0.041f, 0.068f, -0.206f}},
                     {"anal fin", 18, {0.109f, 0, -0.253f}, {0.263f, 0.003f, -0.072f}},
                     {"tail fin", 28, {0.303f, -0.003f, -0.222f}, {0.5f, 0, 0.159f}},
                     {"eyes", 40, {-0.450f, -0.061f, -0.056f}, {-0.420f, 0.061f, -0.025f}}},
                    1.0f, "CFishModel10");
}

}  // namespace
