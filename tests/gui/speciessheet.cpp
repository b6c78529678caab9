// Draws one fish of every species through the view's fish pass, each posed
// still in a tile of its own from the side, with the skins the view loads
// by the program's own road, and writes the sheet as a PPM picture: the
// species as the program's drawing makes them, for the reference frames.
//
//   speciessheet OUT.ppm   (needs a private folder in XDG_CACHE_HOME)
#include <GL/gl.h>

#include <cstdio>
#include <memory>
#include <wx/init.h>

#include "../../tools/fishgallery/FishShots.h"
#include "../unit/engine_test_gl.h"
#include "app/AquariumView.h"
#include "app/FrameCapture.h"
#include "engine/Species.h"
#include "settings/Settings.h"

namespace {

constexpr int kColumns = 10, kRows = 15;
constexpr int kTileWidth = 96, kTileHeight = 48;
constexpr int kWidth = kColumns * kTileWidth, kHeight = kRows * kTileHeight;
constexpr float kBackdrop[3] = {0.17f, 0.21f, 0.27f};

// Only this species has a fish; the pass fills its array.
void OnlySpecies(CAquariumView& view, int species) {
    int counts[kSpeciesCount] = {};
    counts[species] = 1;
    UpdateFishCounts(counts);
    view.m_nAutoFeedTick = 1;  // no food falls: the tiles show the fish alone
    // The filling pass draws nothing.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    view.DrawFishPass();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

// The species' tile, from the top left, row by row.
void DrawTile(CAquariumView& view, int species) {
    const int x = species % kColumns * kTileWidth;
    const int y = kHeight - (species / kColumns + 1) * kTileHeight;
    DrawFittedSide(
        [&] {
            PoseFish(view.m_arrFish[species][0]);
            glEnable(GL_TEXTURE_2D);
            glColor3f(1.0f, 1.0f, 1.0f);
            view.DrawFishPass();
        },
        x, y, kTileWidth, kTileHeight);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: speciessheet OUT.ppm\n");
        return 2;
    }
    TestGlContext gl(kWidth, kHeight, TestGlContext::Colour::Exact);
    if (!gl.Available()) {
        std::fprintf(stderr, "speciessheet: no offscreen OpenGL context\n");
        return 1;
    }
    wxInitializer wx;  // the view's timer wants the library set up
    const int none[kSpeciesCount] = {};
    UpdateFishCounts(none);
    auto view = std::make_unique<CAquariumView>();
    view->m_nScreenWidth = kWidth;
    view->m_nScreenHeight = kHeight;
    view->LoadTextures();

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(kBackdrop[0], kBackdrop[1], kBackdrop[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        if (!FindFishClass(GetSpecies(s).model)) continue;
        OnlySpecies(*view, s);
        DrawTile(*view, s);
    }
    view->ReleaseFishEngine();
    glViewport(0, 0, kWidth, kHeight);
    if (!SaveViewportPpm(argv[1])) {
        std::fprintf(stderr, "speciessheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
