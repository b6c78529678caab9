// CFishKoi: the lips and their timer, the showa's frilled dorsal fin, how
// each part follows the turning body, and the parts of its mesh with the
// extents and skin they fill.
#include "models/FishKoi.h"
#include "models/FishKoiMesh.h"
#include "models_test_util.h"

namespace {

namespace mesh = FishKoiMesh;

// Tests of the koi model built by PlacedFish with seed 81. They check the lips' opening and the
// 52-frame timer on m_bFinFlag, and the waves SetWaveParams retunes. They also cover the frilled
// dorsal edge of variant 2, how far each part turns mid-turn, the paired fins' swing and every
// mesh part's span. The offsets index the 736 vertices of one Draw, assume the order of the last
// test's list, and the FishKoiMesh tables supply reference points for the turn check.
CFishKoi MakeFish() { return PlacedFish<CFishKoi>(81); }

// Where the parts begin among the vertices of one Draw.
constexpr int kUpperLipAt = 360, kLowerLipAt = 420, kDorsalAt = 460, kPectoralAt = 488, kTailAt = 622;
// The eyes follow the tail's 46 vertices and the barbels follow the eyes' 56, ending at 736.
constexpr int kEyesAt = 668, kBarbelsAt = 724;

TEST(ModelKoi, TheLipsOpenAtTheirCornersAndTheTimerFlipsEvery52Frames) {
    CFishKoi fish = MakeFish();
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> shut = DrawnVertices(fish);
    // The shut draw used the flag the fish was built with; clearing it opens the lips on the same
    // stilled fish.
    fish.m_bFinFlag = 0;
    const std::vector<RecordingSink::Emitted> open = DrawnVertices(fish);
    // Column c of a lip's first band: its points 2c and 2c + 1.
    struct Row {
        const char* point;
        int at;
        float dz;
    };
    // The upper lip's corner (point 8, column 4) rises 0.048. The lower lip's column 3 drops 0.036
    // while its corner stays, and both midlines stay.
    const Row rows[] = {{"upper lip, midline", kUpperLipAt, 0},   {"upper lip, corner", kUpperLipAt + 8, 0.048f},
                        {"lower lip, column 3", kLowerLipAt + 6, -0.036f}, {"lower lip, corner", kLowerLipAt + 8, 0},
                        {"lower lip, midline", kLowerLipAt, 0}};
    for (const Row& r : rows) EXPECT_NEAR(open[r.at].pos[2] - shut[r.at].pos[2], r.dz, 1e-5) << r.point;

    // From tick 0 the flag clears on draw 52; from tick 14 it clears on draw 38.
    for (int t : {0, 14}) {
        CFishKoi timed = MakeFish();
        timed.m_wave[1].tick = t;
        int draw = 0;
        while (timed.m_bFinFlag && draw < 60) {
            timed.m_nWanderTick = 0;
            timed.Draw(0);
            ++draw;
        }
        EXPECT_EQ(draw, 52 - t) << "first flip from tick " << t;
    }
}

TEST(ModelKoi, AWanderEventRetunesTheBodyDorsalAndPelvicWaves) {
    CFishKoi fish = MakeFish();
    ExpectSlots(fish, {{0, 0.19634953f, 0.01f, 0.7853981f}, {3, 0.6283185f, 0.01f, 0.52359873f}}, "at birth");
    struct Row {
        float speed, k;
    };
    for (const Row& r : {Row{0.1f, 1.0f}, Row{0.3f, 1.5f}}) {
        // The same fish is retuned at both speeds, so matching values show the second call does
        // not build on the first.
        fish.SetWaveParams(r.speed, r.speed, r.speed, true);
        // Slots 0, 3 and 5 take the factor k, while slots 4 and 9 show the same values at both
        // speeds.
        ExpectSlots(fish,
                    {{0, 0.26179937f, 0.1f * r.k, 0.7853981f * r.k},
                     {3, 0.6283185f, 0.015f * r.k, 0.39269906f * r.k},
                     {5, 0.19634953f, 0.01f * r.k, 0.52359873f * r.k},
                     {4, 0.15707962f, 0.02f, 0.39269906f},
                     {9, 0.19634953f, 0.01f, 0.52359873f}},
                    "speed " + std::to_string(r.speed));
    }
}

TEST(ModelKoi, TheShowaFrillsItsDorsalEdge) {
    CFishKoi fish = MakeFish();
    // Stilling before each draw gives the three variants the same starting state.
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> plain = DrawnVertices(fish, 0);
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> frilled = DrawnVertices(fish, 2);
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> sanke = DrawnVertices(fish, 1);
    ASSERT_EQ(plain.size(), 736u);
    ASSERT_EQ(frilled.size(), 736u);
    for (std::size_t i = 0; i < plain.size(); ++i)
        for (int a = 0; a < 3; ++a) ASSERT_EQ(sanke[i].pos[a], plain[i].pos[a]) << "variant 1 is variant 0";
    // Column k: its root at 2k, its top at 2k + 1.
    const float tops[14] = {0,     -0.1f, 0.04f, -0.06f, 0.08f, -0.02f, 0.12f,
                            0.02f, 0.16f, 0.06f, 0.2f,   0.1f,  0.24f,  0.14f};
    for (int k = 0; k < 14; ++k) {
        // Roots must hold within 1e-6, so the frill moves only the tops.
        EXPECT_NEAR(frilled[kDorsalAt + 2 * k].pos[2], plain[kDorsalAt + 2 * k].pos[2], 1e-6) << "root " << k;
        EXPECT_NEAR(frilled[kDorsalAt + 2 * k + 1].pos[2] - plain[kDorsalAt + 2 * k + 1].pos[2], tops[k], 1e-5)
            << "top " << k;
    }
}

TEST(ModelKoi, TheHeadLeadsATurnAndTheBodyTrails) {
    CFishKoi fish = MakeFish();
    MidTurn(fish);
    const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish);
    // Head parts lead at 30 degrees and the tail trails at -30. The eyes and pectorals fall in
    // between by 60/17 per unit, and each part is judged from its mesh's first point.
    ExpectPartsTurnedBy(v, {
        {"upper lip", kUpperLipAt, mesh::kUpperLip.at[0][0], 30.0f},
        {"lower lip", kLowerLipAt, mesh::kLowerLip.at[0][0], 30.0f},
        {"barbels", kBarbelsAt, mesh::kBarbel.at[0][0], 30.0f},
        {"eyes", kEyesAt, mesh::kEye.at[0][0], 24.70588f},  // 30 - 1.5 x 60 / 17
        {"pectoral fins", kPectoralAt, mesh::kPectoralFin.at[0][0], 15.88235f},  // 30 - 4 x 60 / 17
        {"tail fin", kTailAt, mesh::kTailFin.at[0][0], -30.0f},
    });
}

