// Picking in an offscreen context: bars, fish, the first hit in table order,
// the GL state left alone, the bar and fish picks against real OpenGL
// selection, and a Feed click mapped to a tank point by the sweeping bars.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "feeding/FoodDropping.h"
#include "engine/PickBars.h"
#include "engine/Picking.h"
#include "engine_test_fish.h"
#include "engine_test_gl.h"
#include "engine_test_pick.h"
#include "feeding/FishFood.h"

namespace {

// The offscreen context's size. SetUp's viewport uses it, and the centre pixel (kWidth / 2,
// kHeight / 2) is the click that tests aim at when a fish sits on the camera axis.
constexpr int kWidth = TestGlContext::kWidth, kHeight = TestGlContext::kHeight;

// Fixture that gives each test a projection of identity and a model-view holding only the resting
// camera. PixelOf, the picks and the selection comparisons then all see the same transform unless
// a test moves the camera itself.
class PickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a context none of the GL calls below would have anything to act on, so the test
        // is skipped rather than failed.
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        glViewport(0, 0, kWidth, kHeight);
        // Both matrices are reset and the mode is left on GL_MODELVIEW.
        // PicksLeaveTheStateAsTheyFoundIt expects that same mode and a stack depth of 1 after its
        // picks.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The eye is at z -1, looking down the -z axis with y up, so tank points placed between z
        // -52 and -95 lie ahead of it.
        gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);  // the camera at rest
    }

    // A member, so it is built before SetUp runs; Available can therefore be asked at once.
    TestGlContext m_gl;
};

// The bar pick as selection mode gives it, one selection pass per bar.
float SelectedBar(const float (*bars)[3], int count, int axis, int mouseX, int mouseY, void (*drawProxy)()) {
    // Bars are tried in array order and the first one that selection reports under the cursor
    // wins, even if a later bar is nearer. The result is that bar's coordinate on the given axis
    // (0 for a column's x, 1 for a row's y), or kNoPick when none is hit.
    for (int i = 0; i < count; ++i)
        if (SelectionHit(mouseX, mouseY, kBarPickRegion, bars[i], drawProxy)) return bars[i][axis];
    return kNoPick;
}

// Adapters with the plain void() signature that SelectedBar takes, each drawing one bar shape's
// proxy.
void DrawColumn() { DrawProxy(kColumnBarProxy); }
void DrawRow() { DrawProxy(kRowBarProxy); }

TEST_F(PickingTest, FishSquareUnderTheRegionIsHit) {
    // One array per species index; only species 7 gets a fish, and it lies inside the 0..99 range
    // searched below.
    CFishArray arrays[150];
    arrays[7].SetClass(&TestFishClass());
    arrays[7].SetSize(1);
    arrays[7][0].m_fX = 10;
    arrays[7][0].m_fY = 5;
    arrays[7][0].m_fZ = -70;
    int px, py;
    // The click is the screen pixel of (10, 5, -71), one unit past the fish along z; px and py
    // come back by reference.
    PixelOf(10, 5, -71, px, py);
    struct Row {
        const char* name;
        int dx, dy;
        bool hit;
    };
    // Pixel offsets from that point. They bracket the 50-pixel pick region: a square edge 30 px
    // away is still caught, while one 60 px away is missed.
    const Row rows[] = {
        {"cursor on the fish", 0, 0, true},
        {"square edge inside the 50 px region", 30, 0, true},
        {"square outside the region", 60, 0, false},
        {"far away", 0, 200, false},
    };
    for (const Row& r : rows) {
        int species = -1, index = -1;
        EXPECT_EQ(PickFirstFish(arrays, 0, 99, px + r.dx, py + r.dy, species, index), r.hit) << r.name;
    }
}

