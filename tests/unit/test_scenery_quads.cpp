// The scenery's textured quads where they stand: every corner of the light
// ray, the light spots and a bubble at its place with its texture
// coordinate, as the drawing rules give them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TempHome.h"
#include "engine_test_fish.h"
#include "scenery/BubbleEmitter.h"
#include "scenery/SeaFloor.h"
#include "scenery_test_gl.h"

namespace {

class SceneryQuadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        // The ray offset and spot scroll and jitter are globals that the expected corners read, so
        // each test starts them known.
        g_fRayTexOffset = 0.0f;
        g_bRayOffsetRising = 1;
        g_fSpotScroll = g_fSpotJitter = 0.0f;
    }

    TempHome m_home;  // the textures' files pass through here
    SceneryGl m_gl;
};

TEST_F(SceneryQuadsTest, CornersCarryTheirTextureCoordinates) {
    CBubbleEmitter emitter;
    ASSERT_TRUE(emitter.Init(1000));
    emitter.SetDisabled(false);
    CSeaFloor floor;

    struct Corner {
        float x, y, z, s, t;
    };
    struct Row {
        std::string name;
        std::function<void()> draw;
        // Computed after drawing, because drawing moves the ray offset and the spot scroll and
        // jitter that the corners use.
        std::function<std::vector<Corner>()> corners;  // worked out after the drawing
    };
    constexpr unsigned kSeed = 5;
    // A copy taken before any drawing, since the bubble's place is worked out from it.
    const Particle first = emitter.m_pParticles[0];
    // The bubble draw takes these two numbers after reseeding: the first shifts x and the second
    // shifts z, each by (n % 20) * 0.1.
    const std::vector<int> shimmer = PeekRandom(kSeed, 2);
    const Row rows[] = {
        {"light ray", [&] { emitter.Render(0, true, 0); },
         [] {
             const float o = g_fRayTexOffset;
             return std::vector<Corner>{{-180, -110, -108, o, 0}, {200, -110, -108, o + 1, 0},
                                        {200, 204, -108, o + 1, 1}, {-180, 204, -108, o, 1}};
         }},
        {"light spots", [&] { floor.DrawLightSpots(0); },
         [] {
             const float j = g_fSpotJitter, s = g_fSpotScroll;
             // Jitter pulls s and t in opposite directions at each corner, and scroll shifts every
             // t. The quad spans x -200 to 70 at the bottom and -100 to 70 at the top.
             return std::vector<Corner>{{-200, -100, -90, j, j - s}, {70, -100, -90, 1 - j, -s - j},
                                        {70, -22, -90, 1 + j, 1 - s + j}, {-100, -22, -90, -j, 1 - s - j}};
         }},
        {"first bubble, scaled up 100 times",
         [&] {
             plat::srand(kSeed);
             // x and y are scaled by 100 so the bubble's corners lie further apart than the 0.05
             // matching tolerance. z is left unscaled, as the expected corner shows.
             glScalef(100, 100, 1);
             emitter.Render(1, false, 0);
         },
         [&] {
             const float x = (first.pos[0] + (shimmer[0] % 20) * 0.1f) * 100, y = first.pos[1] * 100;
             const float z = first.pos[2] + (shimmer[1] % 20) * 0.1f, h = first.size * 0.4f * 100;
             return std::vector<Corner>{
                 {x - h, y - h, z, 0, 0}, {x - h, y + h, z, 1, 0}, {x + h, y + h, z, 1, 1}, {x + h, y - h, z, 0, 1}};
         }},
    };
    for (const Row& row : rows) {
        const std::vector<TexturedVertex> drawn = RecordTexturedVertices(row.draw);
        // Each quad arrives as six vertices, two triangles sharing two corners.
        EXPECT_EQ(drawn.size(), 6u) << row.name << ": one quad, two triangles";
        for (const Corner& c : row.corners()) {
            const std::string name = row.name + ", corner " + std::to_string(c.x) + ", " + std::to_string(c.y);
            bool found = false;
            for (const TexturedVertex& v : drawn) {
                // Corners are matched on x and y only. A shared corner matches in both triangles,
                // and every match is checked.
                if (std::fabs(v.x - c.x) > 0.05f || std::fabs(v.y - c.y) > 0.05f) continue;
                found = true;
                EXPECT_NEAR(v.z, c.z, 0.05f) << name;
                EXPECT_NEAR(v.s, c.s, 1e-5f) << name;
                EXPECT_NEAR(v.t, c.t, 1e-5f) << name;
            }
            EXPECT_TRUE(found) << name << " drawn";
        }
    }
}

}  // namespace
