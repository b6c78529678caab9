// CFishBlueTang: its own body bend, fills, mouth timer, wander copy, eye
// twitch and the parts of its mesh.
#include <cmath>

#include "models/FishBlueTang.h"
#include "models_test_util.h"

namespace {

// Every test starts from the fish built by PlacedFish with the argument 11.
CFishBlueTang MakeFish() { return PlacedFish<CFishBlueTang>(11); }

// BendBody fills one angle per segment toward m_fYawTarget and advances the fish's own bend state.
// Calling this helper again is how the tests step a turn.
std::vector<float> Bend(CFishBlueTang& fish) {
    std::vector<float> out(CFishBlueTang::kSegments);
    fish.BendBody(out.data(), CFishBlueTang::kSegments, fish.m_fYawTarget);
    return out;
}

// Slots 1 and 5 are all zero at birth.
TEST(ModelBlueTang, SlotsAtBirthAndAfterAWanderEvent) {
    CFishBlueTang fish = MakeFish();
    struct Slot {
        int slot;
        float freq, amp, step;
    };
    for (const Slot& s : {Slot{0, 0.1963495f, 0.05f, 0.5235987f}, Slot{3, 0.7853981f, 0.01f, 0.5235987f},
                          Slot{4, 0.1963495f, 0.01f, 0.5235987f}, Slot{6, 0.1963495f, 0.01f, 0.5235987f},
                          Slot{1, 0, 0, 0}, Slot{5, 0, 0, 0}}) {
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].freq, s.freq) << "slot " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].amp, s.amp) << "slot " << s.slot;
        EXPECT_FLOAT_EQ(fish.m_wave[s.slot].step, s.step) << "slot " << s.slot;
    }
    struct Row {
        float speed, m;
    };
    // At speed 0.1 the wander already moves slot 3 off its birth values, to amp 0.02 and step
    // 0.7853981. At 0.2 these become 0.03 and about 1.178.
    for (const Row& r : {Row{0.1f, 1.0f}, Row{0.2f, 1.5f}}) {
        // One peeked number is enough. If the next rand still gives n[0], the reset drew nothing.
        const std::vector<int> n = PeekRandom(2, 1);
        fish.SetWaveParams(r.speed, r.speed, r.speed, false);
        EXPECT_EQ(plat::rand(), n[0]) << "this reset draws nothing";
        EXPECT_FLOAT_EQ(fish.m_wave[3].amp, 0.02f * r.m);
        EXPECT_FLOAT_EQ(fish.m_wave[3].step, 0.7853981f * r.m);
        EXPECT_FLOAT_EQ(fish.m_wave[0].amp, 0.05f * r.m);
        EXPECT_FLOAT_EQ(fish.m_wave[6].step, 0.5235987f * r.m);
    }
}

