// Bubbles and the light-ray quad: spawning, drawing, the count limits,
// respawning and the ray's sway.
#include <gtest/gtest.h>

#include <string>

#include "TempHome.h"
#include "engine_test_fish.h"
#include "scenery/BubbleEmitter.h"
#include "scenery_test_gl.h"

namespace {

// Each test starts from seed 1 and the same ray state, since the ray offset and its direction are
// globals that Render changes and that outlive any one emitter; without an offscreen OpenGL
// context the test is skipped.
class BubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        plat::srand(1);
        g_fRayTexOffset = 0.0f;
        g_bRayOffsetRising = 1;
    }

    // Bubble quads and ray quads drawn by one Render call. The ray quad is
    // hundreds of units wide, a bubble at most 0.8.
    struct Drawn {
        int bubbles = 0, rays = 0;
    };
    // Counts one Render call's quads from its recorded triangles: each quad is two triangles,
    // hence the halving, and an area over 1000 tells the ray quad from a bubble.
    Drawn RenderCounted(CBubbleEmitter& e, int count, bool rays) {
        const Feedback f = RecordFeedback([&] { e.Render(count, rays, 0); });
        Drawn d;
        for (const FeedbackTriangle& t : f.triangles) (t.Area() > 1000.0f ? d.rays : d.bubbles) += 1;
        d.bubbles /= 2;
        d.rays /= 2;
        return d;
    }

    TempHome m_home;  // the textures' files pass through here
    SceneryGl m_gl;
};

// r holds the first 13 values from seed 1, which Init then draws in the same order; the first
// bubble takes twelve, r[9] and r[10] unchecked here, and the second starts at r[12].
TEST_F(BubbleTest, InitSpawnsEveryBubbleInRange) {
    const std::vector<int> r = PeekRandom(1, 13);
    CBubbleEmitter e;
    ASSERT_TRUE(e.Init(1000));
    ASSERT_EQ(e.m_nCount, 1000);

    // The first bubble, draw by draw.
    const Particle& first = e.m_pParticles[0];
    EXPECT_FLOAT_EQ(first.pos[0], (r[0] % 9) * 0.005f);
    EXPECT_FLOAT_EQ(first.pos[1], (r[1] % 9) * 0.005f - 1.0f);
    EXPECT_FLOAT_EQ(first.pos[2], (r[2] % 6) * 0.005f);
    EXPECT_FLOAT_EQ(first.vel[0], float(r[3] % 9000 - r[4] % 9000) * 7e-6f);
    EXPECT_FLOAT_EQ(first.vel[1], (r[5] % 9000) * 4.2e-5f);
    EXPECT_FLOAT_EQ(first.vel[2], (r[6] % 9000) * 1e-6f);
    EXPECT_FLOAT_EQ(first.size, (r[7] % 10 + 1) * 0.1f);
    EXPECT_FLOAT_EQ(first.fade, (r[8] % 50) * 0.05f);
    EXPECT_FLOAT_EQ(first.color[2], float(r[11] % 255));
    EXPECT_FLOAT_EQ(e.m_pParticles[1].pos[0], (r[12] % 9) * 0.005f) << "twelve draws a bubble";

    // The ranges follow from the formulas above: vel[0] is a difference of two values under 9000
    // times 7e-6, so under 0.063 either way; vel[1] is under 9000 * 4.2e-5 = 0.378; fade is at
    // most 49 * 0.05 = 2.45; the small margins absorb float rounding.
    for (int i = 0; i < 1000; ++i) {
        const Particle& p = e.m_pParticles[i];
        const std::string row = "bubble " + std::to_string(i);
        EXPECT_TRUE(p.pos[0] >= 0 && p.pos[0] <= 0.0401f) << row;
        EXPECT_TRUE(p.pos[1] >= -1.0f && p.pos[1] <= -0.959f) << row;
        EXPECT_TRUE(p.pos[2] >= 0 && p.pos[2] <= 0.0251f) << row;
        EXPECT_TRUE(p.vel[0] > -0.063f && p.vel[0] < 0.063f) << row;
        EXPECT_TRUE(p.vel[1] >= 0 && p.vel[1] < 0.378f) << row;
        EXPECT_TRUE(p.vel[2] >= 0 && p.vel[2] < 0.009f) << row;
        EXPECT_FLOAT_EQ(p.accel[1], 0.005f) << row;
        EXPECT_EQ(p.life, 200.0f) << row;
        EXPECT_TRUE(p.size >= 0.0999f && p.size <= 1.0001f) << row;
        EXPECT_TRUE(p.fade >= 0 && p.fade <= 2.4501f) << row;
        for (float c : p.color) EXPECT_TRUE(c >= 0 && c <= 254 && c == float(int(c))) << row;
    }
}

