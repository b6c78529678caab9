// Renders the Add/Delete Fish dialog's six page pictures: every species in
// its cell from the side, from its own model and skin where its class is
// built and painted from its skin where not, on the dialog's stripes.
//
//   fishpages OUT_DIR [PNG_DIR]   writes OUT_DIR/addfish_pages.rgb (the six
//                                 pages' pixels one after the other) and,
//                                 when asked, PNG_DIR/add-fish-pageN.png
//
// Drawn at three times the size and averaged down, so edges are smooth; the
// same bytes on every run.
#include <GL/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../tests/unit/engine_test_gl.h"
#include "../fishgallery/FishShots.h"
#include "../fishgallery/PngFile.h"
#include "PaintedSide.h"
#include "engine/Species.h"
#include "platform/AssetTable.h"
#include "platform/Random.h"
#include "resources/ResourceRoad.h"
#include "resources/Textures.h"
#include "ui/AddFishLayout.h"

namespace {

constexpr int kScale = 3;
constexpr int kWidth = kFishPageWidth * kScale;
constexpr int kHeight = kFishPageHeight * kScale;
// The fish keeps clear of the count printed in the cell's top-left corner.
constexpr int kInsetSide = 4, kInsetTop = 15, kInsetBottom = 3;

GLuint LoadAsset(int id, const std::string& name) {
    GLuint texture = 0;
    LoadBuiltinAsset(id, name, [&](const std::string& path) { LoadBmpTexture(path, texture); });
    return texture;
}

void PaintStripes() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, kFishPageWidth, kFishPageHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    for (int k = 0; k < kStripeCount; ++k) {
        const std::uint32_t c = kStripeColours[k];
        glColor3ub(static_cast<GLubyte>(c >> 16), static_cast<GLubyte>(c >> 8), static_cast<GLubyte>(c));
        // The last stripe runs on to the picture's right edge.
        const float right = k == kStripeCount - 1 ? kFishPageWidth : kStripeWidth * (k + 1);
        glRectf(static_cast<float>(kStripeWidth * k), 0.0f, right, static_cast<float>(kFishPageHeight));
    }
    glColor3f(1.0f, 1.0f, 1.0f);
}

void DrawSpecies(int species, const unsigned texCao[18]) {
    const CellRect cell = FishCellRect(species);
    const int x = (cell.left + kInsetSide) * kScale;
    const int y = (kFishPageHeight - cell.bottom + kInsetBottom) * kScale;
    const int width = (kCellWidth - 2 * kInsetSide) * kScale;
    const int height = (kCellHeight - kInsetTop - kInsetBottom) * kScale;
    const GLuint skin = LoadAsset(plat::kFishSkinBaseId + species, "fish" + std::to_string(species));
    const SpeciesEntry& entry = GetSpecies(species);
    if (const FishClassInfo* cls = FindFishClass(entry.model)) {
        CFishArray fish;
        fish.SetClass(cls);
        fish.SetSize(1);
        DrawFishSide(fish, SpeciesDrawArgs(species, texCao), skin, x, y, width, height);
    } else {
        PaintSideFromSkin(entry.model, skin, x, y, width, height);
    }
    glDeleteTextures(1, &skin);
}

// The framebuffer averaged over kScale x kScale blocks, rows from the top.
Shot ReadPage() {
    std::vector<std::uint8_t> big(static_cast<std::size_t>(kWidth) * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, big.data());
    Shot page{kFishPageWidth, kFishPageHeight,
              std::vector<std::uint8_t>(static_cast<std::size_t>(kFishPageWidth) * kFishPageHeight * 3)};
    for (int y = 0; y < kFishPageHeight; ++y)
        for (int x = 0; x < kFishPageWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kScale; ++dy)
                    for (int dx = 0; dx < kScale; ++dx) {
                        const int gy = (kFishPageHeight - 1 - y) * kScale + dy, gx = x * kScale + dx;
                        sum += big[(static_cast<std::size_t>(gy) * kWidth + gx) * 3 + c];
                    }
                page.rgb[(static_cast<std::size_t>(y) * kFishPageWidth + x) * 3 + c] =
                    static_cast<std::uint8_t>((sum + kScale * kScale / 2) / (kScale * kScale));
            }
    return page;
}

Shot RenderPage(int page, const unsigned texCao[18]) {
    PaintStripes();
    for (int s = page * kCellsPerPage; s < (page + 1) * kCellsPerPage; ++s) DrawSpecies(s, texCao);
    return ReadPage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: fishpages OUT_DIR [PNG_DIR]\n");
        return 2;
    }
    TestGlContext gl(kWidth, kHeight, TestGlContext::Colour::Exact);
    if (!gl.Available()) {
        std::fprintf(stderr, "fishpages: no offscreen OpenGL context\n");
        return 1;
    }
    unsigned texCao[plat::kPlantTextureCount];
    for (int n = 0; n < plat::kPlantTextureCount; ++n)
        texCao[n] = LoadAsset(plat::kPlantTextureBaseId + n, "cao" + std::to_string(n));
    // A model may draw random numbers as it is made.
    plat::srand(1);
    // Written under another name and renamed when whole, so a failed run
    // never leaves pages that look made.
    const std::string out = std::string(argv[1]) + "/addfish_pages.rgb", part = out + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "fishpages: cannot write %s\n", out.c_str());
        return 1;
    }
    bool ok = true;
    for (int page = 0; page < kFishPageCount && ok; ++page) {
        const Shot shot = RenderPage(page, texCao);
        ok = std::fwrite(shot.rgb.data(), 1, shot.rgb.size(), file) == shot.rgb.size();
        if (ok && argc == 3)
            ok = WritePng(std::string(argv[2]) + "/add-fish-page" + std::to_string(page) + ".png", shot);
    }
    ok = std::fclose(file) == 0 && ok && std::rename(part.c_str(), out.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "fishpages: cannot write the pages\n");
    return ok ? 0 : 1;
}
