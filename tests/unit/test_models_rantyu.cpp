// CFishRantyu: its mesh, the long tail of variant 1, and a body that turns
// as one piece.
#include <cmath>

#include "models/FishRantyu.h"
#include "models/FishRantyuMesh.h"
#include "models_test_util.h"

namespace {

CFishRantyu MakeLionhead() { return PlacedFish<CFishRantyu>(89); }

// Size 1 makes the rotation and scale checks below compare against mesh-sized coordinates.
std::vector<RecordingSink::Emitted> DrawnStill(int variant) {
    CFishRantyu fish = MakeLionhead();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(variant);
    return sink.vertices;
}

// It is the sum of the body, face, mouth, pectoral, pelvic and anal counts: 776.
constexpr std::size_t kTail = 460 + 84 + 24 + 92 + 76 + 40;  // the tail's first vertex

TEST(ModelRantyu, DrawsItsPartsInTheirBoxes) {
    CFishRantyu fish = MakeLionhead();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(0);
    // The strip counts add up to 972 vertices. For example, the tail is 2 x 70 = 140.
    ExpectQuadStrips(sink, {{10, 46}, {6, 14}, {2, 12}, {2, 46}, {2, 38}, {2, 20}, {2, 70}, {4, 14}}, "CFishRantyu");
    ExpectPartSpans(sink.vertices,
                    {{"body", 460, {-0.468f, -0.149f, -0.175f}, {0.286f, 0.149f, 0.298f}},
                     {"face", 84, {-0.5f, -0.113f, -0.014f}, {-0.428f, 0.113f, 0.143f}},
                     {"mouth", 24, {-0.499f, -0.08f, -0.017f}, {-0.443f, 0.08f, 0.057f}},
                     {"pectoral fins", 92, {-0.198f, -0.27f, -0.141f}, {-0.078f, 0.27f, -0.033f}},
                     {"pelvic fins", 76, {-0.071f, -0.096f, -0.297f}, {0.088f, 0.096f, -0.153f}},
                     {"anal fins", 40, {0.145f, -0.051f, -0.032f}, {0.3f, 0.051f, 0.027f}},
                     {"tail", 140, {0.154f, -0.231f, -0.193f}, {0.5f, 0.231f, 0.151f}},
                     {"eyes", 56, {-0.405f, -0.121f, 0.054f}, {-0.336f, 0.121f, 0.121f}}},
                    1.0f, "CFishRantyu", 5e-4f);
    ExpectInSkinLayout(sink.vertices, FishRantyuSkin::kAll, "CFishRantyu");
}

TEST(ModelRantyu, VariantOneStretchesOnlyTheTailsOutline) {
    const std::vector<RecordingSink::Emitted> plain = DrawnStill(0);
    const std::vector<RecordingSink::Emitted> other = DrawnStill(7);
    const std::vector<RecordingSink::Emitted> longTail = DrawnStill(1);
    ASSERT_EQ(longTail.size(), plain.size());
    ASSERT_EQ(other.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Only the tail's even vertices, its outline, stretch: x grows by 1.4, so 0.5 becomes 0.7.
        // The odd root vertices keep their x.
        const bool outline = i >= kTail && i < kTail + 140 && (i - kTail) % 2 == 0;
        EXPECT_NEAR(longTail[i].pos[0], plain[i].pos[0] * (outline ? 1.4f : 1.0f), 1e-6) << "vertex " << i;
        for (int a = 1; a < 3; ++a) EXPECT_EQ(longTail[i].pos[a], plain[i].pos[a]) << "vertex " << i;
        for (int a = 0; a < 2; ++a) EXPECT_EQ(longTail[i].tex[a], plain[i].tex[a]) << "vertex " << i;
        // Variant 7 matches variant 0.
        for (int a = 0; a < 3; ++a) EXPECT_EQ(other[i].pos[a], plain[i].pos[a]) << "variant 7, vertex " << i;
    }
}

TEST(ModelRantyu, OnlyTheStalksLastColumnsSway) {
    CFishRantyu fish = MakeLionhead();
    for (WaveOsc& w : fish.m_wave) w.phase = 1.0f;
    CFishRantyu::Waves w{};
    fish.Animate(w);
    // Columns 0 to 19 stay still even with every phase at 1.0.
    for (int i = 0; i <= 19; ++i) EXPECT_EQ(w.sway[i], 0.0f) << "column " << i;
    // The amplitude grows 0.005 per column past 19, so column 22 takes 0.015.
    EXPECT_NEAR(w.sway[20], 0.005f * std::sin(20 * 0.26179937f + 1.0f), 1e-7);
    EXPECT_NEAR(w.sway[22], 0.015f * std::sin(22 * 0.26179937f + 1.0f), 1e-7);
}

TEST(ModelRantyu, ATurningLionheadTurnsAsOnePiece) {
    const std::vector<RecordingSink::Emitted> rest = DrawnStill(0);
    CFishRantyu fish = MakeLionhead();
    StillFish(fish, 1);
    // The body catching up: segment k at k + 10 degrees, 2 more this frame.
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 100;
    fish.m_bHeadTurned = 1;
    // Segment k starts at k + 10 degrees, so segment 0 starts at 10.
    for (int k = 0; k < CFishRantyu::kSegments; ++k) fish.m_nSegYaw[k] = k + 10;
    RecordingSink sink;
    fish.Draw(0);
    ASSERT_EQ(sink.vertices.size(), rest.size());
    // Segment 22 reaches 22 + 10 + 2 = 34, so the frame's 2-degree step reached the last segment
    // too.
    EXPECT_EQ(fish.m_nSegYaw[22], 34) << "every segment kept";
    // Every vertex is the rest vertex turned about z by 12 degrees, the angle segment 0 reaches
    // this frame. The body does not bend along its segments.
    const double a = 12 * 3.14159265358979 / 180;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const float* p = rest[i].pos;
        EXPECT_NEAR(sink.vertices[i].pos[0], p[0] * std::cos(a) - p[1] * std::sin(a), 1e-6) << "vertex " << i;
        EXPECT_NEAR(sink.vertices[i].pos[1], p[0] * std::sin(a) + p[1] * std::cos(a), 1e-6) << "vertex " << i;
    }
}

}  // namespace
