// Food seeking: the windows, the chase and slow-down speeds, the turns and
// the steering pellet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "feeding/FishFeeding.h"
#include "feeding/PelletAngles.h"
#include "test_feeding_fish.h"

namespace {

using namespace feeding_test;

// A class with room to speed up to any chase speed, so the species' own
// chase speed shows.
const FishTraits& RoomyTraits() {
    static const FishTraits traits = [] {
        FishTraits t;
        t.name = "Roomy";
        t.speedMax = 1.0f;
        return t;
    }();
    return traits;
}

class SeekFoodTest : public ::testing::Test {
protected:
    CFishFood m_food[kFoodDropCount];
};

TEST_F(SeekFoodTest, ChaseSpeedBySpecies) {
    struct Row {
        int species;
        float chase;
    };
    const Row rows[] = {{0, 0.2f},   {1, 0.3f},   {11, 0.3f},  {12, 0.2f},  {13, 0.3f},  {29, 0.3f},
                        {30, 0.2f},  {99, 0.2f},  {100, 0.5f}, {124, 0.5f}, {125, 0.5f}, {149, 0.5f}};
    PlaceDrop(m_food[0], {-12, 0, -60});  // near, straight ahead, outside the slow-down
    for (const Row& r : rows) {
        StandInFish fish(RoomyTraits(), 0.1f);
        for (int frame = 0; frame < 6; ++frame) SeekFood(fish, r.species, 0, m_food);
        EXPECT_FLOAT_EQ(fish.m_fSpeed, r.chase) << "species " << r.species;
    }
}

TEST_F(SeekFoodTest, SpeedFrameByFrame) {
    // Each frame eases towards the chase speed by 0.1 (a step that would
    // overshoot is taken back), then within 3 of the pellet takes 0.1 off;
    // each class keeps its own speed limits.
    struct Row {
        const char* what;
        const FishTraits& traits;
        int species;
        float start;
        bool close;  // inside the slow-down window
        std::vector<float> speeds;
    };
    const Row rows[] = {
        {"chase 0.2 at 0.2, close", WholeSizeTraits(), 0, 0.2f, true, {0.1f, 0.1f}},
        {"chase 0.3 at 0.3, close", WholeSizeTraits(), 1, 0.3f, true, {0.2f, 0.2f}},
        {"chase 0.3 at 0.1, close", WholeSizeTraits(), 1, 0.1f, true, {0.1f, 0.1f}},
        {"chase 0.3 at 0.1", WholeSizeTraits(), 1, 0.1f, false, {0.2f, 0.3f, 0.3f}},
        {"composite from 0.2", DemeKinTraits(), 100, 0.2f, false, {0.3f, 0.4f, 0.5f, 0.5f}},
        {"composite from 0.25", DemeKinTraits(), 124, 0.25f, false, {0.35f, 0.45f, 0.45f}},
        {"composite of species 2 at 0.7", DemeKinTraits(), 2, 0.7f, false, {0.6f, 0.5f, 0.4f, 0.3f, 0.3f}},
        {"25-kind from 0.1", Model09Traits(), 125, 0.1f, false, {0.2f, 0.3f, 0.4f, 0.5f, 0.5f}},
        {"25-kind at 0.5, close", Model09Traits(), 149, 0.5f, true, {0.4f, 0.4f, 0.4f}},
    };
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        PlaceDrop(food[0], {r.close ? -4.0f : -12.0f, 0, -60});
        StandInFish fish(r.traits, r.start);
        for (std::size_t frame = 0; frame < r.speeds.size(); ++frame) {
            SeekFood(fish, r.species, 0, food);
            EXPECT_FLOAT_EQ(fish.m_fSpeed, r.speeds[frame]) << r.what << ", frame " << frame + 1;
        }
    }
}

TEST_F(SeekFoodTest, WindowsAreStrictAndIgnoreDepth) {
    // The pellet at the head point + (dx, dy, dz). A fish at 0.2 chasing at
    // 0.3 ends at 0.3 inside the window and at 0.2 inside the slow-down too.
    struct Row {
        int species;
        float dx, dy, dz;
        bool feeding;
        float speed;
    };
    const Row rows[] = {
        {1, 20, 0, 0, false, 0.2f},   {1, 19.99f, 0, 0, true, 0.3f},  {1, -20, 0, 0, false, 0.2f},
        {1, 0, 20, 0, false, 0.2f},   {1, 0, -19.99f, 0, true, 0.3f}, {1, 19, 19, 500, true, 0.3f},
        {1, 3, 0, 0, true, 0.3f},     {1, 2.99f, 0, 0, true, 0.2f},   {1, 0, -3, 0, true, 0.3f},
        {1, 0, 2.99f, 0, true, 0.2f}, {100, 20, 0, 0, false, 0.2f},   {100, -19.99f, 0, 0, true, 0.3f},
        {100, 0, 3, 0, true, 0.3f},   {100, 0, -2.99f, 50, true, 0.2f},
    };
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        StandInFish fish(r.species >= 100 ? DemeKinTraits() : WholeSizeTraits(), 0.2f);
        PlaceDrop(food[0], {-2 + r.dx, r.dy, -60 + r.dz});
        SeekFood(fish, r.species, 0, food);
        const char* where = r.species >= 100 ? "composite" : "species 1";
        EXPECT_EQ(fish.m_bFeeding, r.feeding) << where << " (" << r.dx << ", " << r.dy << ", " << r.dz << ")";
        EXPECT_FLOAT_EQ(fish.m_fSpeed, r.speed) << where << " (" << r.dx << ", " << r.dy << ", " << r.dz << ")";
    }
}

