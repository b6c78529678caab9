// Picking by real OpenGL selection in an offscreen context: bars, fish, the
// first hit in table order, the state left behind, and a Feed click mapped
// to a tank point by the sweeping bars.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "engine/FoodDropping.h"
#include "engine/PickBars.h"
#include "engine/Picking.h"
#include "engine_test_fish.h"
#include "engine_test_gl.h"
#include "feeding/FishFood.h"

namespace {

constexpr int kWidth = TestGlContext::kWidth, kHeight = TestGlContext::kHeight;

class PickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);  // the camera at rest
    }

    // The window pixel (y down) the camera and the pick projection put the
    // world point at.
    static void PixelOf(float x, float y, float z, int& px, int& py) {
        GLdouble model[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        gluPerspective(45.0, double(kWidth) / kHeight, 0.1, 1000.0);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        const GLint viewport[4] = {0, 0, kWidth, kHeight};
        GLdouble wx, wy, wz;
        gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
        px = static_cast<int>(std::lround(wx));
        py = kHeight - static_cast<int>(std::lround(wy));
    }

    TestGlContext m_gl;
};

TEST_F(PickingTest, FishSquareUnderTheRegionIsHit) {
    const float fish[3] = {10, 5, -70};
    int px, py;
    PixelOf(10, 5, -71, px, py);
    struct Row {
        const char* name;
        int dx, dy;
        bool hit;
    };
    const Row rows[] = {
        {"cursor on the fish", 0, 0, true},
        {"square edge inside the 50 px region", 30, 0, true},
        {"square outside the region", 60, 0, false},
        {"far away", 0, 200, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SelectionHit(px + r.dx, py + r.dy, kFishPickRegion, fish, DrawPickQuad), r.hit) << r.name;
}

TEST_F(PickingTest, SelectionLeavesTheStateAsItFoundIt) {
    GLdouble modelBefore[16], projectionBefore[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelBefore);
    glGetDoublev(GL_PROJECTION_MATRIX, projectionBefore);
    const float point[3] = {0, 0, -70};
    SelectionHit(kWidth / 2, kHeight / 2, kFishPickRegion, point, DrawPickQuad);
    GLint mode = 0, renderMode = 0, modelDepth = 0, projectionDepth = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelDepth);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(renderMode, GL_RENDER);
    EXPECT_EQ(modelDepth, 1);
    EXPECT_EQ(projectionDepth, 1);
    GLdouble modelAfter[16], projectionAfter[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelAfter);
    glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(modelAfter[i], modelBefore[i]) << i;
        EXPECT_EQ(projectionAfter[i], projectionBefore[i]) << i;
    }
}

TEST_F(PickingTest, BarsGiveTheirOwnCoordinateOrNoPick) {
    float columns[kPickColumnCount][3], rows[kPickRowCount][3];
    LayOutPickBars(columns, rows, -85, 85, -22, 30);
    int px, py;
    PixelOf(-34, 0, -69, px, py);  // column bar 17 sits at x -34
    EXPECT_EQ(PickBar(columns, kPickColumnCount, 0, px, py, DrawColumnBarProxy), -34.0f);
    PixelOf(-32.5f, 0, -69, px, py);  // midway between bars 17 and 18
    EXPECT_EQ(PickBar(columns, kPickColumnCount, 0, px, py, DrawColumnBarProxy), kNoPick);
    PixelOf(0, 10, -69, px, py);  // row bar 4 sits at y 10
    EXPECT_EQ(PickBar(rows, kPickRowCount, 1, px, py, DrawRowBarProxy), 10.0f);
}

TEST_F(PickingTest, FirstFishInSpeciesOrderWinsNotTheNearest) {
    CFishArray arrays[150];
    for (int s : {3, 40, 110}) {
        arrays[s].SetClass(&TestFishClass());
        arrays[s].SetSize(2);
        arrays[s][0].m_fX = 50;  // out of the way
        arrays[s][0].m_fY = 20;
        arrays[s][0].m_fZ = -70;
    }
    // Species 40's fish is nearer the camera than species 3's; both under the cursor.
    const float at[3][3] = {{0, 0, -80}, {0, 0, -60}, {0.5f, 0, -70}};
    const int species[3] = {3, 40, 110};
    for (int k = 0; k < 3; ++k) {
        CFishBase& f = arrays[species[k]][1];
        f.m_fX = at[k][0];
        f.m_fY = at[k][1];
        f.m_fZ = at[k][2];
    }
    int px, py;
    PixelOf(0, 0, -70, px, py);
    int s = -1, i = -1;
    ASSERT_TRUE(PickFirstFish(arrays, 0, 99, px, py, s, i));
    EXPECT_EQ(s, 3);
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(PickFirstFish(arrays, 100, 149, px, py, s, i)) << "the high species pick on their own";
    EXPECT_EQ(s, 110);
    EXPECT_FALSE(PickFirstFish(arrays, 0, 99, px + 300, py, s, i));
}

TEST_F(PickingTest, FeedClickDropsFoodAtThePickedBarsWithinOneSwing) {
    float columns[kPickColumnCount][3], rows[kPickRowCount][3];
    LayOutPickBars(columns, rows, -85, 85, -22, 30);
    PickSweep sweep;
    PickLatch latch;
    CFishFood food[kFoodDropCount];
    plat::srand(1);

    struct Click {
        float x, y;  // the tank point under the cursor, at the bars' depth
    };
    for (const Click& click : {Click{-20.7f, 3.3f}, Click{40.2f, 20.9f}, Click{-70.1f, -12.4f}}) {
        int px, py;
        PixelOf(click.x, click.y, -69, px, py);
        int passes = 0;
        bool dropped = false;
        while (!dropped && passes < 44) {
            ++passes;
            SweepPickBars(columns, rows, -85, -22, sweep);
            latch.Offer(PickBar(columns, kPickColumnCount, 0, px, py, DrawColumnBarProxy),
                        PickBar(rows, kPickRowCount, 1, px, py, DrawRowBarProxy), -85, 85, -22, 30);
            if (latch.Complete()) {
                const PickLatch point = latch;
                latch.Clear();
                DropClickedFood(food, point.x, point.y);
                dropped = true;
            }
        }
        ASSERT_TRUE(dropped) << "click at " << click.x << ", " << click.y;
        const CFishFood* drop = nullptr;
        for (const CFishFood& f : food)
            if (f.IsActive() && (!drop || &f > drop)) drop = &f;
        ASSERT_NE(drop, nullptr);
        EXPECT_NEAR(drop->m_fOriginX, click.x, 1.5f) << "a column bar near the click";
        EXPECT_NEAR(drop->m_fOriginY + 2, click.y, 1.5f) << "a row bar near the click";
        EXPECT_EQ(drop->m_fOriginZ, -70.0f);
        EXPECT_EQ(std::fmod(drop->m_fOriginX * 2, 1.0f), 0.0f) << "on the bars' half-unit steps";
    }
    for (CFishFood& f : food) f.ReleaseList();
}

}  // namespace