TEST(ModelKoi, PairedFinsSwingAsAPair) {
    CFishKoi fish = MakeFish();
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> rest = DrawnVertices(fish);
    StillFish(fish, 4);
    fish.m_wave[4] = {1.0f, 0, 0.15707962f, 0.02f, 0.39269906f};  // pectoral
    fish.m_wave[5] = {1.0f, 0, 0.19634953f, 0.01f, 0.52359873f};  // pelvic
    const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish);
    // Column 3's outer point on each side: pectorals both toward +y and up,
    // pelvics out to both sides and up.
    const float p = 4 * 0.02f * std::sin(3 * 0.15707962f + 1.0f);
    const float q = 4 * 0.01f * std::sin(3 * 0.19634953f + 1.0f);
    struct Row {
        const char* point;
        int at;
        float dy, dz;
    };
    // Each pectoral side has 32 vertices and each pelvic side 26, so the mirrors sit 32 and 26
    // past the first sides, with column 3's outer point at +6.
    const Row rows[] = {{"pectoral", kPectoralAt + 6, p, p},
                        {"its mirror", kPectoralAt + 32 + 6, p, p},
                        {"pelvic", kPectoralAt + 64 + 6, q, q},
                        {"its mirror", kPectoralAt + 64 + 26 + 6, -q, q}};
    for (const Row& r : rows) {
        EXPECT_NEAR(v[r.at].pos[1] - rest[r.at].pos[1], r.dy, 1e-5) << r.point;
        EXPECT_NEAR(v[r.at].pos[2] - rest[r.at].pos[2], r.dz, 1e-5) << r.point;
    }
}

TEST(ModelKoi, MeshPartsFillTheirExtentsAndSkin) {
    CFishKoi fish = MakeFish();
    StillFish(fish, 1);
    // One Draw at size 1 feeds the ten spans, whose counts total 736, each checked to 1e-3.
    ExpectPartSpans(
        DrawnVertices(fish),
        {{"body", 360, {-0.465f, -0.086f, -0.129f}, {0.345f, 0.086f, 0.130f}, {0.047f, 0.994f}, {1.097f, 1.313f}},
         {"upper lip", 60, {-0.5f, -0.045f, -0.069f}, {-0.451f, 0.045f, -0.002f}, {0.006f, 0.101f}, {1.155f, 1.203f}},
         {"lower lip", 40, {-0.494f, -0.042f, -0.090f}, {-0.443f, 0.042f, -0.064f}, {0.013f, 0.099f}, {1.129f, 1.159f}},
         {"dorsal fin", 28, {-0.128f, -0.003f, 0.043f}, {0.232f, 0, 0.211f}, {0.006f, 0.991f}, {1.766f, 1.997f}},
         {"pectoral fins", 64, {-0.280f, -0.211f, -0.142f}, {-0.169f, 0.211f, -0.058f}, {0.006f, 0.516f},
          {1.320f, 1.497f}},
         {"pelvic fins", 52, {-0.101f, -0.127f, -0.211f}, {0.007f, 0.127f, -0.107f}, {0.654f, 0.994f},
          {1.319f, 1.496f}},
         {"anal fin", 18, {0.107f, -0.002f, -0.181f}, {0.240f, 0, -0.065f}, {0.451f, 0.993f}, {1.505f, 1.730f}},
         {"tail fin", 46, {0.276f, -0.003f, -0.137f}, {0.5f, 0, 0.129f}, {0.006f, 0.438f}, {1.503f, 1.760f}},
         {"eyes", 56, {-0.433f, -0.072f, -0.031f}, {-0.386f, 0.072f, 0.016f}, {0.006f, 0.189f}, {1.003f, 1.088f}},
         {"barbels", 12, {-0.464f, -0.060f, -0.090f}, {-0.446f, 0.060f, -0.064f}, {0.341f, 0.384f}, {1.023f, 1.044f}}},
        1.0f, "CFishKoi", 1e-3f);
    // The tail's edge reaches 0.5 in its lobes, only 0.42 at the fork.
    EXPECT_NEAR(mesh::kTailFin.at[11][0].x, 0.42f, 0.01f);
}

}  // namespace
