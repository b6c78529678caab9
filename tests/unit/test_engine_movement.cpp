// The movement kit of the fish base: one step, the walls, turning,
// wandering, speed and size.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_test_fish.h"

namespace {

// A fish swimming freely in the middle of the standard box: x -85..85,
// y -17..40, z -82..-41.
TestFish MakeSwimmer(const FishTraits& traits = TestFishTraits()) {
    // Seeding with 1 makes every random draw repeatable, so PeekRandom can predict the numbers
    // that KeepInBox and Wander go on to draw.
    plat::srand(1);
    TestFish fish(traits);
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fX = 0;
    fish.m_fY = 10;
    fish.m_fZ = -60;
    fish.m_fSpeed = 0.2f;
    // The heading and pitch equal their targets, so no turn is in progress when a test starts.
    fish.m_fYaw = fish.m_fYawTarget = 0;
    fish.m_fPitch = fish.m_fPitchTarget = 0;
    return fish;
}

TEST(EngineMovement, MoveStepFollowsHeadingAndTargetPitch) {
    struct Row {
        const char* name;
        float yaw, yawTarget, pitchTarget, speed;
        int wall;
        float dx, dy, dz;
        int wallAfter;
    };
    const Row rows[] = {
        {"heading 0 swims toward -x", 0, 0, 0, 0.2f, 0, -0.2f, 0, 0, 0},
        {"heading 90 toward +z", 90, 90, 0, 0.2f, 0, 0, 0, 0.2f, 0},
        {"heading 180 toward +x", 180, 180, 0, 0.2f, 0, 0.2f, 0, 0, 0},
        {"heading 270 toward -z", 270, 270, 0, 0.2f, 0, 0, 0, -0.2f, 0},
        {"heading -90 toward -z", -90, -90, 0, 0.2f, 0, 0, 0, -0.2f, 0},
        {"climb follows the target pitch", 45, 45, 30, 0.1f, 0, -0.0707107f, 0.05f, 0.0707107f, 0},
        {"x blocked at the low x wall", 0, 0, 0, 0.2f, 1, 0, 0, 0, 0},
        {"held at a side wall while far from the target", 0, 30, 0, 0.2f, 2, 0, 0, 0, 2},
        {"heading past 360 jumps to 180", 361, 180, 0, 0.2f, 0, 0.2f, 0, 0, 0},
    };
    for (const Row& r : rows) {
        TestFish fish = MakeSwimmer();
        fish.m_fYaw = r.yaw;
        fish.m_fYawTarget = r.yawTarget;
        fish.m_fPitchTarget = r.pitchTarget;
        fish.m_fSpeed = r.speed;
        // m_nWall starts at the row's value: 1 stops the x movement, and 2 holds the fish still
        // and stays set while the yaw target (30) is far from the yaw (0).
        fish.m_nWall = r.wall;
        fish.MoveStep();
        // The displacement is measured from MakeSwimmer's start point (0, 10, -60).
        EXPECT_NEAR(fish.m_fX - 0, r.dx, 1e-5) << r.name;
        EXPECT_NEAR(fish.m_fY - 10, r.dy, 1e-5) << r.name;
        EXPECT_NEAR(fish.m_fZ + 60, r.dz, 1e-5) << r.name;
        EXPECT_EQ(fish.m_nWall, r.wallAfter) << r.name;
    }
    // The row only sees the step toward +x; this checks that the yaw itself was reset from 361 to
    // 180.
    TestFish jumped = MakeSwimmer();
    jumped.m_fYaw = 361;
    jumped.MoveStep();
    EXPECT_EQ(jumped.m_fYaw, 180.0f);
}

// Each row crosses a limit with the heading pointing out. At low x, -86 heading 0 sets wall 1,
// moves the fish to -83 and adds 180 to the target. At high x, 180 goes to 360. At the top or
// bottom, the pitch target is negated and the speed drops to 0.1. Near the back, the only change
// is the speed, 0.2 to 0.19.
TEST(EngineMovement, KeepInBoxTurnsAtTheWallsWhileTheTargetPointsOut) {
    struct Row {
        const char* name;
        float x, y, z, yaw, pitchTarget;
        int wall;
        float x2, y2, z2;
        float yawTarget2;  // NAN: the random step of kind 2 (checked below)
        float pitchTarget2, speed2;
    };
    const Row rows[] = {
        {"low x, heading out: turned half round", -86, 10, -60, 0, 0, 1, -83, 10, -60, 180, 0, 0.2f},
        {"low x, already heading back: left alone", -86, 10, -60, 180, 0, 0, -86, 10, -60, 180, 0, 0.2f},
        {"high x, heading out", 86, 10, -60, 180, 0, 2, 83, 10, -60, 360, 0, 0.2f},
        {"top limit reached exactly", 0, 40, -60, 0, 20, 5, 0, 40, -60, 0, -20, 0.1f},
        {"bottom limit reached exactly", 0, -17, -60, 0, -20, 6, 0, -17, -60, 0, 20, 0.1f},
        {"near the back: slowed", 0, 10, -75, 0, 0, 0, 0, 10, -75, 0, 0, 0.19f},
    };
    for (const Row& r : rows) {
        TestFish fish = MakeSwimmer();
        fish.m_fX = r.x;
        fish.m_fY = r.y;
        fish.m_fZ = r.z;
        fish.m_fYaw = fish.m_fYawTarget = r.yaw;
        fish.m_fPitch = fish.m_fPitchTarget = r.pitchTarget;
        // KeepInBox reads the direction flags, so they must first be refreshed from the heading
        // the row set.
        fish.UpdateDirFlags();
        fish.KeepInBox();
        EXPECT_EQ(fish.m_nWall, r.wall) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fX, r.x2) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fY, r.y2) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fZ, r.z2) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fYawTarget, r.yawTarget2) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fPitchTarget, r.pitchTarget2) << r.name;
        EXPECT_NEAR(fish.m_fSpeed, r.speed2, 1e-6) << r.name;
    }
}

