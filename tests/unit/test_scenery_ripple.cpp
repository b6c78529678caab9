// The ripple: its tables, the grid, starting waves, their clocks and reach,
// an effect that stays inert until it has a screen size, and the screen
// copy it draws from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenery/RippleEffect.h"
#include "scenery/ScreenCopy.h"
#include "scenery_test_gl.h"

namespace {

TEST(RippleTables, SpotValues) {
    struct Row {
        int a, b;
        double dx, dy;
        int r;
    };
    // The rows show the direction as the unit vector of (a, b): 3, 4 gives 0.6, 0.8, and the zero
    // cell gives 0, 0.
    const Row rows[] = {{0, 0, 0, 0, 0}, {1, 0, 1, 0, 25}, {0, 31, 0, 1, 800}, {31, 31, 0.707107, 0.707107, 1131},
                        {3, 4, 0.6, 0.8, 129}};
    for (const Row& row : rows) {
        const RippleVector& v = g_rippleVectors[row.a][row.b];
        const std::string name = "[" + std::to_string(row.a) + "][" + std::to_string(row.b) + "]";
        EXPECT_NEAR(v.dx, row.dx, 1e-6) << name;
        EXPECT_NEAR(v.dy, row.dy, 1e-6) << name;
        EXPECT_EQ(v.r, row.r) << name;
    }
    EXPECT_EQ(g_rippleAmplitude[0], 0.0);
    EXPECT_NEAR(g_rippleAmplitude[2047], 0.0, 1e-12);
    // The amplitude table is zero at both ends, and its largest value is at index 55.
    int peak = 0;
    for (int k = 1; k < kRippleAmplitudes; ++k)
        if (g_rippleAmplitude[k] > g_rippleAmplitude[peak]) peak = k;
    EXPECT_EQ(peak, 55);
    EXPECT_DOUBLE_EQ(g_rippleAmplitude[55], 0.0999838);
}

TEST(RippleEffect, InertUntilInitialisedWithAScreenSize) {
    // A zero or negative side leaves the effect unready. AddRipple and Update then change nothing:
    // every slot keeps centre 0 and stays free, meaning its clock is not below its end.
    for (const auto& size : {std::pair{0, 0}, std::pair{0, 1050}, std::pair{1680, 0}, std::pair{-5, 100}}) {
        CRippleEffect ripple;
        ripple.Init(size.first, size.second);
        const std::string name = std::to_string(size.first) + " x " + std::to_string(size.second);
        EXPECT_FALSE(ripple.IsReady()) << name;
        ripple.AddRipple(10, 10);
        ripple.Update(0, 0);
        for (int k = 0; k < CRippleEffect::kSlots; ++k) {
            EXPECT_EQ(ripple.m_cx[k], 0) << name;
            EXPECT_EQ(ripple.m_cy[k], 0) << name;
            EXPECT_GE(ripple.m_clock[k], ripple.m_max[k]) << name << ": slot " << k << " free";
        }
    }
}

TEST(RippleEffect, InitLaysTheGridAtRest) {
    CRippleEffect ripple;
    ripple.Init(1680, 1050);
    ASSERT_TRUE(ripple.IsReady());
    // sqrt(1680² + 1050²) = sqrt(3924900), about 1981.1, which truncates to 1981.
    EXPECT_EQ(ripple.m_nDiagonal, 1981);
    for (int k = 0; k < CRippleEffect::kSlots; ++k) EXPECT_EQ(ripple.m_clock[k], 1981 + 2048);
    const RippleVertex& low = ripple.m_grid[0][0];
    const RippleVertex& high = ripple.m_grid[31][31];
    // The first index runs along x: [31][0] is the right end of the row where t is 0.
    const RippleVertex& mid = ripple.m_grid[31][0];
    EXPECT_FLOAT_EQ(low.x, -1);
    EXPECT_FLOAT_EQ(low.y, -1);
    EXPECT_FLOAT_EQ(high.x, 1);
    EXPECT_FLOAT_EQ(high.s0, 1);
    EXPECT_FLOAT_EQ(mid.t, 0);
    EXPECT_FLOAT_EQ(mid.s, 1);
}

TEST(RippleEffect, ClicksStartWavesInTheirCell) {
    struct Row {
        int x, y;
        int cx, cy, end;
    };
    // Clicks map to one of 32 cells along each side, and off-screen clicks are clamped to the
    // nearest edge cell. A new wave starts at clock 28, and each Update adds 7.
    const Row rows[] = {
        {840, 525, 16, 16, 1528},   // the centre: 1680 x (22.627 / 32) + 341
        {0, 0, 0, 0, 2716},         // to the far corner: 1680 x sqrt(2) + 341
        {1679, 1049, 31, 31, 2642}, // 1680 x (43.84 / 32) + 341
        {-50, 1200, 0, 31, 2680},   // off the screen: the nearest edge cell
        {5000, -7, 31, 0, 2680},
    };
    for (const Row& row : rows) {
        CRippleEffect ripple;
        ripple.Init(1680, 1050);
        ripple.AddRipple(row.x, row.y);
        const std::string name = "click " + std::to_string(row.x) + ", " + std::to_string(row.y);
        EXPECT_EQ(ripple.m_cx[0], row.cx) << name;
        EXPECT_EQ(ripple.m_cy[0], row.cy) << name;
        EXPECT_EQ(ripple.m_clock[0], 28) << name;
        EXPECT_EQ(ripple.m_max[0], row.end) << name;
        ripple.Update(0, 0);
        EXPECT_EQ(ripple.m_clock[0], 35) << name;
    }
}

TEST(RippleEffect, AnEighthWaveIsIgnoredUntilASlotFrees) {
    CRippleEffect ripple;
    ripple.Init(1680, 1050);
    const int cells[7] = {0, 1, 3, 5, 7, 9, 11};
    // Seven clicks along row 3 fill all seven slots.
    for (int k = 0; k < 7; ++k) ripple.AddRipple(100 * k, 100);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ripple.m_cx[k], cells[k]) << "slot " << k;
    // With every slot busy, this click is dropped and no slot changes.
    ripple.AddRipple(1600, 1000);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(ripple.m_cy[k], 3) << "slot " << k << " kept its wave";
        EXPECT_EQ(ripple.m_clock[k], 28) << "slot " << k;
    }
    // The wave nearest the middle dies first; its slot takes the next click.
    int first = 0;
    for (int k = 1; k < 7; ++k)
        if (ripple.m_max[k] < ripple.m_max[first]) first = k;
    EXPECT_EQ(first, 6);
    while (ripple.m_clock[first] < ripple.m_max[first]) ripple.Update(0, 0);
    ripple.AddRipple(1600, 1000);
    // The click at 1600, 1000 lands in row 30, and only in the freed slot.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ripple.m_cy[k], k == first ? 30 : 3) << "slot " << k;
    EXPECT_EQ(ripple.m_clock[first], 28);
}

