// The light colour: the fixed colour, the three changing modes, the lock and
// the published phase.
#include <gtest/gtest.h>

#include <string>

#include "settings/Settings.h"
#include "engine_test_fish.h"
#include "light_colour_settings.h"
#include "scenery/LightColor.h"

namespace {

class LightColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The phase and lock globals are shared with the code under test, so every test starts
        // them at zero and unlocked.
        g_fLightPhase = 0.0f;
        g_fLockFrontRot = 0.0f;
        g_bLockFrontColor = 0;
    }

    SavedLightSettings m_saved;
};

// Only red, green and blue are compared, each within 1e-5.
void ExpectColor(const float* got, float r, float g, float b, const std::string& what) {
    EXPECT_NEAR(got[0], r, 1e-5) << what << " red";
    EXPECT_NEAR(got[1], g, 1e-5) << what << " green";
    EXPECT_NEAR(got[2], b, 1e-5) << what << " blue";
}

TEST_F(LightColorTest, FirstColourOfEveryMode) {
    struct Row {
        const char* name;
        int fixed, color, autoMode, type;
        bool setGl;
        float gl[3];
        bool publish;
        float published[3];
        float phaseAfter;
    };
    // The fixed colour is read as 0x00BBGGRR, so 0x0080FF gives red 1, green 128/255 and blue 0.
    // Auto mode 2 behaves like 0. Rainbow at phase 0 has v = 0.8 in sector 0, so OpenGL gets
    // (0.8,0,0) and (1,0,0) is published. The phase steps by 0.001 for rainbow, 0.03 for pulse and
    // 0.01 for white noise. A changing mode overrides the fixed colour. Unknown type 7 keeps the
    // fixed colour and leaves the phase alone.
    const Row rows[] = {
        {"fixed white", 1, 16777215, 0, 0, true, {1, 1, 1}, true, {1, 1, 1}, 0},
        {"fixed orange", 1, 0x0080FF, 0, 0, true, {1, 128 / 255.0f, 0}, true, {1, 128 / 255.0f, 0}, 0},
        {"both off", 0, 16777215, 0, 0, false, {}, false, {}, 0},
        {"automatic 2 is off", 0, 0, 2, 0, false, {}, false, {}, 0},
        {"rainbow", 0, 0, 1, 0, true, {0.8f, 0, 0}, true, {1, 0, 0}, 0.001f},
        {"pulse", 0, 0, 1, 1, true, {0.9f, 0.35f, 0.15f}, true, {0.9f, 0.35f, 0.15f}, 0.03f},
        {"white noise", 0, 0, 1, 2, true, {0.4f, 0.3f, 0.5f}, true, {0.4f, 0.3f, 0.5f}, 0.01f},
        {"rainbow wins over fixed", 1, 16777215, 1, 0, true, {0.8f, 0, 0}, true, {1, 0, 0}, 0.001f},
        {"unknown type keeps fixed", 1, 16777215, 1, 7, true, {1, 1, 1}, true, {1, 1, 1}, 0},
    };
    for (const Row& row : rows) {
        g_bFrontFixed = row.fixed;
        g_crFrontColor = row.color;
        g_bFrontAutoGradient = row.autoMode;
        g_nGradientType = row.type;
        g_fLightPhase = 0.0f;
        // A fresh state per row makes each row's first call read the saved phase.
        LightColorState state;
        const LightColor c = NextLightColor(state);
        EXPECT_EQ(c.setGl, row.setGl) << row.name;
        EXPECT_EQ(c.publish, row.publish) << row.name;
        if (c.setGl) ExpectColor(c.gl, row.gl[0], row.gl[1], row.gl[2], row.name);
        if (c.publish) ExpectColor(c.published, row.published[0], row.published[1], row.published[2], row.name);
        EXPECT_FLOAT_EQ(g_fLightPhase, row.phaseAfter) << row.name;
    }
}

TEST_F(LightColorTest, PhaseStartsFromTheSavedValueOnceAndStopsWhenLocked) {
    g_bFrontFixed = 0;
    g_bFrontAutoGradient = 1;
    g_nGradientType = 0;
    // 0.1 * 30 = 3 lands at the start of sector 3 with f = 0. The published colour is then (0, 1 -
    // 0, 1), which is cyan.
    g_fLockFrontRot = 0.1f;  // h = 3: cyan
    LightColorState state;
    LightColor c = NextLightColor(state);
    ExpectColor(c.published, 0, 1, 1, "rainbow at 0.1");
    g_fLockFrontRot = 0.0f;
    NextLightColor(state);
    // After two calls the phase is 0.1 + 0.001 + 0.001, even though the saved value was reset
    // between the calls.
    EXPECT_NEAR(state.phase, 0.102f, 1e-6) << "the saved value is read on the first call only";

    // While locked, the state's phase stops advancing and g_fLightPhase is not rewritten.
    g_bLockFrontColor = 1;
    const float frozen = g_fLightPhase;
    c = NextLightColor(state);
    EXPECT_NEAR(state.phase, 0.102f, 1e-6);
    EXPECT_EQ(g_fLightPhase, frozen);

    // A negative saved phase: the dimmed fallback colour, nothing published.
    LightColorState negative;
    // fmod keeps the sign of the phase, so h = -1.5 falls outside sectors 0 to 5 and takes the
    // fallback branch.
    g_fLockFrontRot = -0.05f;  // h = -1.5
    c = NextLightColor(negative);
    EXPECT_TRUE(c.setGl);
    EXPECT_FALSE(c.publish);
}

TEST_F(LightColorTest, WhiteNoiseJoltsEveryHundredthCallEvenWhenLocked) {
    g_bFrontFixed = 0;
    g_bFrontAutoGradient = 1;
    g_nGradientType = 2;
    g_bLockFrontColor = 1;
    g_fLockFrontRot = 2.0f;
    LightColorState state;
    const LightColor calm = NextLightColor(state);
    // Taken after the first call, so the next three numbers are the ones the hundredth call uses.
    const std::vector<int> r = PeekRandom(11, 3);
    for (int call = 2; call < 100; ++call) {
        const LightColor c = NextLightColor(state);
        ExpectColor(c.gl, calm.gl[0], calm.gl[1], calm.gl[2], "call " + std::to_string(call));
    }
    const LightColor jolt = NextLightColor(state);
    for (int k = 0; k < 3; ++k) {
        // Each channel moves by (n % 20 - 10) / 100 and is then clamped to 0.1 to 0.9. For
        // example, n % 20 == 3 moves it by -0.07.
        const float expected = std::clamp(calm.gl[k] + (r[k] % 20 - 10) / 100.0f, 0.1f, 0.9f);
        EXPECT_NEAR(jolt.gl[k], expected, 1e-5) << "channel " << k;
    }
    EXPECT_EQ(g_fLightPhase, 0.0f) << "locked: the phase is never published";
}

}  // namespace