TEST_F(SeekFoodTest, TheFirstPresentPelletDecidesTheWindow) {
    // Pellets 0 and 1 far off, pellet 2 near: pellet 2 decides only once
    // both before it are gone, and then whether or not it is gone itself.
    struct Row {
        bool gone[3];
        bool feeding;
    };
    const Row rows[] = {{{false, false, false}, false},
                        {{true, false, false}, false},
                        {{false, true, false}, false},
                        {{true, true, false}, true},
                        {{true, true, true}, true}};
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        PlaceDrop(food[0], {-40, 0, -60}, {-40, 0, -60}, {-12, 0, -60});
        for (int i = 0; i < 3; ++i) food[0].m_pellets[i].present = r.gone[i] ? 0.0f : 1.0f;
        StandInFish fish(WholeSizeTraits());
        SeekFood(fish, 1, 0, food);
        EXPECT_EQ(fish.m_bFeeding, r.feeding) << "gone " << r.gone[0] << r.gone[1] << r.gone[2];
    }
}

TEST_F(SeekFoodTest, TheFishIndexPicksTheSteeringPellet) {
    // All three pellets straight ahead (the pitch branch) at pitches 6, 12
    // and 17; only pellet 0 lies inside the window, and still the fish at
    // index i climbs towards pellet i % 3.
    struct Row {
        int index;
        float pitchTarget;
    };
    const Row rows[] = {{0, 6}, {1, 12}, {2, 17}, {4, 12}, {5, 17}, {6, 6}};
    PlaceDrop(m_food[0], {-3, 10, -60}, {-27, 125, -60}, {-32, 100, -60});
    for (const Row& r : rows) {
        StandInFish fish(WholeSizeTraits());
        SeekFood(fish, 30, r.index, m_food);
        EXPECT_EQ(fish.m_fPitchTarget, r.pitchTarget) << "fish index " << r.index;
        EXPECT_EQ(fish.m_fYawTarget, 0.0f) << "fish index " << r.index;
    }
}

// A z offset that puts a pellet 2 ahead of a head point on the x axis at
// exactly the given yaw angle, or 0 when none does.
float PelletZAtYaw(float degrees) {
    // The float nearest the tangent may land a step either side of it.
    float t = static_cast<float>(std::tan(degrees * 3.14159265358979 / 180.0));
    for (int step = 0; step < 200; ++step) t = std::nextafter(t, 0.0f);
    for (int step = 0; step < 400; ++step, t = std::nextafter(t, 1.0f)) {
        if (YawToPellet(0, 0, -2, 0, -4, -4 * t) == degrees) return -4 * t;
    }
    return 0.0f;
}

TEST_F(SeekFoodTest, BelowOneDegreeOfYawTheFishClimbsInstead) {
    const float atOne = PelletZAtYaw(1.0f);
    ASSERT_NE(atOne, 0.0f) << "no pellet at a yaw of exactly 1";
    const float justBelow = -4 * static_cast<float>(std::tan(0.99 * 3.14159265358979 / 180.0));
    ASSERT_LT(YawToPellet(0, 0, -2, 0, -4, justBelow), 1.0f);
    struct Row {
        const char* what;
        float pelletZ;
        float pitchTarget, yawTarget;
    };
    // The pellet 2 ahead and 2 up: a pitch of 45 (folded), or a yaw of 1
    // towards -z for a fish heading -x.
    const Row rows[] = {{"yaw 1.0", atOne, 0, -1}, {"yaw 0.99", justBelow, 45, 0}};
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        PlaceDrop(food[0], {-4, 2, r.pelletZ});
        StandInFish fish(WholeSizeTraits());
        fish.m_fZ = 0;
        fish.SetHead(-2, 0, 0);
        SeekFood(fish, 30, 0, food);
        EXPECT_EQ(fish.m_fPitchTarget, r.pitchTarget) << r.what;
        EXPECT_EQ(fish.m_fYawTarget, r.yawTarget) << r.what;
    }
}