TEST(RippleEffect, WavesPushTheGridButNeverItsCentre) {
    CRippleEffect ripple;
    ripple.Init(1680, 1050);
    ripple.AddRipple(840, 525);
    // After 10 steps the front (clock 98) has passed the cells within 3.
    for (int step = 0; step < 10; ++step) ripple.Update(0, 0);
    // The centre vertex is never displaced, only the vertices around it.
    const RippleVertex& centre = ripple.m_grid[16][16];
    EXPECT_EQ(centre.s, centre.s0);
    EXPECT_EQ(centre.t, centre.t0);
    const RippleVertex& near = ripple.m_grid[17][16];
    EXPECT_NE(near.s, near.s0);
    EXPECT_EQ(near.t, near.t0) << "straight along x moves only s";
    const RippleVertex& far = ripple.m_grid[0][0];
    EXPECT_EQ(far.s, far.s0) << "the front has not reached the corner";
}

TEST(RippleEffect, DrawsTheGridAsPolygons) {
    SceneryGl gl;
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    CRippleEffect ripple;
    // Before Init, Draw emits nothing. After Init the 32 x 32 grid gives 31 * 31 = 961 quads, so
    // 1922 triangles.
    EXPECT_TRUE(RecordFeedback([&] { glScalef(500, 500, 1); ripple.Draw(); }).triangles.empty());
    ripple.Init(1680, 1050);
    const Feedback f = RecordFeedback([&] { glScalef(500, 500, 1); ripple.Draw(); });
    EXPECT_EQ(f.triangles.size(), 961u * 2u);
}

