// The sweeping pick bars and the latch of a clicked tank point.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/PickBars.h"

namespace {

TEST(EnginePickBars, LayoutAndSweep) {
    struct {
        float columns[kPickColumnCount][3];
        float rows[kPickRowCount][3];
    } bars;
    PickSweep sweep;
    LayOutPickBars(bars.columns, bars.rows, -85, 85, -22, 30);
    EXPECT_EQ(bars.columns[0][0], -85.0f);
    EXPECT_EQ(bars.columns[49][0], 62.0f);
    EXPECT_EQ(bars.rows[1][1], -14.0f);
    EXPECT_EQ(bars.rows[9][1], 50.0f);
    EXPECT_EQ(bars.columns[20][2], -70.0f);
    EXPECT_EQ(bars.rows[3][2], -70.0f);

    // Over many passes: bar 0 of the columns swings between -90.5 and -79.5,
    // every other column bar between 5 below and 6 above its start; the rows
    // between -27.5 and -16.5, the others 6 below and 5 above.
    struct Range {
        float low = 1e9f, high = -1e9f;
        void Add(float v) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    Range column0, column7, row0, row4;
    for (int pass = 0; pass < 200; ++pass) {
        SweepPickBars(bars.columns, bars.rows, -85, -22, sweep);
        column0.Add(bars.columns[0][0]);
        column7.Add(bars.columns[7][0]);
        row0.Add(bars.rows[0][1]);
        row4.Add(bars.rows[4][1]);
    }
    EXPECT_EQ(column0.low, -90.5f);
    EXPECT_EQ(column0.high, -79.5f);
    EXPECT_EQ(column7.low, -64.0f - 5);
    EXPECT_EQ(column7.high, -64.0f + 6);
    EXPECT_EQ(row0.low, -27.5f);
    EXPECT_EQ(row0.high, -16.5f);
    EXPECT_EQ(row4.low, 10.0f - 6);
    EXPECT_EQ(row4.high, 10.0f + 5);

    // One full swing out and back takes 44 passes.
    const float start = bars.columns[0][0];
    const bool rising = sweep.columnsRising;
    int passes = 0;
    do {
        SweepPickBars(bars.columns, bars.rows, -85, -22, sweep);
        ++passes;
    } while (!(bars.columns[0][0] == start && sweep.columnsRising == rising) && passes < 500);
    EXPECT_EQ(passes, 44);
}

TEST(EnginePickBars, LatchKeepsTheFirstPointInsideTheTank) {
    PickLatch latch;
    struct Offer {
        float x, y;
        bool hasX, hasY;
        float latchedX, latchedY;
    };
    const Offer offers[] = {
        {-10000, -10000, false, false, 0, 0},  // nothing under the cursor
        {-85, 31, true, false, -85, 0},        // x on the edge; y above the top
        {12, 30, true, true, -85, 30},         // x stays latched
    };
    for (const Offer& o : offers) {
        latch.Offer(o.x, o.y, -85, 85, -22, 30);
        EXPECT_EQ(latch.hasX, o.hasX) << o.x << ", " << o.y;
        EXPECT_EQ(latch.hasY, o.hasY) << o.x << ", " << o.y;
        EXPECT_EQ(latch.x, o.latchedX) << o.x << ", " << o.y;
        EXPECT_EQ(latch.y, o.latchedY) << o.x << ", " << o.y;
    }
    EXPECT_TRUE(latch.Complete());
    latch.Clear();
    EXPECT_FALSE(latch.Complete());
}

}  // namespace
