// CFishModel09: its construction, its own behaviour kit (speed, size,
// wander, reset), its wave fills, mouth and eyes, and its mesh.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "engine_test_gl.h"
#include "models/FishModel09.h"
#include "models/FishModel09Mesh.h"
#include "models_test_util.h"

namespace {

// This is the numerator of every expected step below. For example, the birth step 0.3926991 equals
// kPi / 8, and slot 0's step after a reset is kPi / 20.
constexpr float kPi = 3.1415925f;

CFishModel09 MakeFish() { return PlacedFish<CFishModel09>(31); }

TEST(ModelModel09, ConstructsWithFiveDrawsAndItsSlots) {
    // The constructor consumes five numbers. The first two are dropped, so both targets stay 0.
    // n[2] gives a mouth period of 15 to 34, n[3] a wave start of 18 to 30, and n[4] a wander tick
    // of 0 to 199.
    const std::vector<int> n = PeekRandom(32, 6);
    CFishModel09 fish;
    EXPECT_EQ(fish.m_fSize, 4.0f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    EXPECT_EQ(fish.m_bFinFlag, 1);
    EXPECT_EQ(fish.m_nState, 8);
    EXPECT_EQ(fish.m_fPitchTarget, 0.0f) << "the first two numbers are dropped";
    EXPECT_EQ(fish.m_fYawTarget, 0.0f);
    EXPECT_EQ(fish.m_nMouthPeriod, n[2] % 20 + 15);
    EXPECT_EQ(fish.m_nWaveStart, n[3] % 13 + 18);
    EXPECT_EQ(fish.m_nWanderTick, n[4] % 200);
    EXPECT_EQ(plat::rand(), n[5]) << "five numbers drawn";
    ExpectSlots(fish, {{0, 0.06041524f, 0.01f, 0.3926991f}, {1, 0, 0.0005f, 0},
                       {2, 0, 0.0005f, 0},                  {3, 0.1570796f, 0.02f, 0.3926991f},
                       {4, 0.1570796f, 0.03f, 0.3926991f},  {5, 0.03141592f, 0.05f, 0.3926991f},
                       {6, 0.1570796f, 0.01f, 0.3926991f},  {7, 0.03141592f, 0.03f, 0.5235987f},
                       {8, 1.570796f, 0.01f, 0.5235987f},   {9, 0.1570796f, 0.03f, 0.5235987f},
                       {10, 0.07853981f, 0.05f, 0.5235987f}});
    // Slot 0 starts with period 5, slots 1 and 2 with 0, and every other slot with 2.
    const int periods[CFishModel09::kWaveSlots] = {5, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2};
    for (int s = 0; s < CFishModel09::kWaveSlots; ++s) EXPECT_EQ(fish.m_nWavePeriod[s], periods[s]) << "slot " << s;
    EXPECT_FLOAT_EQ(fish.m_fWobbleLimit, 0.008f) << "the eye shift's limit";
    EXPECT_FLOAT_EQ(fish.m_fWobbleStep, 0.002f);
    EXPECT_EQ(fish.m_fWobble, 0.0f);
}

TEST(ModelModel09, SpeedAndSizeKeepTheirOwnRanges) {
    struct Row {
        const char* what;
        float from;
        bool size;  // else speed
        float amount, target;
        bool grow;
        std::vector<float> after;
    };
    // Speed rises by 0.5 toward the target of 2, but stops at 1: 0.1 → 0.6 → 1.0 → 1.0. Size is
    // kept between 2 and 6 and is not rounded, so 3.25 grows to 4.25.
    const Row rows[] = {
        {"a touch speeds up by 0.5 to at most 1", 0.1f, false, 0.5f, 2.0f, false, {0.6f, 1.0f, 1.0f}},
        {"zoom in stops at 6", 5.5f, true, 1.0f, 0, true, {6.0f}},
        {"zoom out stops at 2", 2.5f, true, 1.0f, 0, false, {2.0f}},
        {"a real size stays real", 3.25f, true, 1.0f, 0, true, {4.25f}},
    };
    for (const Row& r : rows) {
        CFishModel09 fish = MakeFish();
        (r.size ? fish.m_fSize : fish.m_fSpeed) = r.from;
        for (float expected : r.after) {
            if (r.size) fish.ChangeSize(r.amount, r.grow);
            else fish.EaseSpeed(r.amount, r.target);
            EXPECT_FLOAT_EQ(r.size ? fish.m_fSize : fish.m_fSpeed, expected) << r.what;
        }
    }
}

TEST(ModelModel09, ARandomTurnDrawsOneNumberAndTheHeadKeepsItsHeading) {
    CFishModel09 fish = MakeFish();
    fish.m_fYaw = fish.m_fYawTarget = 10;
    const std::vector<int> n = PeekRandom(35, 2);
    // A random turn consumes one number and adds n[0] % 170, so the new target lies between 10 and
    // 179 degrees.
    fish.TurnYaw(0, true, CFishBase::kTurnAtRandom);
    EXPECT_EQ(fish.m_fYawTarget, 10.0f + static_cast<float>(n[0] % 170));
    EXPECT_EQ(plat::rand(), n[1]);

    // While the head turns, the body curves away from the turn with the
    // head on its own heading.
    CFishModel09 turning = MakeFish();
    turning.m_fYaw = 30;
    turning.m_fYawTarget = 90;
    CFishModel09::Waves w{};
    turning.Animate(w);
    // With the head at yaw 30 heading for 90, the three checked stations fit a fall of 2 degrees
    // per station, from 30 at the head to -30 at station 30.
    EXPECT_EQ(w.bend[0], 30.0f);
    EXPECT_FLOAT_EQ(w.bend[1], 28.0f);
    EXPECT_FLOAT_EQ(w.bend[30], -30.0f);
}

TEST(ModelModel09, WanderEventsComeTwiceAsOften) {
    CFishModel09 fish = MakeFish();
    fish.m_nWanderTick = 201;
    const unsigned char mouth = fish.m_bFinFlag;
    fish.Wander();
    // Starting at 201, one call fires an event, which restarts the tick at a value r below 100 and
    // inverts the mouth flag.
    EXPECT_LT(fish.m_nWanderTick, 100) << "an event restarts the tick at rand() % 100";
    EXPECT_EQ(fish.m_bFinFlag, !mouth) << "the mouth flag is inverted";
    for (int event = 0; event < 20; ++event) {
        const unsigned char before = fish.m_bFinFlag;
        int calls = 0;
        while (fish.m_bFinFlag == before && calls < 400) {
            fish.Wander();
            ++calls;
        }
        // Each later event takes 202 - r calls, where r is the restart value, so the count lies
        // between 103 (r = 99) and 202 (r = 0).
        EXPECT_GE(calls, 103) << "event " << event;
        EXPECT_LE(calls, 202) << "event " << event;
    }

    struct Row {
        const char* why;
        int state;
        unsigned char feeding, selected;
    };
    // In each of these rows one condition blocks the event, and the tick must stay frozen at 201.
    for (const Row& r : {Row{"feeding", 8, 1, 0}, Row{"selected", 8, 0, 1}, Row{"not swimming freely", 3, 0, 0}}) {
        CFishModel09 still = MakeFish();
        still.m_nState = r.state;
        still.m_bFeeding = r.feeding;
        still.m_bSelected = r.selected;
        still.m_nWanderTick = 201;
        still.Wander();
        EXPECT_EQ(still.m_nWanderTick, 201) << r.why;
    }
}

TEST(ModelModel09, BoundsClearTheWallAndRestoreTheHull) {
    CFishModel09 fish = MakeFish();
    fish.m_nWall = CFishBase::kWallBack;
    fish.m_boxTight[0] = 9;
    // One call clears the wall and overwrites the whole tight box, including the 9 planted in
    // element 0. Each box pair is a maximum followed by its negation.
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    EXPECT_EQ(fish.m_nWall, CFishBase::kNoWall);
    EXPECT_FLOAT_EQ(fish.m_fMaxY, 40.0f);
    const float box[6] = {0.321915f, -0.321915f, 0.0907566f, -0.0907566f, 0.5f, -0.5f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fish.m_boxTight[i], box[i], 1e-6) << "box " << i;
    const float head[3] = {0.321915f, -0.000149923f, 0.153061f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(fish.m_ptHead[i], head[i]) << "head " << i;
}

TEST(ModelModel09, TheResetDrawsThirteenNumbersInOrder) {
    CFishModel09 fish = MakeFish();
    fish.m_nWaveStart = 20;
    const float phase = fish.m_wave[5].phase = 1.5f;
    // The reset consumes 13 numbers in a fixed order. n[0] first fixes r, which then sets both
    // slot 0's frequency (kPi / (r + 20)) and slot 10's (kPi / (r + 30)). For example, r = 5 gives
    // slot 0 kPi / 25 ≈ 0.1257.
    const std::vector<int> n = PeekRandom(33, 14);
    fish.SetWaveParams(0.4f, 0.4f, 0.4f, false);
    EXPECT_EQ(fish.m_bFinFlag, 0);
    const int r = n[0] % 20;
    const auto at = [](int v, int base) { return kPi / static_cast<float>(v + base); };
    // For each slot, the amp is drawn before the frequency and, for slots 5 and 7, before the
    // step. Slot 5 uses n[3], n[4] and n[5]. Slot 4 and slot 9 keep fixed steps.
    ExpectSlots(fish, {{4, at(n[2] % 10, 16), (n[1] % 4) * 0.01f + 0.01f, 0.3926991f},
                       {5, at(n[4] % 20, 80), (n[3] % 5) * 0.01f + 0.03f, at(n[5] % 3, 6)},
                       {7, at(n[7] % 20, 80), (n[6] % 5) * 0.01f + 0.03f, at(n[8] % 3, 6)},
                       {9, at(n[10] % 10, 16), (n[9] % 5) * 0.01f + 0.01f, 0.5235987f},
                       {10, at(r, 30), (n[11] % 5) * 0.01f + 0.02f, 0.5235987f},
                       {0, at(r, 20), 0.01f, kPi / 20}},
                "reset slot");
    EXPECT_EQ(fish.m_nWaveStart, n[12] % 13 + 18) << "the start is drawn last";
    EXPECT_EQ(fish.m_wave[5].phase, phase) << "phases stay";
    EXPECT_EQ(plat::rand(), n[13]) << "thirteen numbers drawn";
}

TEST(ModelModel09, AWrapDrawsANewRhythm) {
    // Slot 0 draws period, step and start; slot 5 period and step.
    struct Row {
        int slot;
        int draws;
    };
    for (const Row& r : {Row{0, 3}, Row{5, 2}}) {
        CFishModel09 fish = MakeFish();
        fish.m_bFinFlag = 1;
        // The mouth timer is set to 0 so it cannot flip and draw a number this frame. The wrap is
        // then the first to draw, from n[0].
        fish.m_wave[1].tick = 0;
        WaveOsc& w = fish.m_wave[r.slot];
        w.phase = 6.2f;
        w.step = 0.3f;
        // A tick past the period, with phase 6.2 plus step 0.3, makes this frame wrap. The phase
        // then reads exactly 0, not the remainder of 6.5.
        w.tick = fish.m_nWavePeriod[r.slot] + 1;
        const std::vector<int> n = PeekRandom(34, r.draws + 1);
        CFishModel09::Waves waves{};
        fish.Animate(waves);
        EXPECT_EQ(w.phase, 0.0f) << "slot " << r.slot;
        if (r.slot == 0) {
            EXPECT_EQ(fish.m_nWavePeriod[0], n[0] % 10 + 1);
            EXPECT_FLOAT_EQ(w.step, kPi / static_cast<float>(n[1] % 10 + 2));
            const int start = n[2] % 13 + 18;
            EXPECT_EQ(fish.m_nWaveStart, start);
            // The stations up to the drawn start stay still. Station start + 1 sways by sin((start
            // + 1) × freq) × 0.04 because the phase is now 0.
            for (int i = 0; i <= start; ++i) EXPECT_EQ(waves.sway[i], 0.0f) << "station " << i;
            if (start < 29) {
                EXPECT_FLOAT_EQ(waves.sway[start + 1], std::sin((start + 1) * w.freq) * 4 * 0.01f);
            }
            EXPECT_EQ(waves.sway[29], waves.sway[30]) << "the last two stations swing together";
        } else {
            // Slot 0 draws period 1–10, step kPi / (2–11) and a start of 18–30. Slot 5 draws only
            // period 0–2 and step kPi / (2–17).
            EXPECT_EQ(fish.m_nWavePeriod[5], n[0] % 3);
            EXPECT_FLOAT_EQ(w.step, kPi / static_cast<float>(n[1] % 16 + 2));
        }
    }
}

TEST(ModelModel09, TheSecondDorsalsLastFiveRaysHaveNoWaveOfTheirOwn) {
    CFishModel09 fish = MakeFish();
    fish.m_wave[4].phase = 1.0f;
    CFishModel09::Waves w{};
    fish.Animate(w);
    EXPECT_NE(w.secondDorsal[26], 0.0f);
    // Ray 26 still waves, but rays 27 to 31 stay exactly 0 even with slot 4's phase set.
    for (int i = 27; i < 32; ++i) EXPECT_EQ(w.secondDorsal[i], 0.0f) << "ray " << i;
}

TEST(ModelModel09, TheMouthFlipsOnItsOwnTimer) {
    CFishModel09 fish = MakeFish();
    fish.m_wave[1].tick = 0;
    for (int flip = 0; flip < 6; ++flip) {
        const unsigned char before = fish.m_bFinFlag;
        const int period = fish.m_nMouthPeriod;
        int calls = 0;
        CFishModel09::Waves w{};
        std::vector<int> n;
        while (fish.m_bFinFlag == before && calls < 50) {
            // The numbers are peeked when the tick reaches period + 1. The flip's draw is then the
            // first of that frame, and it must set the next period.
            if (fish.m_wave[1].tick == period + 1) n = PeekRandom(36 + flip, 1);  // the flip draws first
            w = {};
            fish.Animate(w);
            ++calls;
        }
        // A flip takes period + 2 calls, so a period of 15 to 34 gives 17 to 36 calls.
        EXPECT_EQ(calls, period + 2) << "flip " << flip;
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(fish.m_nMouthPeriod, n[0] % 20 + 15) << "a new period at every flip";
        EXPECT_GE(calls, 17);
        EXPECT_LE(calls, 36);
        // w holds the waves of the frame that flipped, and both jaws still show the old flag. Open
        // at size 4, the upper jaw falls 0.002 per column, from 0.014 at the tip to 0.002 at
        // column 6.
        if (before == 0) {
            EXPECT_FLOAT_EQ(w.upperJaw[0], 0.014f) << "open at size 4, the tip most";
            EXPECT_FLOAT_EQ(w.upperJaw[6], 0.002f);
            EXPECT_FLOAT_EQ(w.lowerJaw[0], 0.012f);
        } else {
            EXPECT_EQ(w.upperJaw[0], 0.0f) << "shut";
            EXPECT_EQ(w.lowerJaw[0], 0.0f);
        }
    }
}

TEST(ModelModel09, TheEyesShiftWithinTheirLimit) {
    // One step toward the pitch target's side, three more when a first
    // rand() % 5 is 0, three back when a second is 1.
    for (unsigned seed = 40; seed < 80; ++seed) {
        CFishModel09 fish = MakeFish();
        fish.m_wave[1].tick = 0;
        fish.m_fPitchTarget = 5;
        fish.m_fWobble = 0.001f;
        const std::vector<int> n = PeekRandom(seed, 2);
        CFishModel09::Waves w{};
        fish.Animate(w);
        // With the pitch target positive, the step is +1. If n[0] % 5 == 0 only, steps = 4 and
        // 0.009 clamps to 0.008. If n[1] % 5 == 1 only, steps = -2 and the wobble becomes -0.003.
        const float steps = 1.0f + (n[0] % 5 == 0 ? 3.0f : 0.0f) - (n[1] % 5 == 1 ? 3.0f : 0.0f);
        EXPECT_FLOAT_EQ(fish.m_fWobble, std::clamp(0.001f + 0.002f * steps, -0.008f, 0.008f)) << "seed " << seed;
    }

    for (const float pitch : {20.0f, -20.0f}) {
        CFishModel09 fish = MakeFish();
        fish.m_fPitchTarget = pitch;
        float lo = 0, hi = 0;
        // Over 300 frames the wobble must stay within ±0.008 and reach the limit on the pitch
        // target's side.
        for (int i = 0; i < 300; ++i) {
            CFishModel09::Waves w{};
            fish.Animate(w);
            lo = std::min(lo, fish.m_fWobble);
            hi = std::max(hi, fish.m_fWobble);
        }
        EXPECT_GE(lo, -0.008f) << "pitch " << pitch;
        EXPECT_LE(hi, 0.008f) << "pitch " << pitch;
        EXPECT_FLOAT_EQ(pitch > 0 ? hi : -lo, 0.008f) << "drifts to the side of the pitch target";
    }
}

std::vector<RecordingSink::Emitted> DrawAtRest(CFishModel09& fish, int kind = 1) {
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw(kind);
    return sink.vertices;
}

TEST(ModelModel09, MeshPartsAtRest) {
    CFishModel09 fish = MakeFish();
    // The ten parts below make up all 1640 vertices in consecutive runs, with the body alone
    // taking 744.
    const std::vector<RecordingSink::Emitted> v = DrawAtRest(fish);
    EXPECT_EQ(v.size(), 1640u);
    ExpectPartSpans(v,
                    {{"body", 744, {-0.449f, -0.117f, -0.189f}, {0.318f, 0.117f, 0.255f}},
                     {"upper jaw", 112, {-0.5f, -0.064f, -0.049f}, {-0.442f, 0.064f, 0.114f}},
                     {"lower jaw", 48, {-0.497f, -0.064f, -0.108f}, {-0.428f, 0.064f, -0.025f}},
                     {"dorsal fin", 36, {-0.275f, -0.005f, 0.197f}, {-0.014f, 0, 0.305f}},
                     {"second dorsal fin", 64, {-0.043f, -0.006f, 0.044f}, {0.266f, 0, 0.213f}},
                     {"pectoral fins", 144, {-0.293f, -0.232f, -0.145f}, {-0.098f, 0.232f, 0.069f}},
                     {"pelvic fins", 128, {-0.281f, -0.099f, -0.293f}, {-0.053f, 0.099f, -0.158f}},
                     {"anal fin", 76, {-0.007f, 0, -0.185f}, {0.282f, 0.007f, -0.041f}},
                     {"tail fin", 180, {0.242f, -0.005f, -0.101f}, {0.447f, 0, 0.129f}},
                     {"eyes", 108, {-0.435f, -0.091f, 0.033f}, {-0.372f, 0.091f, 0.095f}}},
                    1.0f, "at rest", 0.012f);
    ExpectInSkinLayout(v, FishModel09Skin::kAll, "at rest");
}

TEST(ModelModel09, TurnedByNinetyDegrees) {
    CFishModel09 rest = MakeFish();
    const std::vector<RecordingSink::Emitted> straight = DrawAtRest(rest);
    CFishModel09 fish = MakeFish();
    // All turn fields are set to 90 together, so no segment bends. Each vertex (x, y, z) must come
    // out as (-y, x, z), a quarter turn about z.
    StillFish(fish, 1);
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 90;
    fish.m_bHeadTurned = fish.m_bBodyTurned = 1;
    for (int& segment : fish.m_nSegYaw) segment = 90;
    RecordingSink sink;
    fish.Draw(1);
    ASSERT_EQ(sink.vertices.size(), straight.size());
    for (std::size_t i = 0; i < straight.size(); ++i) {
        const float* p = straight[i].pos;
        ASSERT_NEAR(sink.vertices[i].pos[0], -p[1], 1e-6) << i;
        ASSERT_NEAR(sink.vertices[i].pos[1], p[0], 1e-6) << i;
        ASSERT_NEAR(sink.vertices[i].pos[2], p[2], 1e-6) << i;
    }
}

TEST(ModelModel09, NineKindsHaveTheirOwnProportions) {
    for (int kind = 0; kind < 25; ++kind) {
        const float* expected = nullptr;
        static const float kShort[3] = {0.85f, 0.9f, 0.7f}, kSlim[3] = {1, 0.6f, 0.8f}, kSmall[3] = {0.9f, 0.9f, 0.8f},
                           kTall[3] = {0.7f, 0.8f, 1};
        // Nine kinds get a scale: the short, slim, small and tall triples. All other kinds from 0
        // to 24 must emit no scale.
        if (kind == 0 || kind == 15) expected = kShort;
        if (kind == 4 || kind == 5 || kind == 18 || kind == 21) expected = kSlim;
        if (kind == 6 || kind == 24) expected = kSmall;
        if (kind == 13) expected = kTall;
        CFishModel09 fish = MakeFish();
        StillFish(fish, 4);
        RecordingSink sink;
        fish.Draw(kind);
        std::vector<ModelCall> frame;
        // Color calls are dropped, so the frame check sees only transforms. Each frame begins with
        // Push and ends with Pop.
        for (const ModelCall& c : sink.calls)
            if (c.kind != ModelCall::Color) frame.push_back(c);
        ASSERT_GE(frame.size(), 3u);
        EXPECT_EQ(frame[0].kind, ModelCall::Push) << "kind " << kind;
        EXPECT_EQ(frame.back().kind, ModelCall::Pop) << "kind " << kind;
        EXPECT_EQ(sink.Count(ModelCall::Scale), expected ? 1 : 0) << "kind " << kind;
        if (!expected) continue;
        // The scale must come right after the push, ahead of any turn, so it applies along the
        // fish's own axes.
        EXPECT_EQ(frame[1].kind, ModelCall::Scale) << "kind " << kind << ": scaled before the turns";
        for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(frame[1].v[a], expected[a]) << "kind " << kind;
    }
}

TEST(ModelModel09, DrawLeavesTheModelviewMatrixAsFound) {
    TestGlContext gl;
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The matrix is made non-identity, so a draw that reloaded identity or left a transform behind
    // would change it.
    glTranslatef(3, 4, -50);
    float before[16], after[16];
    GLint depthBefore = 0, depthAfter = 0;
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    // Kinds 0 and 13 draw with a scale and kind 1 draws without one. Both paths must leave the
    // stack depth and all 16 elements as found.
    for (int kind : {0, 1, 13}) {
        CFishModel09 fish = MakeFish();
        fish.Draw(kind);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore) << "kind " << kind;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << "kind " << kind << " element " << i;
    }
}

}  // namespace