TEST(ModelBlueTang, BodyBendOfItsOwn) {
    // A turn from 40 to 90 spreads the segments from the head's 40 down to -10.
    CFishBlueTang fish = MakeFish();
    fish.m_fYaw = fish.m_fBendTarget = 40;
    fish.m_fYawTarget = 90;
    fish.m_nBendTick = 0;
    std::vector<float> out = Bend(fish);
    // The 50 degrees spread over 13 steps, so segment 1 sits at about 36.15 and segment 13 at -10.
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(out[i], 40 - i * 50.0f / 13, 1e-4) << "segment " << i;

    // The head step follows the target heading, not the turn still to go:
    // 10, 3 below 10, 1 below 5, and 10 while feeding; every third call.
    struct Row {
        float start, target;
        bool feeding;
        float yawAfterThreeCalls;
    };
    // From 30 toward 4, 26 degrees of turn remain, yet the target 4 is under 5, so the head moves
    // one degree to 29. Feeding raises that step to 10 and gives 20.
    for (const Row& r : {Row{0, 90, false, 10}, Row{0, -8, false, -3}, Row{0, 4.5f, false, 1},
                         Row{30, 4, false, 29}, Row{30, 4, true, 20}}) {
        CFishBlueTang turning = MakeFish();
        turning.m_fYaw = turning.m_fBendTarget = r.start;
        turning.m_fYawTarget = r.target;
        turning.m_bFeeding = r.feeding;
        // With the tick at 0, exactly one head step lands in the three calls.
        turning.m_nBendTick = 0;
        for (int call = 0; call < 3; ++call) Bend(turning);
        EXPECT_FLOAT_EQ(turning.m_fYaw, r.yawAfterThreeCalls)
            << "from " << r.start << " to " << r.target << (r.feeding ? " feeding" : "");
    }

    // At a side wall the step stays 10, and the body snaps to the target.
    CFishBlueTang wall = MakeFish();
    wall.m_fYaw = wall.m_fBendTarget = 40;
    wall.m_fYawTarget = 90;
    // Tick 2 makes the single Bend call below the one that steps the head.
    wall.m_nBendTick = 2;
    wall.m_nWall = 1;
    out = Bend(wall);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(out[i], 90.0f) << "wall segment " << i;
    EXPECT_EQ(wall.m_fYaw, 90.0f);
    EXPECT_EQ(wall.m_bHeadTurned, 0) << "the step of 10 did not finish the turn";

    // Once the head is there, lagging segments follow 2 degrees a call.
    CFishBlueTang settling = MakeFish();
    settling.m_fYaw = settling.m_fYawTarget = settling.m_fBendTarget = 90;
    settling.m_bHeadTurned = 1;
    // Segment i lags i degrees behind the target of 90.
    for (int i = 0; i < 14; ++i) settling.m_nSegYaw[i] = 90 - i;
    out = Bend(settling);
    EXPECT_EQ(out[0], 90.0f);
    EXPECT_EQ(out[1], 90.0f) << "89 + 2, held at the target";
    // Segment 13 goes from 77 to 79, two degrees closer.
    EXPECT_EQ(out[13], 79.0f);
}

TEST(ModelBlueTang, WavesOfOneFrame) {
    CFishBlueTang fish = MakeFish();
    // Tick 0 and phase 0.2 give these four slots a known start for this frame.
    for (int slot : {0, 3, 4, 6}) {
        fish.m_wave[slot].tick = 0;
        fish.m_wave[slot].phase = 0.2f;
    }
    struct Row {
        bool open;
        float lower[4], upper[4];
    };
    // A shut mouth leaves both jaws at zero. Only the open row has a shape, and there the upper
    // jaw's column 0 drops while its rear rises.
    const Row rows[] = {{false, {0, 0, 0, 0}, {0, 0, 0, 0}},
                        {true, {0, 0, 0.002f, 0.0048f}, {-0.005f, 0, 0.005f, 0.01f}}};
    for (const Row& r : rows) {
        // Flag 1 is shut, so the flag is the inverse of open.
        fish.m_bFinFlag = !r.open;
        // The mouth timer is shared by the class, so it is reset here to keep the flip out of
        // these calls.
        CFishBlueTang::s_nMouthTick = 0;
        CFishBlueTang::Waves w{};
        fish.Animate(w);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(w.lowerJaw[k], r.lower[k], 1e-7) << (r.open ? "open" : "shut") << " lower " << k;
            EXPECT_NEAR(w.upperJaw[k], r.upper[k], 1e-7) << (r.open ? "open" : "shut") << " upper " << k;
        }
    }
    CFishBlueTang::Waves w{};
    // The phases are set to 0.2 again, so the expectations below can add the same 0.2 whatever the
    // earlier calls did to them.
    fish.m_wave[3].phase = fish.m_wave[0].phase = fish.m_wave[4].phase = fish.m_wave[6].phase = 0.2f;
    fish.Animate(w);
    for (int i = 0; i < 14; ++i) {
        // Column 9, for example, gives 1 x 0.0125 x sin(9 x 0.1963495 + 0.2), about 0.0115.
        const float expected = i < 8 ? 0.0f : (i - 8) * 0.0125f * std::sin(i * 0.1963495f + 0.2f);
        EXPECT_NEAR(w.body[i], expected, 1e-7) << "body " << i << ": unscaled, still up to column 8";
    }
    for (int i = 0; i < 8; ++i) {
        // The pectoral wave shrinks toward the tip: column 0 has a factor of 8 and column 7 a
        // factor of 1.
        EXPECT_NEAR(w.pectoral[i], (8 - i) * 0.0015f * std::sin(i * 0.1963495f + 0.2f), 1e-7) << "pectoral " << i;
    }
    EXPECT_EQ(w.pelvic[0], 0.0f);
    // Column 3 gives 0.03 x sin(0.789), about 0.0213, while column 0 stays at zero.
    EXPECT_NEAR(w.pelvic[3], 0.03f * std::sin(3 * 0.1963495f + 0.2f), 1e-7);
    EXPECT_NEAR(w.dorsal[2], 0.01f * std::sin(2 * 0.7853981f + 0.2f), 1e-7) << "the dorsal wave has no size factor";
}

