// CFishNamazu: a level swimmer that never wanders, its lips on a timer that
// counts twice a frame, how each part follows the turning body, and the
// parts of its mesh with the extents and skin they fill.
#include "models/FishNamazu.h"
#include "models/FishNamazuMesh.h"
#include "models_test_util.h"

namespace {

namespace mesh = FishNamazuMesh;

// Every namazu test starts from this one placement, so vertex offsets and wave states agree across
// the tests below.
CFishNamazu MakeFish() { return PlacedFish<CFishNamazu>(82); }

// Where the parts begin among the vertices of one Draw.
constexpr int kUpperLipAt = 340, kLowerLipAt = 388, kDorsalAt = 460, kPectoralAt = 478, kPelvicAt = 526;
// The gaps between these offsets equal the part counts checked in
// MeshPartsFillTheirExtentsAndSkin. For example, 388 - 340 = 48 upper-lip vertices. The 90
// vertices from 526 to 616 hold the 52 pelvic and 38 anal vertices, so the anal fin has no start
// of its own here.
constexpr int kTailAt = 616, kEyesAt = 666, kLongBarbelsAt = 714, kShortBarbelsAt = 730;

// The pitch target is 30 degrees, yet the drawn pitch stays 0 and the only Rotate is the model's
// z-up turn. The climb still uses the target angle: y rises by sin 30 x 0.2 = 0.1 each frame.
TEST(ModelNamazu, ClimbsOnALevelBodyAndNeverWanders) {
    CFishNamazu fish = MakeFish();
    fish.m_fX = 10;
    fish.m_fY = 5;
    fish.m_fZ = -60;
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 0;
    fish.m_fPitchTarget = 30;
    fish.m_fSpeed = 0.2f;
    fish.m_nWanderTick = 500;  // long past a wander event
    // A fresh sink each frame counts only that frame's Rotate calls.
    for (int frame = 1; frame <= 10; ++frame) {
        RecordingSink sink;
        fish.Draw(0);
        EXPECT_EQ(sink.Count(ModelCall::Rotate), 1) << "frame " << frame << ": model z up, no tilt";
        EXPECT_EQ(fish.m_fPitch, 0.0f) << "frame " << frame;
        // After frame 10 the fish sits at y = 5 + 1.0 = 6.
        EXPECT_NEAR(fish.m_fY, 5 + 0.1f * frame, 1e-4) << "frame " << frame << ": sin 30 x 0.2 a frame";
    }
    // Ten draws leave the wander counter, yaw target and speed exactly as set, so no wander step
    // ran.
    EXPECT_EQ(fish.m_nWanderTick, 500);
    EXPECT_EQ(fish.m_fYawTarget, 0.0f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.2f);
}

TEST(ModelNamazu, TheLipsTimerCountsTwiceAFrame) {
    // The expected draw count is the integer (53 - t) / 2. From ticks 0 and 1 it is 26, from 13 it
    // is 20, and from 14 it is 19. Two start ticks one apart can therefore need the same number of
    // draws.
    for (int t : {0, 1, 13, 14}) {
        CFishNamazu fish = MakeFish();
        fish.m_wave[1].tick = t;
        int draw = 0;
        // The 40-draw cap ends the loop even if the flag never clears.
        while (fish.m_bFinFlag && draw < 40) {
            fish.Draw(0);
            ++draw;
        }
        EXPECT_EQ(draw, (53 - t) / 2) << "first flip from tick " << t;
    }
    // A flip in the frame's first timer call: the refill of the first four
    // columns already shows the open mouth, columns 4 and 5 the shut one.
    CFishNamazu fish = MakeFish();
    // From tick 51, (53 - 51) / 2 = 1, so the flag flips within this one Animate call.
    fish.m_wave[1].tick = 51;
    CFishNamazu::Waves w{};
    fish.Animate(w);
    // Each of the first four columns opens by 0.003 times its index, so column 3 reaches 0.009.
    const float open[6] = {0, 0.003f, 0.006f, 0.009f, 0, 0};
    for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR(w.lowerLip[c], open[c], 1e-7) << "lower lip " << c;
        EXPECT_NEAR(w.upperLip[c], open[c], 1e-7) << "upper lip " << c;
    }
}

TEST(ModelNamazu, TheLipsOpenTowardTheirCorners) {
    CFishNamazu fish = MakeFish();
    // The fish is reset before each of the two draws, so the open and shut frames differ only in
    // the flag and the slot-1 tick.
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> shut = DrawnVertices(fish);
    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 0;
    const std::vector<RecordingSink::Emitted> open = DrawnVertices(fish);
    struct Row {
        const char* point;
        int at;
        float dz;
    };
    // Each lip column has two vertices, so column c sits at the part start + 2c. At size 4, upper
    // column 5 rises 0.003 x 5 x 4 = 0.06 and lower column 3 sinks 0.009 x 4 = 0.036. Lower
    // columns 4 and 5 do not move.
    const Row rows[] = {{"upper lip, midline", kUpperLipAt, 0},
                        {"upper lip, column 5", kUpperLipAt + 10, 0.06f},
                        {"lower lip, column 3", kLowerLipAt + 6, -0.036f},
                        {"lower lip, column 4", kLowerLipAt + 8, 0},
                        {"lower lip, column 5", kLowerLipAt + 10, 0}};
    for (const Row& r : rows) EXPECT_NEAR(open[r.at].pos[2] - shut[r.at].pos[2], r.dz, 1e-5) << r.point;
}

