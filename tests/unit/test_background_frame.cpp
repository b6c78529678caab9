// The background picture as the frame draws it, in an offscreen context:
// where the stretch settings put the picture's quad, which way up and round
// the picture lands on it, and how the previous picture fades over it; and
// the light effects laid over the frame.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <GL/glu.h>
#include <wx/init.h>

#include "app/AquariumView.h"
#include "app/FrameMath.h"
#include "scenery_test_gl.h"
#include "settings/Settings.h"
#include "settings_dialog_test.h"

namespace {

// The settings that make the light colour plain white, so the picture's own
// colours reach the screen.
void WhiteLight() {
    g_bFrontFixed = 1;
    g_crFrontColor = 0xFFFFFF;
    g_bFrontAutoGradient = 0;
}

std::unique_ptr<CAquariumView> NewView() {
    static wxInitializer wx;  // the view's timer wants the library set up; nothing is shown
    auto view = std::make_unique<CAquariumView>();
    view->m_nAutoFeedTick = 1;  // no food falls into the picture for hundreds of frames
    return view;
}

// A 2 x 2 texture, its first row at t = 0, sampled without blending texels.
GLuint SmallTexture(const std::uint8_t (&rgba)[16]) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

// Bottom left orange, bottom right green, top left blue, top right yellow.
constexpr std::uint8_t kQuarters[16] = {255, 128, 0, 255, 30, 200, 60, 255, 20, 60, 230, 255, 250, 230, 40, 255};
constexpr std::uint8_t kMagenta[16] = {200, 0, 200, 255, 200, 0, 200, 255, 200, 0, 200, 255, 200, 0, 200, 255};

struct Extent {
    float left, right, bottom, top;
};

// The drawn quad's extent in model units: the recorder's projection puts
// one unit at half a pixel of its 1000-pixel viewport, 0 at the middle.
Extent DrawnExtent(const std::function<void()>& draw) {
    const Feedback feedback = RecordFeedback(draw);
    Extent e{1e9f, -1e9f, 1e9f, -1e9f};
    for (const FeedbackTriangle& t : feedback.triangles)
        for (const auto& v : t.v) {
            const float x = (v[0] - SceneryGl::kSize / 2.0f) * 2, y = (v[1] - SceneryGl::kSize / 2.0f) * 2;
            e = {std::min(e.left, x), std::max(e.right, x), std::min(e.bottom, y), std::max(e.top, y)};
        }
    return e;
}

}  // namespace

// The picture's quad spans x -85..85 and y -42..50 unstretched; each
// setting, in tenths, scales its own axis alone, whichever way it was set.
TEST(BackgroundFrame, EachStretchSettingScalesItsOwnAxis) {
    SceneryGl gl;
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    enum Source { Globals, SettingsFile, DialogFromFile, DialogSlider };
    const struct {
        const char* what;
        Source source;
        int width, height;  // the settings, or for the sliders their positions
        float sx, sy;       // the stretch they must give
    } rows[] = {
        {"unstretched", Globals, 10, 10, 1, 1},
        {"wider", Globals, 20, 10, 2, 1},
        {"taller", Globals, 10, 30, 1, 3},
        {"narrower and a little taller", Globals, 5, 15, 0.5f, 1.5f},
        {"the largest width", Globals, 100, 10, 10, 1},
        {"out of range: drawn unscaled", Globals, 101, -5, 1, 1},
        {"file: wider", SettingsFile, 20, 10, 2, 1},
        {"file: taller", SettingsFile, 10, 40, 1, 4},
        {"dialog reading the file: wider", DialogFromFile, 30, 10, 3, 1},
        {"dialog reading the file: taller", DialogFromFile, 10, 15, 1, 1.5f},
        {"width slider", DialogSlider, 40, 10, 4, 1},
        {"height slider", DialogSlider, 10, 20, 1, 2},
    };
    for (const auto& row : rows) {
        SettingsDialog dialog;  // a private folder; the globals are put back afterwards
        const std::string keys =
            "WIDENUM=" + std::to_string(row.width) + "\nHEIGHTNUM=" + std::to_string(row.height) + "\n";
        switch (row.source) {
            case Globals:
                g_nStretchWidth = row.width;
                g_nStretchHeight = row.height;
                break;
            case SettingsFile:
                dialog.WriteSection(keys);
                LoadSettings(SettingsDialog::Path());
                break;
            case DialogFromFile:
                dialog.WriteSection(keys);
                dialog.Created();
                dialog.Ticks(1);
                break;
            case DialogSlider:
                dialog.Created();
                if (row.width != 10) dialog.model.OnHScroll(CSettingsModel::kWide, row.width);
                if (row.height != 10) dialog.model.OnHScroll(CSettingsModel::kHeight, row.height);
                dialog.Ticks(1);
                break;
        }
        WhiteLight();
        auto view = NewView();
        CAquariumView::BackgroundChoice choice;
        choice.current = SmallTexture(kQuarters);
        const Extent e = DrawnExtent([&] { view->DrawStretchedBackground(choice); });
        EXPECT_NEAR(e.left, -85 * row.sx, 0.05f) << row.what;
        EXPECT_NEAR(e.right, 85 * row.sx, 0.05f) << row.what;
        EXPECT_NEAR(e.bottom, -42 * row.sy, 0.05f) << row.what;
        EXPECT_NEAR(e.top, 50 * row.sy, 0.05f) << row.what;
        glDeleteTextures(1, &choice.current);
    }
}