// The count drawn is clamped to 0..1000 for this allocation, 1500 giving 1000 and -3 giving 0,
// m_nCount keeps the clamped value, and the ray adds one quad whenever asked for.
TEST_F(BubbleTest, RenderDrawsAtMostThousandBubblesAndOneRay) {
    CBubbleEmitter e;
    ASSERT_TRUE(e.Init(1000));
    e.SetDisabled(false);
    struct Row {
        int count;
        bool rays;
        int bubbles, rayQuads;
    };
    const Row rows[] = {{1500, true, 1000, 1}, {1000, false, 1000, 0}, {0, true, 0, 1}, {7, false, 7, 0}, {-3, true, 0, 1}};
    for (const Row& row : rows) {
        const Drawn d = RenderCounted(e, row.count, row.rays);
        const std::string name = "count " + std::to_string(row.count) + (row.rays ? " with rays" : "");
        EXPECT_EQ(d.bubbles, row.bubbles) << name;
        EXPECT_EQ(d.rays, row.rayQuads) << name;
        EXPECT_EQ(e.m_nCount, row.bubbles) << name;
    }
    // Rendering while enabled leaves the rise speed at 5; the disabled emitter below keeps 1.
    EXPECT_EQ(e.m_fRiseSpeed, 5.0f);
}

// Without SetDisabled(false) the emitter draws nothing and leaves bubbles and ray offset alone,
// yet still stores the count clamped to its 1000 bubbles.
TEST_F(BubbleTest, DisabledOrUnallocatedEmitterOnlyTakesTheCount) {
    CBubbleEmitter disabled;
    ASSERT_TRUE(disabled.Init(1000));
    const Particle before = disabled.m_pParticles[3];
    const Drawn d = RenderCounted(disabled, 1500, true);
    EXPECT_EQ(d.bubbles + d.rays, 0);
    EXPECT_EQ(disabled.m_nCount, 1000);
    EXPECT_EQ(disabled.m_fRiseSpeed, 1.0f);
    EXPECT_EQ(disabled.m_pParticles[3].pos[1], before.pos[1]);
    EXPECT_EQ(g_fRayTexOffset, 0.0f);

    // A failed allocation leaves no array: nothing is drawn or stepped.
    CBubbleEmitter failed;
    // Init(-1) fails and leaves no array; Render and Update must then cope with a null array and a
    // count of 0.
    EXPECT_FALSE(failed.Init(-1));
    EXPECT_EQ(failed.m_pParticles, nullptr);
    failed.SetDisabled(false);
    const Drawn none = RenderCounted(failed, 1500, true);
    EXPECT_EQ(none.bubbles + none.rays, 0);
    EXPECT_EQ(failed.m_nCount, 0);
    failed.Update();

    // A smaller allocation caps the count.
    CBubbleEmitter small;
    ASSERT_TRUE(small.Init(10));
    small.SetDisabled(false);
    EXPECT_EQ(RenderCounted(small, 1500, false).bubbles, 10);
    EXPECT_EQ(small.m_nCount, 10);
}

TEST_F(BubbleTest, BubblesRespawnAtTheBandEdgesAndWhenSpent) {
    struct Row {
        const char* name;
        float y, life, fade;
        bool respawns;
    };
    // At y 140 or -25 a bubble respawns while 139.9 and -24.9 do not, so both band edges count as
    // outside; with fade 1, life 1 and 0.5 respawn and 1.5 does not.
    const Row rows[] = {
        {"at the top", 140.0f, 100, 0, true},     {"just below the top", 139.9f, 100, 0, false},
        {"at the bottom", -25.0f, 100, 0, true},  {"just above the bottom", -24.9f, 100, 0, false},
        {"life spent exactly", 0.0f, 1, 1, true}, {"life spent past 0", 0.0f, 0.5f, 1, true},
        {"life left", 0.0f, 1.5f, 1, false},
    };
    CBubbleEmitter e;
    ASSERT_TRUE(e.Init(1));
    for (const Row& row : rows) {
        Particle& p = e.m_pParticles[0];
        // Each row starts from a fresh bubble and rise speed 5, because a respawn scales its rise
        // velocity and acceleration by it: 0.005 * 5 = 0.025.
        p = Particle{};
        p.pos[1] = row.y;
        p.life = row.life;
        p.fade = row.fade;
        p.size = 0.7f;
        e.m_fRiseSpeed = 5.0f;
        const std::vector<int> r = PeekRandom(7, 12);
        e.Update();
        EXPECT_EQ(p.life == 200.0f, row.respawns) << row.name;
        // A respawn draws its fade from 0..99 rather than Init's 0..49, and takes eleven draws
        // where Init takes twelve.
        if (!row.respawns) continue;
        EXPECT_FLOAT_EQ(p.size, 0.7f) << row.name << ": a respawn keeps the size";
        EXPECT_FLOAT_EQ(p.vel[1], (r[5] % 9000) * 4.2e-5f * 5.0f) << row.name;
        EXPECT_FLOAT_EQ(p.accel[1], 0.025f) << row.name;
        EXPECT_FLOAT_EQ(p.fade, (r[7] % 100) * 0.05f) << row.name;
        EXPECT_EQ(plat::rand(), r[11]) << row.name << ": eleven draws a respawn";
    }
}