TEST_F(PickingTest, PicksLeaveTheStateAsTheyFoundIt) {
    // Both matrices are captured before any pick, so they can be compared entry by entry after a
    // fish pick and a bar pick.
    GLdouble modelBefore[16], projectionBefore[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelBefore);
    glGetDoublev(GL_PROJECTION_MATRIX, projectionBefore);
    CFishArray arrays[150];
    arrays[0].SetClass(&TestFishClass());
    arrays[0].SetSize(1);
    arrays[0][0].m_fZ = -70;
    int species, index;
    // The fish at x 0, y 0 sits on the camera axis, so the centre pixel hits it. The state check
    // therefore covers a pick that found something.
    EXPECT_TRUE(PickFirstFish(arrays, 0, 99, kWidth / 2, kHeight / 2, species, index));
    float columns[kPickColumnCount][3], rows[kPickRowCount][3];
    LayOutPickBars(columns, rows, -85, 85, -22, 30);
    PickBar(columns, kPickColumnCount, 0, kWidth / 2, kHeight / 2, kColumnBarProxy);
    // After both picks these must read modelview mode, render mode rather than selection, and
    // depth 1 on each stack. Every push must have been popped and selection mode left.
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
    // Exact equality: the matrices must come back bit for bit.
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
    // Column bars are laid 3 units apart from -85, so bar 17 is at -85 + 17 * 3 = -34. The pick
    // returns that x, not the bar's index.
    EXPECT_EQ(PickBar(columns, kPickColumnCount, 0, px, py, kColumnBarProxy), -34.0f);
    PixelOf(-32.5f, 0, -69, px, py);  // midway between bars 17 and 18
    // Half a spacing from each bar falls in the gap, so no bar is reported.
    EXPECT_EQ(PickBar(columns, kPickColumnCount, 0, px, py, kColumnBarProxy), kNoPick);
    PixelOf(0, 10, -69, px, py);  // row bar 4 sits at y 10
    // Row bars step 8 units up from -22, so bar 4 is at -22 + 4 * 8 = 10. Axis 1 makes the pick
    // return the y coordinate.
    EXPECT_EQ(PickBar(rows, kPickRowCount, 1, px, py, kRowBarProxy), 10.0f);
}

TEST_F(PickingTest, BarPickMatchesSelectionOnEveryPixel) {
    // Clicks on every pixel of a line across the bars, under cameras the sway
    // passes through, with the bars laid out, swept and just turned, and
    // with bars overlapping so that the first in order must win.
    struct Camera {
        float eyeX, eyeY;
        int width, height;  // the viewport
    };
    // The third camera also shrinks the viewport to 640 by 600, so both picks run under a viewport
    // other than the context's full size.
    const Camera cameras[] = {{0, 0, kWidth, kHeight}, {7.31f, 0, kWidth, kHeight}, {-14.96f, 2.5f, 640, 600}};
    float laidColumns[kPickColumnCount][3], laidRows[kPickRowCount][3];
    // Laid out once; each case below starts from a copy, so the sweeps of one case never carry
    // into the next.
    LayOutPickBars(laidColumns, laidRows, -85, 85, -22, 30);

    std::vector<std::string> mismatches;
    int hits = 0;
    for (const Camera& camera : cameras) {
        glViewport(0, 0, camera.width, camera.height);
        // The matrix mode is still modelview from SetUp, so this resets only the camera.
        glLoadIdentity();
        gluLookAt(camera.eyeX, camera.eyeY, -1, 0, 0, -500, 0, 1, 0);
        for (int passes : {0, 12, 29}) {  // on pass 12 the bars turn
            float columns[kPickColumnCount][3], rows[kPickRowCount][3];
            // The [n][3] arrays are copied as flat runs of 3 * count floats.
            std::copy(&laidColumns[0][0], &laidColumns[0][0] + 3 * kPickColumnCount, &columns[0][0]);
            std::copy(&laidRows[0][0], &laidRows[0][0] + 3 * kPickRowCount, &rows[0][0]);
            PickSweep sweep;
            // A fresh PickSweep per case, so the sweep always starts from its initial direction.
            for (int p = 0; p < passes; ++p) SweepPickBars(columns, rows, -85, -22, sweep);
            // Overlapping bars ahead of the rest: a nearer one first, then
            // one a quarter unit further along.
            columns[0][0] = columns[20][0] + 0.25f;
            // Bar 0 is also moved to z -60, ten units nearer the eye than the laid depth of -70.
            columns[0][2] = -60;
            // Row 0 now sits a quarter unit below row 5, overlapping it.
            rows[0][1] = rows[5][1] - 0.25f;

            // Counts every pixel where selection hits and records a readable line for each
            // disagreement, so one run reports every differing click instead of stopping at the
            // first.
            const auto compare = [&](const char* what, int x, int y, float picked, float selected) {
                hits += selected != kNoPick;
                if (picked == selected) return;
                std::ostringstream row;
                row << what << " at pixel (" << x << ", " << y << "), eye x " << camera.eyeX << ", after " << passes
                    << " sweeps: picked " << picked << ", selection " << selected;
                mismatches.push_back(row.str());
            };
            // The scan line moves down one pixel per pass, so the three sweep states cross the
            // bars at different heights.
            const int lineY = camera.height / 2 + passes;
            for (int x = 0; x < camera.width; ++x)
                compare("column", x, lineY, PickBar(columns, kPickColumnCount, 0, x, lineY, kColumnBarProxy),
                        SelectedBar(columns, kPickColumnCount, 0, x, lineY, DrawColumn));
            // For example, in the 640-wide viewport after 12 passes the column is 640 / 3 + 60 =
            // 273.
            const int lineX = camera.width / 3 + 5 * passes;
            for (int y = 0; y < camera.height; ++y)
                compare("row", lineX, y, PickBar(rows, kPickRowCount, 1, lineX, y, kRowBarProxy),
                        SelectedBar(rows, kPickRowCount, 1, lineX, y, DrawRow));
        }
    }
    // Guards against a vacuous pass in which both picks miss everywhere and so agree.
    EXPECT_GT(hits, 1000) << "the lines cross many bars";
    std::ostringstream first;
    // Only the first ten mismatches are printed.
    for (std::size_t i = 0; i < mismatches.size() && i < 10; ++i) first << mismatches[i] << '\n';
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " clicks differ, first:\n" << first.str();
}