// Passing the back or front limit puts the fish back on that limit and moves the yaw target by one
// draw of 0 to 14 degrees. The sign comes from the direction flag and the wall.
TEST(EngineMovement, BackAndFrontWallsTurnByARandomStep) {
    struct Row {
        const char* name;
        float z, yaw;
        int wall;
        float z2, sign;
    };
    // Heading 270 points to -x, so flag false turns up; heading 90 also
    // points to -x and the flag true of the front wall turns down.
    const Row rows[] = {
        {"behind the back limit", -83, 270, 3, -82, +1},
        {"in front of the front limit", -40, 90, 4, -41, -1},
    };
    for (const Row& r : rows) {
        TestFish fish = MakeSwimmer();
        fish.m_fZ = r.z;
        fish.m_fYaw = fish.m_fYawTarget = r.yaw;
        fish.UpdateDirFlags();
        // The number is peeked before KeepInBox draws it, so the expected step matches the turn
        // taken.
        const int step = PeekRandom(7, 1)[0] % 15;
        fish.KeepInBox();
        EXPECT_EQ(fish.m_nWall, r.wall) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fZ, r.z2) << r.name;
        EXPECT_FLOAT_EQ(fish.m_fYawTarget, r.yaw + r.sign * step) << r.name;
    }
}

// TurnYaw kind 4 turns a quarter round only inside the depth band, and which way depends on where
// the target lies. For example, 100 becomes 190, 200 becomes 110, -100 becomes -190 and -200
// becomes -110. Kind 7 adds the amount when the flag is false and subtracts it when true. Past
// ±360 it is clamped, or flipped to the other end with YawRange::Wrap.
TEST(EngineMovement, TurnsKeepTheirGuardsAndRanges) {
    struct Row {
        const char* name;
        bool wrap;
        float yaw, yawTarget, z;
        int kind;
        float amount;
        bool flag;
        float expected;
    };
    const Row rows[] = {
        {"a turn in progress is not redirected", false, 0, 10, -70, 1, 0, false, 10},
        {"kind 4 in the band, 0 < T <= 180", false, 100, 100, -70, 4, 0, true, 190},
        {"kind 4 in the band, T > 180", false, 200, 200, -80, 4, 0, true, 110},
        {"kind 4 in the band, -180 <= T <= 0", false, -100, -100, -70, 4, 0, true, -190},
        {"kind 4 in the band, T < -180", false, -200, -200, -70, 4, 0, true, -110},
        {"kind 4 outside the band (z -75)", false, 100, 100, -75, 4, 0, true, 100},
        {"kind 7 clamped at 360", false, 350, 350, -70, 7, 20, false, 360},
        {"kind 7 wrapped to -360", true, 350, 350, -70, 7, 20, false, -360},
        {"kind 7 below -360 wrapped to 360", true, -355, -355, -70, 7, 10, true, 360},
    };
    // Only the rows marked wrap use these traits; the others keep the clamping test traits.
    FishTraits wrapping = CommonTestTraits();
    wrapping.yawRange = YawRange::Wrap;
    for (const Row& r : rows) {
        TestFish fish = MakeSwimmer(r.wrap ? wrapping : TestFishTraits());
        fish.m_fYaw = r.yaw;
        fish.m_fYawTarget = r.yawTarget;
        fish.m_fZ = r.z;
        fish.UpdateDirFlags();
        fish.TurnYaw(r.amount, r.flag, r.kind);
        EXPECT_FLOAT_EQ(fish.m_fYawTarget, r.expected) << r.name;
    }

    struct PitchRow {
        const char* name;
        float pitch, amount;
        bool up;
        int kind;
        float expected;
    };
    // Kind 7 refuses a pitch that would pass 90 (45+50), but clamps 40+10 to 45. Kind 5 stays
    // within ±45 (44.5+1 becomes 45).
    const PitchRow pitchRows[] = {
        {"kind 7 refused past 90, no clamp", 45, 50, true, 7, 45},
        {"kind 7 then clamped to 45", 40, 10, true, 7, 45},
        {"kind 3 negates", 30, 0, false, 3, -30},
        {"kind 5 down", -45, 1, false, 5, -45},
        {"kind 5 up", 44.5f, 1, true, 5, 45},
    };
    for (const PitchRow& r : pitchRows) {
        TestFish fish = MakeSwimmer();
        fish.m_fPitchTarget = r.pitch;
        fish.TurnPitch(r.amount, r.up, r.kind);
        EXPECT_FLOAT_EQ(fish.m_fPitchTarget, r.expected) << r.name;
    }
}

