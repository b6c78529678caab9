// CFishShovelNose: its mesh, its swaying tail and its tail fin bent vertex
// by vertex.
#include <cmath>

#include "models/FishShovelNose.h"
#include "models/FishShovelNoseMesh.h"
#include "models_test_util.h"

namespace {

namespace mesh = FishShovelNoseMesh;

// Tests of CFishShovelNose: the strips and part boxes of a still ray, a closed rim along the
// body's edge, a sway that Animate confines to the last tail columns, and a tail fin whose root
// and edge vertices turn with different body segments. MakeRay builds each test's ray through
// PlacedFish.
CFishShovelNose MakeRay() { return PlacedFish<CFishShovelNose>(86); }

TEST(ModelShovelNose, DrawsItsPartsInTheirBoxesWithTheRimClosed) {
    CFishShovelNose ray = MakeRay();
    StillFish(ray, 1);
    RecordingSink sink;
    ray.Draw(1);
    // Strip counts times lengths give the part counts: 5 × 64 = 320 body and 4 × 12 = 48 eyes.
    ExpectQuadStrips(sink, {{5, 64}, {1, 8}, {1, 6}, {1, 30}, {4, 12}}, "CFishShovelNose");
    ExpectPartSpans(sink.vertices,
                    {{"body", 320, {-0.5f, -0.1721f, -0.097f}, {0.4699f, 0.1721f, 0.0085f}},
                     {"dorsal fin", 8, {-0.05f, 0.0f, -0.0093f}, {0.0714f, 0.0f, 0.1131f}},
                     {"second dorsal fin", 6, {0.1954f, -0.0038f, -0.0345f}, {0.2996f, 0.0f, 0.0612f}},
                     {"tail fin", 30, {0.3573f, 0.0f, -0.1037f}, {0.5f, 0.0f, 0.0311f}},
                     {"eyes", 48, {-0.3282f, -0.0485f, -0.0407f}, {-0.3041f, 0.0485f, -0.0238f}}},
                    1.0f, "CFishShovelNose", 1e-4f);
    ExpectInSkinLayout(sink.vertices, FishShovelNoseSkin::kAll, "CFishShovelNose");
    // No strip joins the +y belly rim to the +y rim: the two rows are one.
    for (int c = 0; c < 32; ++c) {
        EXPECT_EQ(mesh::kBody[c][5].y, mesh::kBody[c][0].y) << "column " << c;
        EXPECT_EQ(mesh::kBody[c][5].z, mesh::kBody[c][0].z) << "column " << c;
    }
}

TEST(ModelShovelNose, OnlyTheTailSways) {
    CFishShovelNose ray = MakeRay();
    ray.m_wave[0].phase = 1.0f;
    CFishShovelNose::Waves w{};
    ray.Animate(w);
    // Columns 0 to 25 stay flat; column 31 moves by amplitude 0.03 times the sine of 31 × freq +
    // phase.
    for (int i = 0; i <= 25; ++i) EXPECT_EQ(w.ramp[i], 0.0f) << "column " << i;
    EXPECT_NEAR(w.ramp[31], 0.03f * std::sin(31 * 0.1963495f + 1.0f), 1e-6);
}

TEST(ModelShovelNose, TheTailFinsRootRidesSegment28AndItsEdgeTheTip) {
    CFishShovelNose ray = MakeRay();
    StillFish(ray, 2);
    // Turned, the body catching up: segment k at k degrees, 2 more this frame.
    ray.m_fYaw = ray.m_fYawTarget = ray.m_fBendTarget = 100;
    ray.m_bHeadTurned = 1;
    for (int k = 0; k < 32; ++k) ray.m_nSegYaw[k] = k;
    RecordingSink sink;
    ray.Draw(0);
    // turned applies StillFish's scale of 2, then turns the point by the given degrees in the x–y
    // plane.
    const auto turned = [](const MeshPoint& p, float degrees, int axis) {
        const double a = degrees * 3.14159265358979 / 180;
        const double x = 2 * p.x, y = 2 * p.y;
        return static_cast<float>(axis == 0 ? x * std::cos(a) - y * std::sin(a) : x * std::sin(a) + y * std::cos(a));
    };
    // The tail fin's vertices follow the body's 320, the dorsal's 8 and the second dorsal's 6, so
    // they start at index 334.
    const std::size_t tail = 320 + 8 + 6;
    for (int c = 0; c < 15; ++c) {
        for (int axis = 0; axis < 2; ++axis) {
            // Roots sit at even indices and follow segment 28 (28 + 2 = 30 degrees); edges sit at
            // odd ones and follow the tip segment 31 (31 + 2 = 33).
            EXPECT_NEAR(sink.vertices[tail + 2 * c].pos[axis], turned(mesh::kTailFin[c][0], 30, axis), 1e-5)
                << "root " << c;
            EXPECT_NEAR(sink.vertices[tail + 2 * c + 1].pos[axis], turned(mesh::kTailFin[c][1], 33, axis), 1e-5)
                << "edge " << c;
        }
    }
}

}  // namespace
