// The ripple as the view draws it, on a picture whose every pixel tells
// where it was: at rest the grid shows each part of the frame where the
// camera's frustum puts it, and a click starts its wave under the pointer.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <wx/defs.h>
#include <wx/init.h>

#include "app/AquariumView.h"
#include "app/FrameGlobals.h"
#include "engine_test_gl.h"
#include "resources/Textures.h"

namespace {

// The shape of a 1680 x 1050 screen, halved; narrower than 1920, so the grid
// is stretched by (1.65, 0.97).
constexpr int kWidth = 840, kHeight = 525;
constexpr double kAspect = double(kWidth) / kHeight;
constexpr double kNearHalfWidth = 0.4 * kAspect, kNearHalfHeight = 0.4;  // at the near plane, 1 away
constexpr double kGridDistance = 2.4, kStretchX = 1.65, kStretchY = 0.97;

// Red counts the columns, green the rows from the bottom.
int RedOfColumn(double x) { return static_cast<int>(std::lround(255.0 * x / (kWidth - 1))); }
int GreenOfRow(double y) { return static_cast<int>(std::lround(255.0 * y / (kHeight - 1))); }

std::vector<std::uint8_t> PlacePicture() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(RedOfColumn(x));
            p[1] = static_cast<std::uint8_t>(GreenOfRow(y));
            p[2] = 128;
            p[3] = 255;
        }
    return rgba;
}

// Where a point of the grid plane (before the stretch) lands on the screen,
// in pixels from the left and from the bottom.
double ScreenX(double gridX) { return (gridX * kStretchX / (kNearHalfWidth * kGridDistance) + 1) * 0.5 * kWidth; }
double ScreenY(double gridY) { return (gridY * kStretchY / (kNearHalfHeight * kGridDistance) + 1) * 0.5 * kHeight; }

class RippleViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { static wxInitializer wx; }

    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        m_savedEye[0] = g_fEyeX;
        m_savedEye[1] = g_fEyeY;
        m_savedEye[2] = g_fEyeZ;
        g_fEyeX = g_fEyeY = g_fEyeZ = 0;
        glViewport(0, 0, kWidth, kHeight);
        m_view = std::make_unique<CAquariumView>();
        m_view->m_nScreenWidth = kWidth;
        m_view->m_nScreenHeight = kHeight;
        m_view->m_fCameraZ = -1.0f;
        m_picture = PlacePicture();
        DrawPicture();
        m_view->m_screenCopy.Init(CreateEmptyTexture(), kWidth, kHeight);
        m_view->m_pRipple = std::make_unique<CRippleEffect>();
        m_view->m_pRipple->Init(kWidth, kHeight);
    }
    void TearDown() override {
        if (!m_gl.Available()) return;
        g_fEyeX = m_savedEye[0];
        g_fEyeY = m_savedEye[1];
        g_fEyeZ = m_savedEye[2];
    }

    // Untextured: a texture on would tint every pixel drawn.
    void DrawPicture() {
        glDisable(GL_TEXTURE_2D);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRasterPos2f(-1, -1);
        glDrawPixels(kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_picture.data());
    }

    // One frame of the Ripple tool over the picture, with the camera at rest
    // at z = -1 looking down the axis; returns the finished frame.
    std::vector<std::uint8_t> Frame() {
        DrawPicture();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-kNearHalfWidth, kNearHalfWidth, -kNearHalfHeight, kNearHalfHeight, 1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);
        glEnable(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
        m_view->DrawRippleEffect();
        std::vector<std::uint8_t> frame(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
        return frame;
    }

    TestGlContext m_gl{kWidth, kHeight, TestGlContext::Colour::Exact};
    std::unique_ptr<CAquariumView> m_view;
    std::vector<std::uint8_t> m_picture;
    float m_savedEye[3] = {};
};

const std::uint8_t* Pixel(const std::vector<std::uint8_t>& frame, int x, int y) {
    return &frame[(static_cast<std::size_t>(y) * kWidth + x) * 4];
}