// The event is seen by waiting for Wander to clear m_bFinFlag; the 1000-call guard ends the loop
// if it never fires. From tick 0, the event comes on call 402 for threshold 400, that is, once the
// tick is above the threshold.
TEST(EngineMovement, WanderEventComesWhenTheTickPassesItsThreshold) {
    struct Row {
        const char* name;
        int threshold, restart;
        int callOfEvent;
    };
    const Row rows[] = {{"common: above 400", 400, 200, 402}, {"fast wanderer: above 200", 200, 100, 202}};
    for (const Row& r : rows) {
        FishTraits traits = CommonTestTraits();
        traits.wander.threshold = r.threshold;
        traits.wander.restart = r.restart;
        TestFish fish = MakeSwimmer(traits);
        fish.m_nWanderTick = 0;
        fish.m_bFinFlag = 1;
        int calls = 0;
        while (fish.m_bFinFlag && calls < 1000) {
            ++calls;
            fish.Wander();
        }
        EXPECT_EQ(calls, r.callOfEvent) << r.name;
    }

    // The event's draws: new tick, target speed, the depth turn (a dropped
    // number and the turn), the pitch turn and the wave reset's one number.
    TestFish fish = MakeSwimmer();
    // Tick 401 is already above the threshold of 400, so this single call fires the event. The new
    // tick is the first draw modulo the restart value of 200.
    fish.m_nWanderTick = 401;
    fish.m_fZ = -70;
    fish.m_fYawTarget = fish.m_fYaw = 10;
    fish.m_fPitchTarget = 20;
    const std::vector<int> n = PeekRandom(3, 7);
    fish.Wander();
    EXPECT_EQ(fish.m_nWanderTick, n[0] % 200);
    // The drawn speed is 0.1 to 0.4. The fish moves from 0.2 toward it by 0.05, ending at 0.25
    // above, 0.15 below, or 0.2 if equal.
    const float v = static_cast<float>((n[1] % 4 + 1) * 0.1);
    EXPECT_NEAR(fish.m_fSpeed, v > 0.2f ? 0.25f : (v < 0.2f ? 0.15f : 0.2f), 1e-6);
    EXPECT_FLOAT_EQ(fish.m_fYawTarget, 10.0f + n[3] % 170);
    EXPECT_FLOAT_EQ(fish.m_fPitchTarget, 20.0f - (n[4] % 15 + 15));
    // Six numbers are used (n[0]..n[5]), so the next draw must be n[6].
    EXPECT_EQ(plat::rand(), n[6]) << "the wave reset draws exactly one number";

    TestFish feeding = MakeSwimmer();
    feeding.m_nWanderTick = 401;
    // While feeding, Wander neither counts the tick nor fires the event.
    feeding.SetFeeding(true);
    feeding.Wander();
    EXPECT_EQ(feeding.m_nWanderTick, 401) << "no count while feeding";
}