TEST_F(SeekFoodTest, YawTurnsTowardsThePellet) {
    // The fish at the origin, its head 2 ahead; a yaw angle of 26.57 (the
    // pellet 10 ahead and 5 aside) turns the target by 26 when the pellet is
    // ahead in x, by 180 - 26.57 (153) when behind, and not at all when the
    // head point's x is the pellet's.
    struct Row {
        const char* what;
        float yaw;  // heading: 0 towards -x, 180 towards +x
        Point pellet;
        float yawTarget;
    };
    const Row rows[] = {
        {"-x, ahead, head beyond the pellet in z", 0, {-10, 0, -5}, -26},
        {"-x, ahead, head short of it in z", 0, {-10, 0, 5}, 26},
        {"-x, behind", 0, {10, 0, 5}, -153},
        {"-x, level with the head in x", 0, {-2, 0, 5}, 0},
        {"+x, ahead, head beyond the pellet in z", 180, {10, 0, -5}, 206},
        {"+x, behind", 180, {-10, 0, 5}, 333},
    };
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        PlaceDrop(food[0], r.pellet);
        StandInFish fish(WholeSizeTraits());
        fish.m_fZ = 0;
        fish.m_fYaw = fish.m_fYawTarget = r.yaw;
        fish.UpdateDirFlags();
        fish.SetHead(r.yaw == 0 ? -2.0f : 2.0f, 0, 0);
        SeekFood(fish, 30, 0, food);
        EXPECT_EQ(fish.m_fYawTarget, r.yawTarget) << r.what;
        EXPECT_EQ(fish.m_fPitchTarget, 0.0f) << r.what;
    }
}

TEST_F(SeekFoodTest, EveryNearDropActsInDropOrder) {
    // Two near drops: two chase steps and two climbs in one call; the
    // inactive drop between them counts for nothing.
    PlaceDrop(m_food[2], {-3, 10, -60});
    PlaceDrop(m_food[5], {-3, 10, -60});
    PlaceDrop(m_food[4], {-3, 10, -60});
    m_food[4].SetActive(false);
    StandInFish fish(WholeSizeTraits(), 0.1f);
    SeekFood(fish, 1, 0, m_food);
    EXPECT_TRUE(fish.m_bFeeding);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.3f);
    EXPECT_EQ(fish.m_fPitchTarget, 12.0f);
}

TEST_F(SeekFoodTest, WithoutFoodNearOnlyTheFeedingFlagIsCleared) {
    PlaceDrop(m_food[0], {-3, 10, -60});
    m_food[0].SetActive(false);
    PlaceDrop(m_food[1], {-40, 10, -60});
    for (int species : {0, 100, 149}) {
        StandInFish fish(WholeSizeTraits(), 0.25f);
        fish.m_bFeeding = 1;
        fish.m_fPitchTarget = 10.0f;
        SeekFood(fish, species, 0, m_food);
        EXPECT_EQ(fish.m_bFeeding, 0) << "species " << species;
        EXPECT_EQ(fish.m_fSpeed, 0.25f) << "species " << species;
        EXPECT_EQ(fish.m_fPitchTarget, 10.0f) << "species " << species;
        EXPECT_EQ(fish.m_fYawTarget, 0.0f) << "species " << species;
    }
    // A number outside the species table touches nothing at all.
    PlaceDrop(m_food[1], {-3, 10, -60});
    for (int species : {-1, 150}) {
        StandInFish fish(WholeSizeTraits(), 0.25f);
        fish.m_bFeeding = 1;
        SeekFood(fish, species, 0, m_food);
        EXPECT_EQ(fish.m_bFeeding, 1) << "species " << species;
        EXPECT_EQ(fish.m_fSpeed, 0.25f) << "species " << species;
        EXPECT_EQ(fish.m_fPitchTarget, 0.0f) << "species " << species;
    }
}

TEST_F(SeekFoodTest, CompositeFishMeasureFromTheirRealSizeHeadPoint) {
    // The composite class's body is 80 x its real size long: half of that
    // puts the head point 0.8 ahead at 0.02 and 2.4 ahead at 0.06, and the
    // window is measured from there, not from the fish's position.
    struct Row {
        float size;
        float pelletX;
        bool feeding;
    };
    const Row rows[] = {{0.02f, -20.79f, true}, {0.02f, -20.81f, false},
                        {0.06f, -22.39f, true}, {0.06f, -22.41f, false}};
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        PlaceDrop(food[0], {r.pelletX, 0, -60});
        StandInFish fish(DemeKinTraits());
        fish.m_fSize = r.size;
        fish.UpdateHullBox();
        EXPECT_NEAR(fish.m_ptHead[0], -80 * r.size / 2, 1e-5) << "size " << r.size;
        SeekFood(fish, 110, 0, food);
        EXPECT_EQ(fish.m_bFeeding, r.feeding) << "size " << r.size << ", pellet at x " << r.pelletX;
    }
}

}  // namespace
