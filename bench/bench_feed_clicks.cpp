// Resident memory over 1,000 Feed clicks and 1,000 Touch clicks, each
// served by the view's own fish pass on one offscreen 1920 x 1080 display:
// a Feed click waits over as many passes as the sweeping bars take to catch
// it, picking a tank point on every one of them. Prints numbers; asserts
// nothing. The target: the Feed clicks end within 10 MB of the start.
#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <wx/init.h>

#include "../tests/unit/engine_test_gl.h"
#include "app/AquariumView.h"
#include "settings/Settings.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kClicks = 1000;
constexpr int kMaxPassesPerClick = 100;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void SetCamera() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);
    glEnable(GL_TEXTURE_2D);
}

// Click k at a pixel spread over the middle of the picture, where the tank is.
void PlaceClick(CAquariumView& view, int k) {
    view.m_nMouseX = kWidth / 4 + (k * 397) % (kWidth / 2);
    view.m_nMouseY = kHeight / 4 + (k * 211) % (kHeight / 2);
}

struct Run {
    long startKb, endKb;
    int served;
    long passes;
    double seconds;
};

// kClicks clicks with tool: each raises the view's flag for a waiting click
// and is run pass after pass until a pass has served it and cleared the flag.
// A Feed click waits until its food drops; a Touch click is served by the
// next pass, hit or miss.
Run Clicks(CAquariumView& view, int tool, bool CAquariumView::*waiting) {
    Run run{ResidentKb(), 0, 0, 0, 0};
    const auto start = std::chrono::steady_clock::now();
    view.m_nToolMode = tool;
    for (int k = 0; k < kClicks; ++k) {
        PlaceClick(view, k);
        view.*waiting = true;
        for (int p = 0; p < kMaxPassesPerClick && view.*waiting; ++p) {
            SetCamera();
            view.DrawFishPass();
            ++run.passes;
        }
        if (!(view.*waiting)) ++run.served;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.endKb = ResidentKb();
    return run;
}

void Report(const char* what, const Run& run) {
    std::printf("%s: %d of %d clicks served in %ld passes, %.2f s\n", what, run.served, kClicks, run.passes,
                run.seconds);
    std::printf("  resident memory %.1f MB before, %.1f MB after: %+.1f MB\n", run.startKb / 1024.0,
                run.endKb / 1024.0, (run.endKb - run.startKb) / 1024.0);
}

}  // namespace

int main() {
    wxInitializer wx;
    TestGlContext gl(kWidth, kHeight);
    if (!wx.IsOk() || !gl.Available()) {
        std::printf("no offscreen OpenGL context; nothing measured\n");
        return 0;
    }
    auto view = std::make_unique<CAquariumView>();
    LayOutPickBars(view->m_fPickColumns, view->m_fPickRows, view->m_fMinX, view->m_fMaxX, view->m_fMinY,
                   view->m_fMaxY);
    // A few fish of the first species, for the Touch clicks to find.
    int counts[kSpeciesCount] = {};
    counts[0] = 10;
    UpdateFishCounts(counts);

    // One pass first, so that what the driver sets up once is not counted.
    view->m_nToolMode = ID_FEED_FISH;
    SetCamera();
    view->DrawFishPass();
    Report("Feed clicks", Clicks(*view, ID_FEED_FISH, &CAquariumView::m_bFeedClick));
    Report("Touch clicks", Clicks(*view, ID_TOUCH_FISH, &CAquariumView::m_bButtonDown));
    view->ReleaseFishEngine();
    return 0;
}
