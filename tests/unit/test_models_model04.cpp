// CFishModel04: its wave slots and fills, the mouth, its wander copy and the
// parts of its mesh with the extents they must fill.
#include <cmath>

#include "models/FishModel04.h"
#include "models_test_util.h"

namespace {

CFishModel04 MakeFish() { return PlacedFish<CFishModel04>(9); }

TEST(ModelModel04, SlotsAtBirthAndAfterAWanderEvent) {
    CFishModel04 fish = MakeFish();
    struct Slot {
        int slot;
        float freq, amp, step;
    };
    // Slots 6 and 8 are not listed. Slots 4 and 11 start with freq, amp and step all zero, so they
    // give no motion until something sets them. Only freq, amp and step are checked here, not
    // phase or tick.
    const Slot birth[] = {{0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0, 0.003f, 0},
                          {2, 0, 0.003f, 0},                  {3, 0.6283185f, 0.01f, 0.3926991f},
                          {4, 0, 0, 0},                       {5, 0.1308997f, 0.05f, 0.3926991f},
                          {7, 0.1570796f, 0.02f, 0.3926991f}, {9, 0.7853981f, 0.01f, 0.5235987f},
                          {10, 1.5707963f, 0.01f, 0.1308997f}, {11, 0, 0, 0}};
    for (const Slot& s : birth) {
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].freq, s.freq) << "slot " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].amp, s.amp) << "slot " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].step, s.step) << "slot " << s.slot;
    }
    struct Row {
        float speed, m;
    };
    for (const Row& r : {Row{0.1f, 1.0f}, Row{0.2f, 1.5f}, Row{0.4f, 1.5f}}) {
        // n holds the next two numbers the generator will yield. If rand() returns n[1] after the
        // call, SetWaveParams consumed exactly n[0].
        const std::vector<int> n = PeekRandom(4, 2);
        fish.SetWaveParams(r.speed, r.speed, r.speed, true);
        EXPECT_EQ(plat::rand(), n[1]) << "speed " << r.speed << ": one number drawn";
        EXPECT_FLOAT_EQ(fish.m_wave[3].amp, 0.015f * r.m) << "speed " << r.speed;
        EXPECT_FLOAT_EQ(fish.m_wave[5].amp, 0.01f * r.m) << "speed " << r.speed;
        EXPECT_FLOAT_EQ(fish.m_wave[5].step, 0.3926991f * r.m) << "speed " << r.speed;
        // Slot 7 is outside the set the speed rescales, so it keeps its birth amp of 0.02 through
        // all three rows.
        EXPECT_FLOAT_EQ(fish.m_wave[7].amp, 0.02f) << "slot 7 keeps its values";
    }
}

// Each fill is traced from slot frequencies that match the birth table: body from slot 0
// (0.2617994), pectoral from slot 5 (0.1308997) and pelvic from slot 7 (0.1570796). Each uses the
// phase 0.3 set below. Every expected value carries a factor of 4.
TEST(ModelModel04, WavesOfOneFrame) {
    CFishModel04 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    for (int slot : {0, 5, 7}) {
        fish.m_wave[slot].tick = 0;
        fish.m_wave[slot].phase = 0.3f;
    }
    CFishModel04::Waves w{};
    fish.Animate(w);
    // With the mouth open, the lower jaw falls by 0.003 per column over four columns and the upper
    // by 0.003 over two. For example, lower column 0 is 0.021 × 4 = 0.084, and upper column 1 is
    // 0.048.
    const float lower[6] = {0.021f, 0.018f, 0.015f, 0.012f, 0, 0};
    const float upper[6] = {0.015f, 0.012f, 0, 0, 0, 0};
    for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR(w.lowerJaw[c], lower[c] * 4, 1e-6) << "lower jaw " << c;
        EXPECT_NEAR(w.upperJaw[c], upper[c] * 4, 1e-6) << "upper jaw " << c;
    }
    for (int i = 0; i < 12; ++i) {
        // The body ramp starts after column 7: i = 8 gives 1 × 0.01 × sin(8 × 0.2617994 + 0.3) × 4
        // ≈ 0.0272.
        const float expected = i < 7 ? 0.0f : (i - 7) * 0.01f * std::sin(i * 0.2617994f + 0.3f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to column 6";
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(w.pectoral[i], i * 0.008f * std::sin(i * 0.1308997f + 0.3f) * 4, 1e-6) << "pectoral " << i;
    }
    EXPECT_EQ(w.pectoral[0], 0.0f) << "the fins' first columns never move";
    EXPECT_EQ(w.pelvic[0], 0.0f);
    // Unlike the pectoral fill, the pelvic value at column 4 has no ramp factor: it is the bare
    // slot-7 sine times 4 times 0.02, though column 0 is still zero.
    EXPECT_NEAR(w.pelvic[4], std::sin(4 * 0.1570796f + 0.3f) * 4 * 0.02f, 1e-6);

    // A frame in which the timer flips the flag: the lower jaw still open, the upper shut.
    fish.m_wave[1].tick = 30;
    // Both results come from a single Animate call, so the flag change lands between the lower-jaw
    // fill and the upper-jaw fill.
    CFishModel04::Waves flip{};
    fish.Animate(flip);
    EXPECT_GT(flip.lowerJaw[0], 0.0f);
    EXPECT_EQ(flip.upperJaw[0], 0.0f);
}