// On the screen the picture stands upright, its left side at the left;
// while a picture fades out it lies over the new one with the fade as its
// opacity, limited to 0..1.
TEST(BackgroundFrame, PictureUprightAndCrossFadedByItsFade) {
    constexpr int kSide = 200;
    TestGlContext gl(kSide, kSide, TestGlContext::Colour::Exact);
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    GlobalSettingsGuard globals;
    WhiteLight();
    g_nStretchWidth = g_nStretchHeight = 10;
    glViewport(0, 0, kSide, kSide);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, -1000, 1000);  // one model unit a pixel, 0 in the middle
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    const GLuint current = SmallTexture(kQuarters), previous = SmallTexture(kMagenta);
    // The middles of the picture's quarters (x -85..85, y -42..50), in
    // pixels, and the quarter of kQuarters each must show.
    const struct {
        int x, y, quarter;
    } points[] = {{57, 81, 0}, {142, 81, 1}, {57, 127, 2}, {142, 127, 3}};
    const struct {
        const char* what;
        bool fading;
        float fade, opacity;
    } rows[] = {
        {"no cross-fade", false, 0.5f, 0},
        {"fade begun", true, 1, 1},
        {"a quarter through", true, 0.75f, 0.75f},
        {"fade below 0", true, -0.04f, 0},
        {"fade above 1", true, 1.3f, 1},
    };
    for (const auto& row : rows) {
        auto view = NewView();
        glDisable(GL_BLEND);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view->DrawStretchedBackground({current, row.fading ? previous : 0, row.fade});
        for (const auto& p : points) {
            std::uint8_t got[4] = {};
            glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, got);
            for (int c = 0; c < 3; ++c) {
                const float want = kQuarters[4 * p.quarter + c] * (1 - row.opacity) + kMagenta[c] * row.opacity;
                EXPECT_NEAR(got[c], want, 2.5f) << row.what << ", quarter " << p.quarter << ", channel " << c;
            }
        }
    }
    const GLuint textures[] = {current, previous};
    glDeleteTextures(2, textures);
}

// Bubbles, light rays and light spots add light: over a grey frame no pixel
// may come out darker, and where they lie it comes out brighter.
TEST(FrameEffects, BubblesRaysAndSpotsOnlyAddLight) {
    constexpr int kWidth = 400, kHeight = 300;
    TestGlContext gl(kWidth, kHeight, TestGlContext::Colour::Exact);
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    SettingsDialog settings;  // a private folder for the textures' files; the globals are put back
    const int none[kSpeciesCount] = {};
    int saved[kSpeciesCount];
    std::copy(std::begin(g_nFishCount), std::end(g_nFishCount), saved);
    UpdateFishCounts(none);  // no fish in the way
    g_bShowLight = g_bShowTerra = 1;
    g_nBackground = 0;  // the light spots show on the first backgrounds
    g_nBubbleCount = 1000;
    g_nLightIntensity = 100;

    auto view = NewView();
    view->m_seaFloor.Init(170, 50, 1);
    view->SetupScene();
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const FrustumExtents f = PrimaryFrustum(kWidth, kHeight);
    glFrustum(f.left, f.right, f.bottom, f.top, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<std::uint8_t> before(static_cast<std::size_t>(kWidth) * kHeight * 4), after(before.size());
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, before.data());
    view->DrawLightEffects();
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, after.data());

    int darker = 0, brighter = 0;
    for (std::size_t i = 0; i < before.size(); i += 4) {
        bool down = false, up = false;
        for (int c = 0; c < 3; ++c) {
            down = down || after[i + c] < before[i + c];
            up = up || after[i + c] > before[i + c] + 8;
        }
        darker += down;
        brighter += up;
    }
    EXPECT_EQ(darker, 0) << "pixels darkened by the effects";
    EXPECT_GT(brighter, kWidth * kHeight / 50) << "pixels brightened by the effects";
    view->ReleaseFishEngine();
    UpdateFishCounts(saved);
}