// EaseSpeed steps toward the target and then clamps. The default traits cap at 0.3 (0.1+0.5 gives
// 0.3). A step that passes the target (0.2+0.15 against 0.25) is taken back. With speedMax 1,
// 0.9+0.5 stops at 1.
TEST(EngineMovement, SpeedAndSizeStayInTheirClassRanges) {
    FishTraits wide = CommonTestTraits();
    wide.speedMax = 1.0f;
    struct SpeedRow {
        const char* name;
        bool wideRange;
        float speed, step, target, expected;
    };
    const SpeedRow speedRows[] = {
        {"touch clamps to 0.3", false, 0.1f, 0.5f, 2.0f, 0.3f},
        {"settled at the target", false, 0.1f, 0.01f, 0.1f, 0.1f},
        {"overshoot taken back", false, 0.2f, 0.15f, 0.25f, 0.2f},
        {"wide range: touch gives 0.6", true, 0.1f, 0.5f, 2.0f, 0.6f},
        {"wide range: then at most 1", true, 0.9f, 0.5f, 2.0f, 1.0f},
        {"wide range: 0.5 eased toward 0.1", true, 0.5f, 0.1f, 0.1f, 0.4f},
    };
    for (const SpeedRow& r : speedRows) {
        TestFish fish = MakeSwimmer(r.wideRange ? wide : TestFishTraits());
        fish.m_fSpeed = r.speed;
        fish.EaseSpeed(r.step, r.target);
        EXPECT_NEAR(fish.m_fSpeed, r.expected, 1e-6) << r.name;
    }

    FishTraits large = CommonTestTraits();
    large.sizeMin = 5;
    large.sizeMax = 7;
    FishTraits real = CommonTestTraits();
    real.sizeMode = SizeMode::Real;
    FishTraits scaled = CommonTestTraits();
    scaled.sizeMode = SizeMode::ScaledReal;
    scaled.sizeMin = 0.02f;
    scaled.sizeMax = 0.06f;
    scaled.sizeStep = 0.01f;
    struct SizeRow {
        const char* name;
        const FishTraits* traits;
        float size;
        bool grow;
        float expected;
    };
    const SizeRow sizeRows[] = {
        {"whole: grows one step", &TestFishTraits(), 4, true, 5},
        {"whole: stays 6", &TestFishTraits(), 6, true, 6},
        {"whole: stays 2", &TestFishTraits(), 2, false, 2},
        {"large class: stays 7", &large, 7, true, 7},
        {"large class: stays 5", &large, 5, false, 5},
        {"real: 5.5 grows to 6", &real, 5.5f, true, 6},
        {"real: 2.5 shrinks to 2", &real, 2.5f, false, 2},
        {"scaled real: 0.05 grows to 0.06", &scaled, 0.05f, true, 0.06f},
        {"scaled real: stays 0.02", &scaled, 0.02f, false, 0.02f},
    };
    for (const SizeRow& r : sizeRows) {
        TestFish fish = MakeSwimmer(*r.traits);
        // Whole sizes live in the integer m_nSize; Real and ScaledReal sizes live in m_fSize.
        if (r.traits->sizeMode == SizeMode::Whole) fish.m_nSize = static_cast<int>(r.size);
        else fish.m_fSize = r.size;
        // The step of 1 grows or shrinks by one unit for whole and real sizes. Scaled traits move
        // by sizeStep (0.05 to 0.06). Each result stays within sizeMin..sizeMax.
        fish.ChangeSize(1.0f, r.grow);
        const float size = r.traits->sizeMode == SizeMode::Whole ? static_cast<float>(fish.m_nSize) : fish.m_fSize;
        EXPECT_NEAR(size, r.expected, 1e-6) << r.name;
    }
}

TEST(EngineMovement, DepthBandAndHullBox) {
    struct Row {
        float z;
        bool inBand;
    };
    // The test checks that -70 and -80 are in the band, and that -75, -60 and -90 are not.
    for (const Row& r : {Row{-75, false}, Row{-70, true}, Row{-80, true}, Row{-60, false}, Row{-90, false}}) {
        TestFish fish = MakeSwimmer();
        fish.m_fZ = r.z;
        EXPECT_EQ(fish.InDepthBand(), r.inBand) << "z " << r.z;
    }

    // Heading and pitch 0 at size 4: the head lies half a length toward -x.
    TestFish fish = MakeSwimmer();
    fish.UpdateDirFlags();
    fish.UpdateHullBox();
    // These are half the hull's height and width at size 4.
    const float halfHeight = 4 * 0.331898f / 2;
    const float halfWidth = 4 * 0.36675f / 2;
    EXPECT_FLOAT_EQ(fish.m_ptHead[0], -2);
    EXPECT_FLOAT_EQ(fish.m_ptTail[0], 2);
    EXPECT_FLOAT_EQ(fish.m_ptHead[1], 10);
    // The box entries come in pairs, high before low, for x, y and z. The fish spans x from -2
    // (head) to 2 (tail).
    const float tight[6] = {2, -2, 10 + halfHeight, 10 - halfHeight, -60 + halfWidth, -60 - halfWidth};
    // The padded box widens each pair: x by half the length (2), y and z by a quarter of the hull
    // height and width. Odd indices, the low ends, move down.
    const float pad[3] = {2, 4 * 0.331898f / 4, 4 * 0.36675f / 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(fish.m_boxTight[i], tight[i], 1e-5) << "tight " << i;
        EXPECT_NEAR(fish.m_boxPadded[i], tight[i] + (i % 2 ? -pad[i / 2] : pad[i / 2]), 1e-5) << "padded " << i;
    }
}

}  // namespace