// The fish pick as selection mode gives it: every fish tested, the first hit
// kept.
bool SelectedFish(CFishArray* arrays, int first, int last, int mouseX, int mouseY, int& species, int& index) {
    // Every fish is hit-tested, even after a hit. The !found check keeps the first hit in
    // species-then-index order, not the nearest.
    bool found = false;
    for (int s = first; s <= last; ++s)
        for (int i = 0; i < arrays[s].GetSize(); ++i) {
            const CFishBase& fish = arrays[s][i];
            // The quad is drawn at the fish's own position.
            const float point[3] = {fish.m_fX, fish.m_fY, fish.m_fZ};
            if (SelectionHit(mouseX, mouseY, kFishPickRegion, point, DrawPickQuad) && !found) {
                species = s;
                index = i;
                found = true;
            }
        }
    return found;
}

TEST_F(PickingTest, FishPickMatchesSelectionOnAGridOfClicks) {
    // Fish near and far, some overlapping on screen, of a low and a high
    // species, under the camera at rest and swayed.
    struct Placed {
        int species;
        float x, y, z;
    };
    // Species 3 and 40 fall in the 0..99 range and 110 in 100..149. The first two species-3 fish
    // overlap on screen at depths -80 and -52.
    const Placed placed[] = {{3, 0, 0, -80},   {3, 1.5f, 0.5f, -52}, {3, -12, 6, -95},
                             {40, 0.5f, 0, -60}, {40, -6, -4, -70},  {110, 8, 3, -66}};
    CFishArray arrays[150];
    for (const Placed& p : placed) {
        CFishArray& fish = arrays[p.species];
        // The class is set once, before the array's first fish; SetSize then grows the array by
        // one per placement.
        if (!fish.Class()) fish.SetClass(&TestFishClass());
        fish.SetSize(fish.GetSize() + 1);
        CFishBase& f = fish[fish.GetSize() - 1];
        f.m_fX = p.x;
        f.m_fY = p.y;
        f.m_fZ = p.z;
    }
    std::vector<std::string> mismatches;
    int hits = 0;
    for (float eyeX : {0.0f, 11.2f}) {
        glLoadIdentity();
        gluLookAt(eyeX, 0, -1, 0, 0, -500, 0, 1, 0);
        // A 3-pixel grid: 134 columns (200..599) by 100 rows (150..447) gives 13400 clicks per
        // camera, each asked for both species ranges.
        for (int y = 150; y < 450; y += 3)
            for (int x = 200; x < 600; x += 3)
                for (const auto& range : {std::pair{0, 99}, std::pair{100, 149}}) {
                    int ps = -1, pi = -1, ss = -1, si = -1;
                    const bool picked = PickFirstFish(arrays, range.first, range.second, x, y, ps, pi);
                    const bool selected = SelectedFish(arrays, range.first, range.second, x, y, ss, si);
                    hits += selected;
                    // A click matches only if both found flags and the reported species and index
                    // all agree.
                    if (picked == selected && ps == ss && pi == si) continue;
                    std::ostringstream row;
                    row << "pixel (" << x << ", " << y << "), eye x " << eyeX << ": picked " << picked << " " << ps
                        << "/" << pi << ", selection " << selected << " " << ss << "/" << si;
                    mismatches.push_back(row.str());
                }
    }
    EXPECT_GT(hits, 1000) << "the grid covers the fish";
    std::ostringstream first;
    for (std::size_t i = 0; i < mismatches.size() && i < 10; ++i) first << mismatches[i] << '\n';
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " clicks differ, first:\n" << first.str();
}