TEST_F(BubbleTest, RaySwaysBetweenItsBoundsOnlyWhenShown) {
    CBubbleEmitter e;
    ASSERT_TRUE(e.Init(1000));
    e.SetDisabled(false);
    // Fifty renders without the ray move the bubbles but must not step the ray.
    for (int i = 0; i < 50; ++i) e.Render(500, false, 0);
    EXPECT_EQ(g_fRayTexOffset, 0.0f) << "the warm-up leaves the ray alone";
    EXPECT_EQ(g_bRayOffsetRising, 1);

    float highest = 0.0f, lowest = 0.0f;
    int turns = 0, rising = 1;
    // Each shown ray steps the offset by 0.0001: 100 steps up to 0.01, 200 down to -0.01 and 200
    // up again put turns near steps 100, 300 and 500, three in 600.
    for (int i = 0; i < 600; ++i) {
        e.Render(0, true, 0);
        highest = std::max(highest, g_fRayTexOffset);
        lowest = std::min(lowest, g_fRayTexOffset);
        if (g_bRayOffsetRising != rising) ++turns;
        rising = g_bRayOffsetRising;
    }
    EXPECT_GT(highest, 0.01f);
    EXPECT_LE(highest, 0.01f + 0.000101f) << "overshoots by one step at most";
    EXPECT_LT(lowest, -0.01f);
    EXPECT_GE(lowest, -0.01f - 0.000101f);
    EXPECT_EQ(turns, 3) << "up to 0.01, down to -0.01, up again within 600 steps";
}

TEST_F(BubbleTest, HiddenRaySwaysWithoutBeingDrawn) {
    CBubbleEmitter e;
    ASSERT_TRUE(e.Init(1000));
    e.SetDisabled(false);
    // A hidden ray still advances the offset one step per Render; only its quad is left out.
    e.SetRayHidden(true);
    const Drawn hidden = RenderCounted(e, 5, true);
    EXPECT_EQ(hidden.bubbles, 5);
    EXPECT_EQ(hidden.rays, 0);
    EXPECT_FLOAT_EQ(g_fRayTexOffset, 0.0001f) << "the sway goes on behind the picture";
    e.SetRayHidden(false);
    EXPECT_EQ(RenderCounted(e, 5, true).rays, 1);
    EXPECT_FLOAT_EQ(g_fRayTexOffset, 0.0002f);
}

}  // namespace

// The start-up warm-up moves the bubbles exactly as the same number of
// Render calls would, drawing the same random numbers, without drawing.
TEST_F(BubbleTest, WarmUpMatchesRenderStepForStep) {
    CBubbleEmitter rendered, warmed;
    plat::srand(7);
    ASSERT_TRUE(rendered.Init(1000));
    rendered.SetDisabled(false);
    for (int step = 0; step < 40; ++step) rendered.Render(500, false, 0);
    const int nextAfterRender = plat::rand();

    plat::srand(7);
    ASSERT_TRUE(warmed.Init(1000));
    warmed.SetDisabled(false);
    warmed.WarmUp(500, 40);
    // An equal next draw proves WarmUp consumed exactly as many random numbers as 40 Render calls;
    // positions and life must then match exactly.
    EXPECT_EQ(plat::rand(), nextAfterRender);
    for (int i = 0; i < 1000; ++i) {
        const Particle &a = rendered.m_pParticles[i], &b = warmed.m_pParticles[i];
        for (int k = 0; k < 3; ++k) ASSERT_EQ(a.pos[k], b.pos[k]) << "bubble " << i;
        ASSERT_EQ(a.life, b.life) << "bubble " << i;
    }
}
