// The scenery's cost per display frame, drawn offscreen at 1920 x 1080 with
// software OpenGL as the frame loop draws it: the bubbles and the light-ray
// quad, the light spots, the light colour, the screen ripple with seven
// waves running, and the Mark tool's cone. Prints numbers; asserts nothing.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "../tests/unit/engine_test_gl.h"
#include "settings/Settings.h"
#include "engine/FloorGrid.h"
#include "platform/Random.h"
#include "scenery/BubbleEmitter.h"
#include "scenery/LightColor.h"
#include "scenery/RippleEffect.h"
#include "scenery/SeaFloor.h"
#include "scenery/WireCone.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 61;

void SetCamera() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double a = double(kWidth) / kHeight;
    glFrustum(-0.4 * a, 0.4 * a, -0.4, 0.4, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

// What every frame draws before the scenery: a cleared screen and the
// background picture's quad at z -100 (its depth hides the light-ray quad).
void DrawBase() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0.2f, 0.4f, 0.6f);
    glBegin(GL_QUADS);
    glVertex3f(-85, -42, -100);
    glVertex3f(85, -42, -100);
    glVertex3f(85, 50, -100);
    glVertex3f(-85, 50, -100);
    glEnd();
}

// The median time of `draw` alone: each frame draws the base and waits for
// it, then times the piece until the rasteriser has finished it. A busy
// machine's stalls fall outside the median; no figure is a difference.
double PieceMs(const std::function<void()>& draw) {
    std::vector<double> frames;
    for (int f = 0; f <= kFrames; ++f) {
        DrawBase();
        glFinish();
        const auto start = Clock::now();
        draw();
        glFinish();
        if (f > 0) frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(frames.begin(), frames.begin() + kFrames / 2, frames.end());
    return frames[kFrames / 2];
}

void Additive(const std::function<void()>& draw) {
    glColor4f(1, 1, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    draw();
    glDisable(GL_BLEND);
}

}  // namespace

int main() {
    TestGlContext gl(kWidth, kHeight);
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetCamera();
    plat::srand(1);

    CSeaFloor floor;
    floor.Init(170, 50, 1);
    CBubbleEmitter bubbles;
    bubbles.Init(1000);
    bubbles.SetDisabled(false);
    for (int step = 0; step < 500; ++step) bubbles.Render(1000, false, 0);
    const float* g = g_floorGrid[80][10];
    const float origin[3] = {g[0] + 2, -22 - g[1] - 5 - 45, -50 + g[2]};

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    CScreenCopy screen;
    screen.Init(texture, kWidth, kHeight);
    CRippleEffect ripple;
    ripple.Init(kWidth, kHeight);
    for (int k = 0; k < CRippleEffect::kSlots; ++k) ripple.AddRipple(250 * k + 100, 150 * k + 50);

    g_bFrontAutoGradient = 1;
    g_nGradientType = 2;
    LightColorState light;

    auto bubbleRender = [&](bool rayHidden) {
        return [&bubbles, &origin, rayHidden] {
            Additive([&] {
                glPushMatrix();
                glTranslatef(origin[0], origin[1], origin[2]);
                bubbles.SetRayHidden(rayHidden);
                bubbles.Render(1000, true, 0);
                glPopMatrix();
            });
        };
    };
    struct Piece {
        const char* name;
        std::function<void()> draw;
    };
    const Piece pieces[] = {
        {"bubbles (1000), ray hidden", bubbleRender(true)},
        {"bubbles (1000) and ray", bubbleRender(false)},
        {"light spots", [&] { Additive([&] { floor.DrawFrame(0, true, true, 0, 1); }); }},
        {"light colour", [&] { glColor3fv(NextLightColor(light).gl); }},
        {"ripple (7 waves)", [&] { DrawScreenRipple(ripple, screen, kWidth, 0, -1); }},
        {"wire cone",
         [] {
             glPushMatrix();
             glTranslatef(0, -2, -70);
             glColor3f(0, 0, 0);
             DrawWireCone(2.0, 1.0);
             glPopMatrix();
         }},
    };
    std::printf("scenery per display frame at %d x %d, median of %d (ms)\n", kWidth, kHeight, kFrames);
    for (const Piece& piece : pieces) std::printf("%-28s %8.3f\n", piece.name, PieceMs(piece.draw));
    return 0;
}