TEST(ModelBlueTang, OneMouthTimerForTheWholeClass) {
    // Every 102nd call over all blue tangs flips the mouth of the fish at hand.
    CFishBlueTang a = MakeFish(), b = MakeFish();
    // The timer is static, so other tests and both fish share it. It must start at zero for the
    // count of 102 to hold.
    CFishBlueTang::s_nMouthTick = 0;
    // Even calls go to a and odd calls to b, so 101 calls end with the timer one short of the
    // flip.
    for (int call = 0; call < 101; ++call) {
        CFishBlueTang::Waves w{};
        (call % 2 ? b : a).Animate(w);
    }
    EXPECT_EQ(a.m_bFinFlag, 1);
    EXPECT_EQ(b.m_bFinFlag, 1);
    CFishBlueTang::Waves w{};
    // The 102nd call belongs to b, so only b's flag flips, and the timer starts over.
    b.Animate(w);  // the 102nd call
    EXPECT_EQ(a.m_bFinFlag, 1);
    EXPECT_EQ(b.m_bFinFlag, 0);
    EXPECT_EQ(CFishBlueTang::s_nMouthTick, 0);
    EXPECT_EQ(w.upperJaw[3], 0.0f) << "the flip shows from the next call on";
}

TEST(ModelBlueTang, WanderShutsTheMouthAndWaitsWhileFeeding) {
    CFishBlueTang fish = MakeFish();
    // 401 is the count the feeding check expects to find untouched.
    fish.m_nWanderTick = 401;
    fish.m_bFeeding = 1;
    fish.Wander();
    EXPECT_EQ(fish.m_nWanderTick, 401) << "no count while feeding";
    fish.m_bFeeding = 0;
    for (bool open : {true, false}) {
        fish.m_nWanderTick = 401;
        fish.m_bFinFlag = !open;
        fish.Wander();
        // The new count is only bounded here, not pinned.
        EXPECT_LT(fish.m_nWanderTick, 200);
        EXPECT_EQ(fish.m_bFinFlag, 1) << (open ? "an open mouth shuts" : "a shut mouth stays shut");
    }
}

TEST(ModelBlueTang, EyesTwitchByTheirOwnDraws) {
    // Each eye draws one number, and two more when it is 0 modulo 40.
    struct Row {
        bool twitch;
        int draws;
    };
    for (const Row& r : {Row{false, 2}, Row{true, 4}}) {
        CFishBlueTang fish = MakeFish();
        StillFish(fish, 4);
        fish.m_fY = 5;
        fish.m_fZ = -60;  // inside the swim box: no wall turn draws
        CFishBlueTang::s_nMouthTick = 0;
        // Seeds are tried in turn until one makes the left eye's draw match the row and keeps the
        // right eye's draw from twitching as well.
        unsigned seed = 1;
        // The left eye's draw comes first; the right eye's after it (or after the twitch).
        const auto fits = [&](unsigned s) {
            const std::vector<int> n = PeekRandom(s, 4);
            return (n[0] % 40 == 0) == r.twitch && n[r.twitch ? 3 : 1] % 40 != 0;
        };
        while (!fits(seed)) ++seed;
        // Peeking one more number than the eyes use makes n[draws] the first number after them.
        const std::vector<int> n = PeekRandom(seed, r.draws + 1);
        RecordingSink sink;
        // The generator is restarted at the chosen seed, so Draw sees exactly the peeked numbers.
        plat::srand(seed);
        fish.Draw();
        EXPECT_EQ(plat::rand(), n[r.draws]) << (r.twitch ? "twitching" : "still") << ": " << r.draws << " drawn";
        // The count is the same whether the eyes twitch or not: 786 is the sum of the twelve parts
        // listed in the next test.
        EXPECT_EQ(sink.vertices.size(), 786u);
    }
}

