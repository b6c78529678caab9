// CFishManbou: one rigid body with trailing pectorals, the clavus's swing,
// and the parts of its mesh with the extents and skin they fill.
#include "models/FishManbou.h"
#include "models/FishManbouMesh.h"
#include "models_test_util.h"

namespace {

namespace mesh = FishManbouMesh;

// Each test builds a fresh fish here, so no wave ticks, phases or position carry over from one
// test or loop pass to the next.
CFishManbou MakeFish() { return PlacedFish<CFishManbou>(80); }

// Where the parts begin among the vertices of one Draw.
constexpr int kUpperCapAt = 512, kLowerCapAt = 680, kDorsalAt = 824, kAnalAt = 852, kRearAt = 880;
// Each start is the one before plus that part's vertex count in MeshPartsFillTheirExtentsAndSkin:
// 512 + 168 = 680, 680 + 144 = 824, and the eyes' 56 after kEyesAt 898 give 954. A change in any
// part's count shifts every later start.
constexpr int kEyesAt = 898, kPectoralAt = 954;

// The body, caps, fins, clavus and eyes must all show the fish's 30-unit turn, while the pectorals
// lag behind it. Variants 0 and 2 are checked alike, and each failure message names its variant.
TEST(ModelManbou, TurnsAsOnePieceWhileThePectoralsTrail) {
    for (int variant : {0, 2}) {
        CFishManbou fish = MakeFish();
        MidTurn(fish);
        const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish, variant);
        ExpectPartsTurnedBy(v, {
            {"body", 0, mesh::kBody.at[0][0], 30.0f},
            {"upper cap", kUpperCapAt, mesh::kUpperCap.at[0][0], 30.0f},
            {"lower cap", kLowerCapAt, mesh::kLowerCap.at[0][0], 30.0f},
            {"dorsal fin", kDorsalAt, mesh::kDorsalFin.at[0][0], 30.0f},
            {"anal fin", kAnalAt, mesh::kAnalFin.at[0][0], 30.0f},
            {"clavus", kRearAt, mesh::kRearFin.at[0][0], 30.0f},
            {"eyes", kEyesAt, mesh::kEye.at[0][0], 30.0f},
            {"pectoral fins", kPectoralAt, mesh::kPectoralFin.at[0][0], 12.857143f},  // 30 - 4 x 60 / 14
        }, ", variant " + std::to_string(variant));
    }
}

// Two fresh fish from the same start draw variant 0 and one other variant. Only positions are
// compared, vertex by vertex, so variants 2, 1 and 7 must give the same count and the same
// geometry as variant 0.
TEST(ModelManbou, BothSpeciesDrawOneMesh) {
    for (int variant : {2, 1, 7}) {
        CFishManbou plain = MakeFish();
        CFishManbou other = MakeFish();
        const std::vector<RecordingSink::Emitted> a = DrawnVertices(plain, 0);
        const std::vector<RecordingSink::Emitted> b = DrawnVertices(other, variant);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int k = 0; k < 3; ++k) ASSERT_EQ(a[i].pos[k], b[i].pos[k]) << "variant " << variant << ", " << i;
    }
}

// Only wave slot 9 is set away from rest, so any change from the rest draw comes from it.
TEST(ModelManbou, TheClavusEdgeSwingsAndItsRootHolds) {
    CFishManbou fish = MakeFish();
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> rest = DrawnVertices(fish);
    const float phase = 2.0f;
    // The fields are phase 2, tick 0, freq 0.39269906, amp 0.03 and step. Column 0's edge should
    // rise 4 x 0.03 x sin(2), about 0.109, and column 8's 4 x 0.03 x sin(8 x 0.3927 + 2).
    fish.m_wave[9] = {phase, 0, 0.39269906f, 0.03f, 0.52359873f};
    const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish);
    for (int c = 0; c < 9; ++c) {
        // The clavus strip alternates root and edge across its 9 columns: even offsets are roots,
        // which stay put, and odd offsets are edges. The factor 4 on the edge matches the size
        // given to StillFish.
        EXPECT_NEAR(v[kRearAt + 2 * c].pos[1], rest[kRearAt + 2 * c].pos[1], 1e-6) << "root " << c;
        EXPECT_NEAR(v[kRearAt + 2 * c + 1].pos[1] - rest[kRearAt + 2 * c + 1].pos[1],
                    4 * 0.03f * std::sin(c * 0.39269906f + phase), 1e-5)
            << "edge " << c;
    }
    // Nothing else moves.
    for (int i = 0; i < kRearAt; ++i) ASSERT_EQ(v[i].pos[1], rest[i].pos[1]) << i;
}

// Each row gives a part's name, vertex count, position bounds and two skin pairs, checked at
// tolerance 1e-3. The counts total 1002 and must agree with the start offsets above.
TEST(ModelManbou, MeshPartsFillTheirExtentsAndSkin) {
    CFishManbou fish = MakeFish();
    StillFish(fish, 1);
    ExpectPartSpans(
        DrawnVertices(fish),
        {{"body", 512, {-0.266f, -0.093f, -0.230f}, {0.263f, 0.093f, 0.242f}, {0.079f, 0.744f}, {1.008f, 1.601f}},
         {"upper cap", 168, {-0.324f, -0.057f, -0.001f}, {-0.262f, 0.057f, 0.124f}, {0.006f, 0.084f},
          {1.297f, 1.454f}},
         {"lower cap", 144, {-0.324f, -0.056f, -0.118f}, {-0.255f, 0.056f, 0.002f}, {0.006f, 0.092f},
          {1.150f, 1.301f}},
         {"dorsal fin", 28, {0.059f, -0.017f, 0.209f}, {0.192f, 0.017f, 0.499f}, {0.006f, 0.766f}, {1.615f, 1.992f}},
         {"anal fin", 28, {0.065f, -0.017f, -0.500f}, {0.187f, 0.017f, -0.198f}, {0.051f, 0.348f}, {1.426f, 1.993f}},
         {"rear fin", 18, {0.170f, -0.006f, -0.198f}, {0.324f, 0.009f, 0.206f}, {0.327f, 0.994f}, {1.048f, 1.667f}},
         {"eyes", 56, {-0.232f, -0.094f, 0.040f}, {-0.194f, 0.094f, 0.078f}, {0.823f, 0.988f}, {1.693f, 1.858f}},
         {"pectoral fins", 48, {-0.096f, -0.164f, -0.023f}, {-0.016f, 0.164f, 0.027f}, {0.378f, 0.743f},
          {1.621f, 1.931f}}},
        1.0f, "CFishManbou", 1e-3f);
}

}  // namespace