TEST_F(RippleViewTest, AtRestEachPlaceShowsThePictureFromTheSamePlace) {
    const std::vector<std::uint8_t> frame = Frame();
    // Screen pixels, from the left and the bottom.
    const int places[][2] = {{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1},
                             {420, 262}, {100, 400}, {700, 60}, {230, 130}};
    for (const auto& place : places) {
        // The grid's plane point under the pixel's centre, and its rest texture
        // coordinate: the plane spans -1..1 for 0..1 before the stretch.
        const double gx = ((place[0] + 0.5) / kWidth * 2 - 1) * kNearHalfWidth * kGridDistance / kStretchX;
        const double gy = ((place[1] + 0.5) / kHeight * 2 - 1) * kNearHalfHeight * kGridDistance / kStretchY;
        const double sourceX = (gx + 1) / 2 * kWidth - 0.5, sourceY = (gy + 1) / 2 * kHeight - 0.5;
        const std::uint8_t* p = Pixel(frame, place[0], place[1]);
        const std::string name = "pixel " + std::to_string(place[0]) + ", " + std::to_string(place[1]);
        EXPECT_NEAR(p[0], RedOfColumn(sourceX), 2) << name << " shows column " << sourceX;
        EXPECT_NEAR(p[1], GreenOfRow(sourceY), 2) << name << " shows row " << sourceY;
        EXPECT_EQ(p[2], 128) << name;
    }
}

TEST_F(RippleViewTest, AClickStartsItsWaveUnderThePointer) {
    const std::vector<std::uint8_t> rest = Frame();
    m_view->OnDisplayKeyDown(WXK_F4);
    ASSERT_EQ(m_view->m_nToolMode, ID_RIPPLE);
    struct Row {
        const char* name;
        int x, y;  // window pixel, y from the top
    };
    const Row rows[] = {{"near the top left", 150, 90}, {"near the bottom right", 700, 470}};
    for (const Row& row : rows) {
        m_view->m_pRipple->Init(kWidth, kHeight);
        m_view->OnDisplayLButtonDown(row.x, row.y);
        m_view->OnDisplayLButtonUp(row.x, row.y);
        constexpr int kFrames = 12;
        std::vector<std::uint8_t> frame;
        for (int f = 0; f < kFrames; ++f) frame = Frame();

        // The wave's centre vertex and, for the grid drawn last, how far its
        // front has run: the clock starts at 28 and gains 7 a frame, 800 to
        // the grid's width of 31 cells; pixels move within one cell beyond.
        const int cx = static_cast<int>(row.x * 32.0 / kWidth);
        const int cy = static_cast<int>((kHeight - row.y) * 32.0 / kHeight);
        const double centreX = ScreenX(2.0 * cx / 31 - 1), centreY = ScreenY(2.0 * cy / 31 - 1);
        const double cellX = ScreenX(2.0 / 31) - ScreenX(0), cellY = ScreenY(2.0 / 31) - ScreenY(0);
        const double reach = (28 + 7 * (kFrames - 1)) * 31.0 / 800 + 1;
        int moved = 0, astray = 0;
        // How far the moved pixels reach from the centre on each side, in
        // cells: left, right, down, up.
        double reached[4] = {0, 0, 0, 0};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t *now = Pixel(frame, x, y), *before = Pixel(rest, x, y);
                if (std::abs(now[0] - before[0]) <= 3 && std::abs(now[1] - before[1]) <= 3) continue;
                ++moved;
                const double dx = (x + 0.5 - centreX) / cellX, dy = (y + 0.5 - centreY) / cellY;
                if (std::hypot(dx, dy) > reach) ++astray;
                reached[0] = std::max(reached[0], -dx);
                reached[1] = std::max(reached[1], dx);
                reached[2] = std::max(reached[2], -dy);
                reached[3] = std::max(reached[3], dy);
            }
        EXPECT_GT(moved, 2000) << row.name;
        EXPECT_EQ(astray, 0) << row.name << ": pixels moved away from the wave centre at " << centreX << ", "
                             << kHeight - centreY << " from the top";
        // The wave runs out alike on every side of its centre, as far as the
        // screen lets it, so the moved pixels pin the centre down.
        const double room[4] = {centreX / cellX, (kWidth - centreX) / cellX, centreY / cellY,
                                (kHeight - centreY) / cellY};
        const char* const side[4] = {"left", "right", "below", "above"};
        for (int k = 0; k < 4; ++k)
            EXPECT_GT(reached[k], std::min(room[k], reach) - 1.5)
                << row.name << ": the wave reaches " << reached[k] << " cells " << side[k] << " of its centre, "
                << room[k] << " to the edge";
    }
}

}  // namespace