TEST(ModelBlueTang, MeshPartsAndFinPairs) {
    CFishBlueTang fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink rest;
    fish.Draw();
    ExpectPartSpans(rest.vertices,
                    {{"body", 448, {-0.442f, -0.058f, -0.204f}, {0.339f, 0.058f, 0.172f}},
                     {"lower jaw", 48, {-0.494f, -0.042f, -0.142f}, {-0.409f, 0.042f, -0.057f}},
                     {"upper jaw", 80, {-0.5f, -0.042f, -0.057f}, {-0.415f, 0.042f, 0.065f}},
                     {"dorsal fin", 22, {-0.310f, 0, 0.033f}, {0.303f, 0, 0.257f}},
                     {"left pectoral fin", 16, {-0.306f, -0.179f, -0.093f}, {-0.184f, -0.043f, 0.070f}},
                     {"right pectoral fin", 16, {-0.306f, 0.043f, -0.093f}, {-0.184f, 0.179f, 0.070f}},
                     {"left pelvic fin", 30, {-0.259f, -0.021f, -0.257f}, {-0.160f, -0.007f, -0.187f}},
                     {"right pelvic fin", 30, {-0.259f, 0.007f, -0.257f}, {-0.160f, 0.021f, -0.187f}},
                     {"anal fin", 12, {-0.056f, 0.0003f, -0.239f}, {0.307f, 0.003f, -0.056f}},
                     {"tail fin", 12, {0.304f, -0.0003f, -0.130f}, {0.498f, -0.0003f, 0.078f}},
                     {"left eye", 36, {-0.3938f, -0.0547f, 0.0432f}, {-0.3462f, -0.0364f, 0.0908f}},
                     {"right eye", 36, {-0.3938f, 0.0364f, 0.0432f}, {-0.3462f, 0.0547f, 0.0908f}}},
                    1.0f, "CFishBlueTang");

    // Pectoral values move both fins toward +y together; pelvic values
    // spread the pair apart.
    StillFish(fish, 1);
    fish.m_wave[4].freq = 0.3f;
    fish.m_wave[4].phase = 0.5f;
    fish.m_wave[6].freq = 0.3f;
    fish.m_wave[6].phase = 0.5f;
    RecordingSink beating;
    fish.Draw();
    // The left pectoral fin starts after the body, both jaws and the dorsal fin: 448 + 48 + 80 +
    // 22 = 598. Each pelvic fin takes 30 vertices.
    const std::size_t leftPectoral = 448 + 48 + 80 + 22, rightPectoral = leftPectoral + 16;
    const std::size_t leftPelvic = rightPectoral + 16, rightPelvic = leftPelvic + 30;
    // Column 1 gives 7 x 0.0015 x sin(0.8), about 0.00753.
    const float pectoral1 = 7 * 0.0015f * std::sin(0.3f + 0.5f);
    for (std::size_t at : {leftPectoral + 2, rightPectoral + 2}) {
        EXPECT_NEAR(beating.vertices[at].pos[1] - rest.vertices[at].pos[1], pectoral1, 1e-6);
        // Along x the tip moves four times its y shift.
        EXPECT_NEAR(beating.vertices[at].pos[0] - rest.vertices[at].pos[0], 4 * pectoral1, 1e-6);
    }
    EXPECT_EQ(beating.vertices[leftPectoral + 14].pos[1], rest.vertices[leftPectoral + 14].pos[1])
        << "the root column stays on the body";
    // 0.01 x sin(0.8) is about 0.00717. The left fin moves by +pelvic1 and the right fin by
    // -pelvic1.
    const float pelvic1 = 0.01f * std::sin(0.3f + 0.5f);
    EXPECT_NEAR(beating.vertices[leftPelvic + 6].pos[1] - rest.vertices[leftPelvic + 6].pos[1], pelvic1, 1e-6);
    EXPECT_NEAR(beating.vertices[rightPelvic + 6].pos[1] - rest.vertices[rightPelvic + 6].pos[1], -pelvic1, 1e-6);
}

}  // namespace