TEST_F(PickingTest, FirstFishInSpeciesOrderWinsNotTheNearest) {
    CFishArray arrays[150];
    for (int s : {3, 40, 110}) {
        arrays[s].SetClass(&TestFishClass());
        arrays[s].SetSize(2);
        // Fish 0 of each species is parked at (50, 20), away from the cursor, so only fish 1 can
        // be under it.
        arrays[s][0].m_fX = 50;  // out of the way
        arrays[s][0].m_fY = 20;
        arrays[s][0].m_fZ = -70;
    }
    // Species 40's fish is nearer the camera than species 3's; both under the cursor.
    const float at[3][3] = {{0, 0, -80}, {0, 0, -60}, {0.5f, 0, -70}};
    const int species[3] = {3, 40, 110};
    // Fish 1 goes to z -80 for species 3, z -60 (the nearest) for species 40, and z -70 half a
    // unit off in x for species 110.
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
    // Species 3 wins over the nearer species 40, because species are tried in ascending order.
    EXPECT_EQ(s, 3);
    EXPECT_EQ(i, 1);
    // The 100..149 range sees only species 110.
    ASSERT_TRUE(PickFirstFish(arrays, 100, 149, px, py, s, i)) << "the high species pick on their own";
    EXPECT_EQ(s, 110);
    // 300 px to the right, no fish's region covers the click.
    EXPECT_FALSE(PickFirstFish(arrays, 0, 99, px + 300, py, s, i));
}

TEST_F(PickingTest, FeedClickDropsFoodAtThePickedBarsWithinOneSwing) {
    float columns[kPickColumnCount][3], rows[kPickRowCount][3];
    LayOutPickBars(columns, rows, -85, 85, -22, 30);
    PickSweep sweep;
    PickLatch latch;
    CFishFood food[kFoodDropCount];
    // Seeding the platform generator makes the food drops repeatable.
    plat::srand(1);

    struct Click {
        float x, y;  // the tank point under the cursor, at the bars' depth
    };
    for (const Click& click : {Click{-20.7f, 3.3f}, Click{40.2f, 20.9f}, Click{-70.1f, -12.4f}}) {
        int px, py;
        // Depth -69, as in the other bar tests, in front of the bars laid at -70.
        PixelOf(click.x, click.y, -69, px, py);
        int passes = 0;
        bool dropped = false;
        // 44 passes is one full swing of the bars out and back. Within it a column bar and a row
        // bar must each cross the cursor.
        while (!dropped && passes < 44) {
            ++passes;
            SweepPickBars(columns, rows, -85, -22, sweep);
            // Each pass offers both picks. The latch keeps the first x inside -85..85 and the
            // first y inside -22..30, and a miss sets nothing.
            latch.Offer(PickBar(columns, kPickColumnCount, 0, px, py, kColumnBarProxy),
                        PickBar(rows, kPickRowCount, 1, px, py, kRowBarProxy), -85, 85, -22, 30);
            if (latch.Complete()) {
                // The point is copied first, so Clear can empty the latch for the next click
                // before the drop uses the point.
                const PickLatch point = latch;
                latch.Clear();
                DropClickedFood(food, point.x, point.y);
                dropped = true;
            }
        }
        ASSERT_TRUE(dropped) << "click at " << click.x << ", " << click.y;
        const CFishFood* drop = nullptr;
        // Food is one array, so the active slot with the highest address is the last active one in
        // it.
        for (const CFishFood& f : food)
            if (f.IsActive() && (!drop || &f > drop)) drop = &f;
        ASSERT_NE(drop, nullptr);
        // Column bars are 3 apart, so the nearest one is within 1.5 of the click.
        EXPECT_NEAR(drop->m_fOriginX, click.x, 1.5f) << "a column bar near the click";
        EXPECT_NEAR(drop->m_fOriginY + 2, click.y, 1.5f) << "a row bar near the click";
        // The drop starts at z -70, the bars' depth, whatever pixel was clicked.
        EXPECT_EQ(drop->m_fOriginZ, -70.0f);
        // Only multiples of 0.5 double to whole numbers, e.g. -20.5 * 2 = -41.
        EXPECT_EQ(std::fmod(drop->m_fOriginX * 2, 1.0f), 0.0f) << "on the bars' half-unit steps";
    }
    // Each food releases its list before the array goes out of scope.
    for (CFishFood& f : food) f.ReleaseList();
}

}  // namespace
