// Waves, the body bend, the bend matrix and the vertex funnel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FishMath.h"
#include "engine_test_fish.h"

namespace {

TestFish MakeFish(const FishTraits& traits = TestFishTraits()) {
    plat::srand(1);
    TestFish fish(traits);
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    return fish;
}

// Each row pairs a speed with the multiplier m that SetWaveParams is expected to apply to
// amplitude and step. Speed 0.1 expects 1.0, and both 0.2 and 0.4 expect 1.5. The frequency is
// expected to stay the same at every speed.
TEST(EngineWaves, SetWaveParamsWritesTheResetAndDrawsOneNumber) {
    struct Row {
        float speed;
        float m;
    };
    for (const Row& r : {Row{0.1f, 1.0f}, Row{0.2f, 1.5f}, Row{0.4f, 1.5f}}) {
        TestFish fish = MakeFish();
        // Phase and tick of slot 3 get values other than their starting ones, so the checks after
        // the reset can show that SetWaveParams leaves them alone.
        fish.m_wave[3].phase = 1.25f;
        fish.m_wave[3].tick = 3;
        // The reset is expected to consume exactly one random number, so the next plat::rand()
        // must equal the second number PeekRandom returned.
        const std::vector<int> n = PeekRandom(11, 2);
        fish.SetWaveParams(r.speed, r.speed, r.speed, false);
        EXPECT_EQ(fish.m_bFinFlag, 0);
        EXPECT_EQ(plat::rand(), n[1]) << "speed " << r.speed << ": exactly one number drawn";
        // Each row is a slot, its frequency, its base amplitude and its base step. Amplitude and
        // step are expected multiplied by m; for example, slot 3 at speed 0.2 expects amp 0.015 ×
        // 1.5 = 0.0225.
        const float expected[3][4] = {{0, 0.26179937f, 0.1f, 0.7853981f},
                                      {3, 0.6283185f, 0.015f, 0.39269906f},
                                      {5, 0.13089968f, 0.02f, 0.39269906f}};
        for (const auto& e : expected) {
            const WaveOsc& w = fish.m_wave[static_cast<int>(e[0])];
            EXPECT_FLOAT_EQ(w.freq, e[1]) << "slot " << e[0] << " speed " << r.speed;
            EXPECT_FLOAT_EQ(w.amp, e[2] * r.m) << "slot " << e[0] << " speed " << r.speed;
            EXPECT_FLOAT_EQ(w.step, e[3] * r.m) << "slot " << e[0] << " speed " << r.speed;
        }
        EXPECT_FLOAT_EQ(fish.m_wave[3].phase, 1.25f) << "phases and ticks stay";
        EXPECT_EQ(fish.m_wave[3].tick, 3);
    }

    // A slot that keeps a fixed amplitude, one that keeps the amplitude it
    // has (a ramp fill owns it), and a reset that draws nothing.
    FishTraits fixed = CommonTestTraits();
    fixed.waveParams.count = 2;
    fixed.waveParams.params[0] = {9, 0.7853981f, 0.05f, 0.5235987f, false, true};
    fixed.waveParams.params[1] = {0, 0.19634953f, 0.01f, 0.52359873f, true, true, true};
    fixed.waveParams.drawsRandom = false;
    TestFish fish = MakeFish(fixed);
    // Slot 0's amplitude is preset to 0.08 so the check below can tell that the reset keeps it
    // rather than writing the table's 0.01.
    fish.m_wave[0].amp = 0.08f;
    const std::vector<int> n = PeekRandom(12, 1);
    // Speed 0.3 expects the 1.5 multiplier on both steps. Slot 9's fixed amplitude is expected to
    // stay at its unscaled 0.05. With drawsRandom false, the next draw must still be n[0].
    fish.SetWaveParams(0.3f, 0, 0, true);
    EXPECT_FLOAT_EQ(fish.m_wave[9].amp, 0.05f);
    EXPECT_FLOAT_EQ(fish.m_wave[9].step, 0.5235987f * 1.5f);
    EXPECT_FLOAT_EQ(fish.m_wave[0].amp, 0.08f) << "the ramp's amplitude stays";
    EXPECT_FLOAT_EQ(fish.m_wave[0].freq, 0.19634953f);
    EXPECT_FLOAT_EQ(fish.m_wave[0].step, 0.52359873f * 1.5f);
    EXPECT_EQ(plat::rand(), n[0]);
}

// Each row gives a start tick, period, phase and step. It also gives the call on which the phase
// is expected to change and the phase it should then have.
TEST(EngineWaves, PhaseClockStepsOnThePeriodAndResetsPastTwoPi) {
    struct Row {
        const char* name;
        int startTick, period;
        float phase, step;
        int callOfStep;
        float phaseAfterStep;
    };
    const Row rows[] = {
        {"period 7 from tick 0", 0, 7, 0.5f, 0.25f, 7, 0.75f},
        {"period 5 from tick 0", 0, 5, 0.5f, 0.25f, 5, 0.75f},
        {"random start above the limit steps at once", 14, 7, 0.5f, 0.25f, 1, 0.75f},
        {"past 2 pi restarts at 0, not reduced", 0, 7, 6.2f, 0.5f, 7, 0.0f},
    };
    for (const Row& r : rows) {
        TestFish fish = MakeFish();
        WaveOsc& w = fish.m_wave[4];
        w.tick = r.startTick;
        w.phase = r.phase;
        w.step = r.step;
        int call = 0;
        // The loop stops once the phase changes, capped at 50 calls so that a clock that never
        // steps fails the count instead of looping forever.
        while (w.phase == r.phase && call < 50) {
            ++call;
            fish.AdvanceWave(4, r.period);
        }
        // In the last row 6.2 + 0.5 = 6.7 is past two pi, and the expected phase is 0 rather than
        // the reduced 6.7 − 2π. In every row the tick is expected back at 0 once the phase steps.
        EXPECT_EQ(call, r.callOfStep) << r.name;
        EXPECT_FLOAT_EQ(w.phase, r.phaseAfterStep) << r.name;
        EXPECT_EQ(w.tick, 0) << r.name;
    }
}

TEST(EngineWaves, FillsWriteTheirKindOfValues) {
    TestFish fish = MakeFish();
    // m_nSize 4 is the factor FillWave is expected to multiply by and FillWaveUnscaled is expected
    // to leave out.
    fish.m_nSize = 4;
    WaveOsc& w = fish.m_wave[6];
    // The expectations below read this oscillator as phase 0.3, frequency 0.2 and amplitude 0.05.
    w = WaveOsc{0.3f, 0, 0.2f, 0.05f, 0.1f};
    float out[16] = {};
    fish.FillWave(out, 10, 6);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(out[i], std::sin(i * 0.2f + 0.3f) * 4 * 0.05f, 1e-6) << i;
    fish.FillWaveUnscaled(out, 10, 6);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(out[i], std::sin(i * 0.2f + 0.3f) * 0.05f, 1e-6) << i;

    // The first 7 values are expected to be zero. From index 7 the factor grows by 0.01 per index
    // and multiplies the sine and size 4; for example, out[9] = 2 × 0.01 × sin(2.1) × 4. The
    // slot's amp is expected to end at 0.06, the factor at index 13.
    fish.FillWaveRamp(out, 14, 6, 5, 7, 0.01f, true);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(out[i], 0.0f) << i;
    for (int i = 7; i < 14; ++i) EXPECT_NEAR(out[i], (i - 7) * 0.01f * std::sin(i * 0.2f + 0.3f) * 4, 1e-6) << i;
    EXPECT_NEAR(w.amp, 6 * 0.01f, 1e-7) << "the last factor stays as the amp";

    // Over 13 values, out[5] is expected copied into indices 6 and 7, and indices 0–4 reflected
    // into 8–12, so out[8] equals out[4] and out[12] equals out[0].
    fish.FillWaveMirror(out, 13, 6);
    EXPECT_EQ(out[6], out[5]);
    EXPECT_EQ(out[7], out[5]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[8 + i], out[4 - i]) << i;

    // The values array is prefilled with -1, so a -1 in expected marks an entry FillFinRamp must
    // not write. The scaled rows expect the unscaled falling values times 4, the m_nSize set
    // above: 20a = 5a × 4.
    struct RampRow {
        const char* name;
        CFishBase::FinRamp ramp;
        bool flag;
        float expected[5];
    };
    const float a = 0.003f;
    const RampRow rampRows[] = {
        {"rising, unscaled", {true, false, 0, false}, false, {0, a, 2 * a, 3 * a, 4 * a}},
        {"falling (n-1), scaled", {false, true, 1, false}, false, {20 * a, 16 * a, 12 * a, 8 * a, -1}},
        {"falling, last 0", {false, false, 1, true}, false, {5 * a, 4 * a, 3 * a, 2 * a, 0}},
        {"short: n - 2 values", {false, true, 2, false}, false, {20 * a, 16 * a, 12 * a, -1, -1}},
        {"zeros while the fin flag is set", {false, true, 1, false}, true, {0, 0, 0, 0, -1}},
    };
    for (const RampRow& r : rampRows) {
        // The amplitude and fin flag are set on every row so each row starts from the same state,
        // whatever FillFinRamp left behind.
        fish.m_wave[1].amp = a;
        fish.m_bFinFlag = r.flag;
        float values[5] = {-1, -1, -1, -1, -1};
        fish.FillFinRamp(values, 5, 1, r.ramp);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(values[i], r.expected[i], 1e-7) << r.name << " [" << i << "]";
    }
}

TEST(EngineWaves, FlapFinFlipsTheFinFlagAfterItsLimit) {
    TestFish fish = MakeFish();
    fish.m_wave[1].tick = 0;
    fish.m_bFinFlag = 1;
    float out[4];
    int calls = 0;
    // The loop counts calls until the fin flag clears, capped at 100. With the tick starting at 0
    // and a limit of 50, the flag is expected to clear on call 52.
    while (fish.m_bFinFlag && calls < 100) {
        ++calls;
        fish.FlapFin(out, 4, 1, {true, false, 0, false}, 50);
    }
    EXPECT_EQ(calls, 52) << "a limit of 50 flips on the 52nd call";

    // A drawn limit: one number per call, before the comparison.
    fish.m_wave[1].tick = 20;
    fish.m_bFinFlag = 1;
    const std::vector<int> n = PeekRandom(5, 2);
    // The drawn limit is n[0] % 10 + 15, somewhere in 15..24, and a tick of 20 above it clears the
    // flag. For example, n[0] ending in 3 gives 18, so the flag becomes 0. The next number must be
    // n[1], showing one draw.
    fish.FlapFin(out, 4, 1, {false, true, 1, false}, CFishBase::kRandomFlapLimit);
    EXPECT_EQ(fish.m_bFinFlag, 20 > n[0] % 10 + 15 ? 0 : 1);
    EXPECT_EQ(plat::rand(), n[1]);
}

TEST(EngineWaves, BendBodyTurnsTheHeadThenTheBody) {
    struct Row {
        const char* name;
        float target;
        float headStep;
    };
    // The head step grows with the target: 4 gives 1 degree, 8 gives 3 and 170 gives 10. The first
    // two calls are expected to leave the yaw at 0.
    for (const Row& r : {Row{"target 4: 1 degree", 4, 1}, Row{"target 8: 3 degrees", 8, 3},
                         Row{"target 170: 10 degrees", 170, 10}}) {
        TestFish fish = MakeFish();
        fish.m_fYaw = 0;
        fish.m_fYawTarget = r.target;
        float out[15];
        for (int call = 1; call <= 3; ++call) {
            fish.BendBody(out, 15, r.target);
            EXPECT_FLOAT_EQ(fish.m_fYaw, call < 3 ? 0 : r.headStep) << r.name << " call " << call;
        }
        // The tail trails by the turn still to go; segment 0 takes segment 1.
        const float per = std::fabs(fish.m_fYaw - r.target) / 14;
        EXPECT_FLOAT_EQ(out[14], fish.m_fYaw - 14 * per) << r.name;
        EXPECT_FLOAT_EQ(out[0], out[1]) << r.name;
    }

    // At a side wall a turning fish snaps to its target in the same call.
    TestFish wall = MakeFish();
    wall.m_fYaw = 0;
    wall.m_fYawTarget = 180;
    wall.m_nWall = 1;
    float out[15];
    // With m_nWall 1, the yaw and all 15 segments are expected to equal the target after this
    // single call.
    wall.BendBody(out, 15, 180);
    EXPECT_EQ(wall.m_fYaw, 180.0f);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(out[i], 180.0f) << i;

    // The body catches up in whole degrees, two per call, once the head is there.
    TestFish settle = MakeFish();
    // The head is already on its target and counted as turned, while every segment sits at 15. The
    // segments are expected to go 15, 17, 19, then stop at 20. m_bBodyTurned is expected to turn 1
    // only on the call after they arrive.
    settle.m_fYaw = settle.m_fYawTarget = settle.m_fBendTarget = 20;
    settle.m_bHeadTurned = 1;
    for (int i = 0; i < 15; ++i) settle.m_nSegYaw[i] = 15;
    settle.BendBody(out, 15, 20);
    EXPECT_EQ(out[7], 17.0f);
    settle.BendBody(out, 15, 20);
    settle.BendBody(out, 15, 20);
    EXPECT_EQ(out[7], 20.0f);
    EXPECT_EQ(settle.m_bBodyTurned, 0);
    settle.BendBody(out, 15, 20);
    EXPECT_EQ(settle.m_bBodyTurned, 1);
}

TEST(EngineWaves, BendBodyLaysTheBodyAlongTheHeadingAfterAWallSnap) {
    // After a side-wall snap the head is on its target but still counted as
    // turning until the next head step: the body lies along the heading for
    // every layout, never at heading 0.
    for (BendHead head : {BendHead::CopyNext, BendHead::Keep, BendHead::Rigid}) {
        FishTraits traits = CommonTestTraits();
        traits.bend.head = head;
        TestFish fish = MakeFish(traits);
        fish.m_fYaw = 0;
        fish.m_fYawTarget = 120;
        fish.m_nWall = 2;
        float out[15] = {};
        // The first call snaps at wall 2. The wall is then cleared, so the second call is the head
        // step that ends the turn.
        fish.BendBody(out, 15, 120);
        fish.m_nWall = 0;
        float next[15] = {};
        fish.BendBody(next, 15, 120);
        EXPECT_EQ(fish.m_bHeadTurned, 0);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(next[i], 120.0f) << "layout " << static_cast<int>(head) << " [" << i << "]";
    }

    // While turning, a rigid body carries the head's heading on every segment.
    FishTraits rigid = CommonTestTraits();
    rigid.bend.head = BendHead::Rigid;
    TestFish fish = MakeFish(rigid);
    fish.m_fYaw = 30;
    fish.m_fYawTarget = 90;
    float out[15];
    // The head is at 30 while turning toward 90, and the rigid layout is expected to put 30 on
    // every segment, not 90.
    fish.BendBody(out, 15, 90);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(out[i], 30.0f) << i;
}

TEST(EngineWaves, BendMatrixAndVertexFunnel) {
    float m[16];
    BuildRotationMatrix(m, 1.0f, 0, 0, 0);
    // i % 5 == 0 picks entries 0, 5, 10 and 15, the diagonal of the 4×4 matrix.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << "zero axis gives the identity [" << i << "]";

    struct Row {
        const char* name;
        float angle, ax, ay, az;
        float in[3], out[3];
    };
    // Angles are in degrees, and a positive 90 about z takes x to y. The (0, 0, 2) row expects the
    // axis's length to make no difference.
    const Row rows[] = {
        {"30 about no axis: identity", 30, 0, 0, 0, {1, 2, 3}, {1, 2, 3}},
        {"90 about (0, 0, 2): x to y", 90, 0, 0, 2, {1, 0, 0}, {0, 1, 0}},
        {"180 about z: x to -x", 180, 0, 0, 1, {1, 0, 0}, {-1, 0, 0}},
        {"90 about x: y to z", 90, 1, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {"-90 about y: x to z", -90, 0, 1, 0, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Row& r : rows) {
        TestFish fish = MakeFish();
        RecordingSink sink;
        fish.SetBendMatrix(r.angle, r.ax, r.ay, r.az);
        // The last five values are the normal and texture arguments. The checks expect them passed
        // through as given while only the position is rotated.
        fish.EmitVertex(r.in[0], r.in[1], r.in[2], 0.1f, 0.2f, 0.3f, 0.4f, 1.5f);
        ASSERT_EQ(sink.vertices.size(), 1u) << r.name;
        const RecordingSink::Emitted& v = sink.vertices[0];
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.pos[i], r.out[i], 1e-6) << r.name << " [" << i << "]";
        EXPECT_EQ(v.normal[0], 0.1f) << r.name << ": the normal is not rotated";
        EXPECT_EQ(v.normal[2], 0.3f) << r.name;
        EXPECT_EQ(v.tex[1], 1.5f) << r.name;
    }
}

TEST(EngineWaves, DrawRunsTheFrameThroughTheFunnel) {
    TestFish fish = MakeFish();
    fish.m_fX = 10;
    fish.m_fY = 5;
    fish.m_fZ = -60;
    fish.m_fYawTarget = fish.m_fYaw = 0;
    fish.m_fPitchTarget = 0;
    fish.m_fSpeed = 0.2f;
    RecordingSink sink;
    // Draw is expected to record the variant and to give one GL_QUAD_STRIP begin, one end and four
    // vertices. At yaw 0 and speed 0.2 it should move x from 10 to 9.8, and the head point should
    // follow to 7.8.
    fish.Draw(3);
    EXPECT_EQ(fish.m_nVariant, 3);
    ASSERT_EQ(sink.modes.size(), 1u);
    EXPECT_EQ(sink.modes[0], static_cast<unsigned>(GL_QUAD_STRIP));
    EXPECT_EQ(sink.ends, 1);
    EXPECT_EQ(sink.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(fish.m_fX, 9.8f) << "the fish moved one step after its parts";
    EXPECT_FLOAT_EQ(fish.m_ptHead[0], 9.8f - 2) << "and its hull followed";
}

}  // namespace