TEST(ModelNamazu, TheHeadLeadsATurnAndTheBodyTrails) {
    CFishNamazu fish = MakeFish();
    MidTurn(fish);
    const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish);
    // Each part's first drawn vertex is compared with its first mesh point turned by the given
    // angle. Head parts take the full 30 degrees. The pectoral, dorsal and pelvic fins take 0.625,
    // 0.375 and 0.25 of it. The tail turns the other way.
    ExpectPartsTurnedBy(v, {
        {"upper lip", kUpperLipAt, mesh::kUpperLip.at[0][0], 30.0f},
        {"lower lip", kLowerLipAt, mesh::kLowerLip.at[0][0], 30.0f},
        {"eyes", kEyesAt, mesh::kEye.at[0][0], 30.0f},
        {"long barbels", kLongBarbelsAt, mesh::kLongBarbel.at[0][0], 30.0f},
        {"short barbels", kShortBarbelsAt, mesh::kShortBarbel.at[0][0], 30.0f},
        {"pectoral fins", kPectoralAt, mesh::kPectoralFin.at[0][0], 18.75f},
        {"dorsal fin", kDorsalAt, mesh::kDorsalFin.at[0][0], 11.25f},
        {"pelvic fins", kPelvicAt, mesh::kPelvicFin.at[0][0], 7.5f},
        {"tail fin", kTailAt, mesh::kTailFin.at[0][0], -30.0f},
    });
}

TEST(ModelNamazu, PelvicFinsSwingTwiceAsFarAndTheLongBarbelsWave) {
    CFishNamazu fish = MakeFish();
    StillFish(fish, 4);
    const std::vector<RecordingSink::Emitted> rest = DrawnVertices(fish);
    StillFish(fish, 4);
    fish.m_wave[7] = {1.5707963f, 0, 0.0f, 0.03f, 0.0f};  // every pelvic value at its peak
    // Phase 1.0 puts the long barbel's root column at sin 1.
    fish.m_wave[11] = {1.0f, 0, 0.31415924f, 0.02f, 0.7853981f};
    const std::vector<RecordingSink::Emitted> v = DrawnVertices(fish);
    struct Row {
        const char* point;
        int at;
        float dy, dz;
    };
    const float b0 = 4 * 0.02f * std::sin(1.0f);  // the barbel's root column moves too
    // Mirrors start half a part later: 26 of the 52 pelvic vertices and 8 of the 16 long-barbel
    // vertices. The pelvic edge moves 4 x 0.03 x 2 = 0.24, twice the slot's swing. The barbel root
    // moves b0 of about 0.067 in both y and z, and its mirror moves the opposite way in y.
    const Row rows[] = {
        {"pelvic edge", kPelvicAt + 6, 0.24f, 0},          {"its mirror", kPelvicAt + 26 + 6, -0.24f, 0},
        {"pelvic root", kPelvicAt + 7, 0, 0},              {"long barbel root", kLongBarbelsAt, b0, b0},
        {"its other point", kLongBarbelsAt + 1, b0, b0},  {"the mirror's root", kLongBarbelsAt + 8, -b0, b0},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(v[r.at].pos[1] - rest[r.at].pos[1], r.dy, 1e-5) << r.point;
        EXPECT_NEAR(v[r.at].pos[2] - rest[r.at].pos[2], r.dz, 1e-5) << r.point;
    }
}

TEST(ModelNamazu, MeshPartsFillTheirExtentsAndSkin) {
    CFishNamazu fish = MakeFish();
    StillFish(fish, 1);
    // The part counts add up to 746 vertices, in the order the offsets above assume. Each row's
    // two boxes bound the positions and the texture coordinates of a size-1 fish.
    ExpectPartSpans(
        DrawnVertices(fish),
        {{"body", 340, {-0.453f, -0.073f, -0.065f}, {0.426f, 0.073f, 0.071f}, {0.056f, 0.994f}, {1.346f, 1.588f}},
         {"upper lip", 48, {-0.485f, -0.047f, -0.002f}, {-0.435f, 0.047f, 0.045f}, {0.021f, 0.075f}, {1.461f, 1.541f}},
         {"lower lip", 72, {-0.5f, -0.048f, -0.030f}, {-0.435f, 0.048f, 0.020f}, {0.006f, 0.075f}, {1.409f, 1.497f}},
         {"dorsal fin", 18, {-0.204f, -0.001f, 0.067f}, {-0.131f, 0, 0.112f}, {0.006f, 0.321f}, {1.603f, 1.795f}},
         {"pectoral fins", 48, {-0.294f, -0.157f, -0.043f}, {-0.201f, 0.157f, 0.042f}, {0.006f, 0.422f},
          {1.006f, 1.334f}},
         {"pelvic fins", 52, {-0.169f, -0.068f, -0.112f}, {-0.108f, 0.068f, -0.051f}, {0.846f, 0.994f},
          {1.600f, 1.795f}},
         {"anal fin", 38, {-0.120f, 0, -0.099f}, {0.433f, 0.002f, 0.004f}, {0.006f, 0.994f}, {1.810f, 1.994f}},
         {"tail fin", 50, {0.387f, -0.002f, -0.024f}, {0.5f, 0, 0.059f}, {0.548f, 0.994f}, {1.006f, 1.333f}},
         {"eyes", 48, {-0.431f, -0.056f, 0.003f}, {-0.409f, 0.056f, 0.026f}, {0.334f, 0.529f}, {1.600f, 1.789f}},
         {"long barbels", 16, {-0.455f, -0.149f, -0.050f}, {-0.363f, 0.149f, 0.015f}, {0.552f, 0.682f},
          {1.733f, 1.794f}},
         {"short barbels", 16, {-0.475f, -0.034f, -0.058f}, {-0.457f, 0.034f, -0.019f}, {0.463f, 0.529f},
          {1.162f, 1.304f}}},
        1.0f, "CFishNamazu", 1e-3f);
}

}  // namespace