// Four colours in the frame's quarters, with an alpha of its own.
void PaintQuarters(const GLfloat (&colours)[4][3]) {
    // Quarter k is cleared through a 500 x 500 scissor: 0 is bottom left, 1 bottom right, 2 top
    // left and 3 top right.
    glEnable(GL_SCISSOR_TEST);
    for (int k = 0; k < 4; ++k) {
        glScissor(k % 2 * 500, k / 2 * 500, 500, 500);
        glClearColor(colours[k][0], colours[k][1], colours[k][2], 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

std::vector<std::uint8_t> TexturePixels(GLuint texture, int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A pack alignment of 1 keeps the rows tightly packed, matching the width * height * 4 buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// The texture holds the frame's pixels as they are, alpha too (the ripple
// blends nothing, so alpha shows nowhere); columns past a narrower frame
// keep what the texture held.
TEST(ScreenCopy, RefillTakesTheFrameAsItIs) {
    TestGlContext context(1000, 1000, TestGlContext::Colour::Exact);
    if (!context.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    glViewport(0, 0, 1000, 1000);
    // The texture is 1024 wide against a 1000 wide frame, so columns 1000 to 1023 are outside the
    // frame.
    const int width = 1024, height = 1000;
    const GLfloat first[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.2f, 0.4f, 0.6f}};
    const GLfloat second[4][3] = {{0, 0, 0}, {1, 1, 1}, {0.6f, 0.2f, 1}, {0, 0.8f, 0.4f}};
    PaintQuarters(first);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    CScreenCopy copy;
    copy.Init(texture, width, height);
    // Read after Init, as the reference for columns past the frame's edge.
    const std::vector<std::uint8_t> before = TexturePixels(texture, width, height);
    PaintQuarters(second);
    copy.Refill();
    const std::vector<std::uint8_t> after = TexturePixels(texture, width, height);
    std::vector<std::uint8_t> frame(1000 * 1000 * 4);
    glReadPixels(0, 0, 1000, 1000, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    struct Row {
        int x, y;
    };
    // The samples cover each quarter, their shared borders, and the two columns past the frame.
    const Row rows[] = {{0, 0}, {499, 499}, {500, 0}, {999, 999}, {250, 750}, {1000, 10}, {1023, 999}};
    for (const Row& row : rows) {
        const std::size_t texel = (static_cast<std::size_t>(row.y) * width + row.x) * 4;
        const std::string name = "texel " + std::to_string(row.x) + ", " + std::to_string(row.y);
        for (int c = 0; c < 4; ++c) {
            const int expected = row.x < 1000 ? frame[(static_cast<std::size_t>(row.y) * 1000 + row.x) * 4 + c]
                                              : before[texel + c];
            EXPECT_EQ(after[texel + c], expected) << name << ", channel " << c;
        }
    }
    // Texel 750, 500 lies in the top-right quarter, whose second green is 0.8 * 255 = 204.
    EXPECT_EQ(after[(500 * width + 750) * 4 + 1], 204) << "the second frame's colour arrived";
    glDeleteTextures(1, &texture);
}

}  // namespace
