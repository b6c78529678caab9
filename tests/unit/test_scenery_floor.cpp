// The sea floor: its grid and list, the size check, and the light spots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TempHome.h"
#include "engine/FloorGrid.h"
#include "engine_test_fish.h"
#include "platform/MessageBox.h"
#include "scenery/SeaFloor.h"
#include "scenery_test_gl.h"

namespace {

class SeaFloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        // Message boxes are recorded instead of shown. Taking the recorded messages here empties
        // anything left by earlier tests.
        setenv("VANTREL_TEST_MESSAGES", "record", 1);
        plat::TakeRecordedMessages();
        // The spot scroll and jitter are globals shared between tests, so each test starts them at
        // zero.
        g_fSpotScroll = g_fSpotJitter = 0.0f;
    }

    TempHome m_home;
    SceneryGl m_gl;
};

TEST_F(SeaFloorTest, InitFillsTheGridAndCompilesTheFloor) {
    CSeaFloor floor;
    // Init writes 170 rows of 50 columns into the global g_floorGrid. The checked cell [80][10]
    // holds x, height and z in that order.
    floor.Init(170, 50, 1);
    EXPECT_EQ(floor.m_nRows, 170);
    EXPECT_EQ(floor.m_nCols, 50);
    EXPECT_FLOAT_EQ(g_floorGrid[80][10][0], -5.0f);
    EXPECT_NEAR(g_floorGrid[80][10][1], std::cos(11.25) * 1.6, 1e-5);
    EXPECT_FLOAT_EQ(g_floorGrid[80][10][2], -40.0f);
    for (int i : {0, 169}) EXPECT_EQ(g_floorGrid[i][49][1], 0.0f) << "last column of row " << i;
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());

    // 169 strips of 48 quads, compiled only.
    ASSERT_TRUE(glIsList(floor.m_nFloorList));
    const Feedback f = RecordFeedback([&] { glCallList(floor.m_nFloorList); });
    // 170 rows make 169 strips, and at 48 quads each that is 169 * 48 * 2 = 16224 triangles.
    EXPECT_EQ(f.triangles.size(), 169u * 48u * 2u);
}

TEST_F(SeaFloorTest, OversizedGridsAreReportedAndStayInside) {
    struct Row {
        int rows, cols;
        bool reported;
    };
    // Only 1001 x 1000 triggers the MAP SIZE ERROR message. 2000 x 10 and 10 x 2000 each exceed
    // 1000 along one side yet pass silently. In every case a floor list is still compiled.
    const Row rows[] = {{1001, 1000, true}, {2000, 10, false}, {10, 2000, false}};
    for (const Row& row : rows) {
        const std::string name = std::to_string(row.rows) + " x " + std::to_string(row.cols);
        CSeaFloor floor;
        floor.Init(row.rows, row.cols, 1);
        const std::vector<std::string> messages = plat::TakeRecordedMessages();
        ASSERT_EQ(messages.size(), row.reported ? 1u : 0u) << name;
        if (row.reported) {
            EXPECT_NE(messages[0].find("MAP SIZE ERROR"), std::string::npos) << name;
        }
        EXPECT_TRUE(glIsList(floor.m_nFloorList)) << name;
    }
}

TEST_F(SeaFloorTest, SpotsShowOnlyForTheFirstFourBackgroundsWithBothFlags) {
    struct Row {
        bool light, terra;
        int background;
        bool drawn;
    };
    // The spots are one quad, so two triangles. They appear only for backgrounds 0 to 3 and only
    // when both the light and terra flags are set. Background -1, 4 and above, or either flag off,
    // draws nothing.
    const Row rows[] = {{true, true, 0, true},   {true, true, 3, true},   {true, true, 4, false},
                        {true, true, 9, false},  {true, true, -1, false}, {false, true, 0, false},
                        {true, false, 0, false}, {false, false, 2, false}};
    CSeaFloor floor;
    for (const Row& row : rows) {
        const Feedback f = RecordFeedback([&] { floor.DrawFrame(0, row.light, row.terra, row.background, 1); });
        EXPECT_EQ(f.triangles.size(), row.drawn ? 2u : 0u)
            << "light " << row.light << " terra " << row.terra << " background " << row.background;
    }
}

TEST_F(SeaFloorTest, SpotsScrollBackToZeroOnTheFrame3334) {
    CSeaFloor floor;
    const std::vector<int> r = PeekRandom(3, 3334);
    for (int frame = 1; frame <= 3333; ++frame) {
        floor.DrawLightSpots(0);
        // Each call sets the jitter from one random number, for example 7 % 10 * 0.0002 = 0.0014.
        ASSERT_FLOAT_EQ(g_fSpotJitter, (r[frame - 1] % 10) * 0.0002f) << "frame " << frame;
    }
    // After 3333 calls the scroll sits near -9.999, that is about -0.003 per call. The next call
    // wraps it back to 0.
    EXPECT_NEAR(g_fSpotScroll, -9.999f, 0.001f);
    floor.DrawLightSpots(0);
    EXPECT_EQ(g_fSpotScroll, 0.0f);
}

}  // namespace