// An event needs all of the following: not feeding, not selected, state 8 and a tick of 401. The
// yaw target equalling the yaw (40) counts as a finished turn, which earns a new pitch. A new
// heading also needs z inside the band: -70 passes, -75 does not.
TEST(ModelModel04, WanderEvents) {
    struct Row {
        const char* name;
        bool feeding, selected;
        int state;
        float yawTarget, z;
        bool event, newHeading;
    };
    const Row rows[] = {
        {"free, turn complete, in the band", false, false, 8, 40, -70, true, true},
        {"still turning: no new targets", false, false, 8, 45, -70, true, false},
        {"at z -75: no new heading", false, false, 8, 40, -75, true, false},
        {"feeding", true, false, 8, 40, -70, false, false},
        {"selected", false, true, 8, 40, -70, false, false},
        {"not in state 8", false, false, 3, 40, -70, false, false},
    };
    for (const Row& r : rows) {
        CFishModel04 fish = MakeFish();
        fish.m_fYaw = 40;
        fish.m_fYawTarget = r.yawTarget;
        fish.m_fPitchTarget = 20;
        fish.m_fZ = r.z;
        fish.m_fSpeed = 0.3f;
        fish.m_bFeeding = r.feeding;
        fish.m_bSelected = r.selected;
        fish.m_nState = r.state;
        // The tick only moves when an event fires. In the three non-event rows it must read 401
        // afterward.
        fish.m_nWanderTick = 401;
        fish.m_bFinFlag = 1;
        // Seeding before each row gives every row the same random draws, so the rows differ only
        // in their inputs.
        plat::srand(17);
        fish.Wander();
        EXPECT_EQ(fish.m_nWanderTick < 200, r.event) << r.name << ": the tick restarts below 200";
        if (!r.event) {
            EXPECT_EQ(fish.m_nWanderTick, 401) << r.name << ": the tick stands still";
            continue;
        }
        EXPECT_EQ(fish.m_bFinFlag, 0) << r.name << ": the mouth flag flips";
        EXPECT_LE(fish.m_fSpeed, 0.3f) << r.name;
        // Starting from 0.3, an event may lower the speed by at most one 0.05 step and never
        // raises it.
        EXPECT_GE(fish.m_fSpeed, 0.25f - 1e-6f) << r.name << ": one step of 0.05 at most";
        EXPECT_EQ(fish.m_fYawTarget != r.yawTarget, r.newHeading) << r.name;
        // A new pitch target comes exactly when the turn was complete (yaw target 40). This
        // includes the z = -75 row, which keeps its yaw target.
        EXPECT_EQ(fish.m_fPitchTarget != 20.0f, r.yawTarget == 40.0f) << r.name << ": a new pitch once turned";
    }
}

// Parts are listed in the order Draw emits them, and their counts split the recorded vertices into
// consecutive runs (502 in all). The jaws reach x = -0.5 and the tail reaches +0.5. The median
// fins have y = 0 at both ends, and the paired fins span symmetric y ranges.
TEST(ModelModel04, MeshPartsFillTheirExtents) {
    CFishModel04 fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    ExpectPartSpans(sink.vertices,
                    {{"body", 192, {-0.447f, -0.105f, -0.214f}, {0.353f, 0.105f, 0.240f}},
                     {"upper jaw", 48, {-0.5f, -0.074f, -0.050f}, {-0.413f, 0.074f, 0.073f}},
                     {"lower jaw", 48, {-0.5f, -0.074f, -0.127f}, {-0.401f, 0.074f, 0.004f}},
                     {"front dorsal fin", 28, {-0.203f, 0, 0.213f}, {0.069f, 0, 0.336f}},
                     {"rear dorsal fin", 20, {0.008f, 0, 0.094f}, {0.273f, 0, 0.302f}},
                     {"pectoral fins", 36, {-0.255f, -0.226f, -0.169f}, {-0.080f, 0.226f, -0.012f}},
                     {"pelvic fins", 36, {-0.222f, -0.100f, -0.336f}, {-0.073f, 0.100f, -0.201f}},
                     {"anal fin", 26, {-0.017f, 0, -0.279f}, {0.268f, 0, -0.086f}},
                     {"tail fin", 28, {0.298f, 0, -0.169f}, {0.5f, 0, 0.166f}},
                     {"eyes", 40, {-0.433f, -0.075f, 0.007f}, {-0.378f, 0.075f, 0.062f}}},
                    1.0f, "CFishModel04");
}

}  // namespace
