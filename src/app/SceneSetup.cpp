#include <algorithm>

#include "app/AquariumView.h"
#include "app/Settings.h"
#include "engine/FloorGrid.h"
#include "engine/PickBars.h"
#include "engine/Species.h"
#include "platform/Random.h"
#include "ui/ModelessDialogs.h"

namespace {

int Rand(int modulus) { return plat::rand() % modulus; }

// A plant stands on the floor grid at (i, j), sunk by how much shorter than
// 0.95 its vertical scale is.
void PlaceOnGrid(float pos[3], int i, int j, float scaleY) {
    const float* g = g_floorGrid[std::clamp(i, 0, kFloorGridSize - 1)][std::clamp(j, 0, kFloorGridSize - 1)];
    pos[0] = g[0];
    pos[1] = g[1] - (0.95f - scaleY) * 1.1f;
    pos[2] = g[2];
}

void Set(float pos[3], float x, float y, float z) {
    pos[0] = x;
    pos[1] = y;
    pos[2] = z;
}

// The fixed places of a row of ten plants, scattered over its ranges.
void SpreadRow(float (*pos)[3], const float low[3], const float high[3]) {
    for (int k = 0; k < 10; ++k)
        for (int a = 0; a < 3; ++a) pos[k][a] = low[a] + (high[a] - low[a]) * static_cast<float>((k * (3 + a)) % 10) / 9;
}

// A prop's random rotation: per axis a value, then a number whose oddness
// keeps it positive.
void DrawSignedRotations(int mx, int my, int mz) {
    for (int modulus : {mx, my, mz}) {
        static_cast<void>(Rand(modulus));
        static_cast<void>(plat::rand());
    }
}

}  // namespace

// Once at start with the main context current: the decoration's places (it
// draws random numbers before the fish do), the pick bars, the bubble
// emitter warmed up by 500 steps, the fish of every species from the
// settings, and the decoration lists.
void CAquariumView::SetupScene() {
    const int W = static_cast<int>(m_fMaxX - m_fMinX);

    // The decoration: a first pass on the floor grid (its scales are the
    // plant models' own and come with them), then fixed places for the four
    // rows of ten.
    PlaceOnGrid(m_fSyagaPos[0], W / 2 - 40, 15, 2.0f);
    for (int k = 1; k < 10; ++k) {
        static_cast<void>(Rand(10));
        const float scaleY = 0.2f + 0.01f * Rand(10);
        const int i = Rand(W / 3);
        PlaceOnGrid(m_fSyagaPos[k], i, 15 + Rand(30), scaleY);
    }
    {
        const int i = Rand(W);
        PlaceOnGrid(m_fKatakuriPos[0], i, 15 + Rand(30), 1.0f);
    }
    for (int k = 1; k < 10; ++k) {
        const float scaleY = 0.2f + 0.02f * Rand(10);
        const int i = static_cast<int>(Rand(W / 3) + (W / 3) * 1.8);
        PlaceOnGrid(m_fKatakuriPos[k], i, 15 + Rand(30), scaleY);
    }
    {
        const int i = Rand(W);
        PlaceOnGrid(m_fTuwabukiPos[0], i, 15 + Rand(30), 7.0f);
    }
    for (int k = 1; k < 10; ++k) {
        static_cast<void>(Rand(10));
        const float scaleY = 0.6f + 0.08f * Rand(10);
        const int i = W / 3 + Rand(W / 3);
        PlaceOnGrid(m_fTuwabukiPos[k], i, 15 + Rand(30), scaleY);
    }
    {
        const int i = Rand(W);
        PlaceOnGrid(m_fKikuMPos[0], i, 15 + Rand(30), 1.5f);
    }
    PlaceOnGrid(m_fAjisaiPos[0], W / 2 - 17, 20, 1.6f);
    PlaceOnGrid(m_fHasuPos[0], W / 2 + 10, 15, 1.8f);
    PlaceOnGrid(m_fCattleyaPos[0], W / 2 - 17, 20, 4.0f);
    PlaceOnGrid(m_fCallaPos[0], W / 2 - 17, 20, 4.0f);
    PlaceOnGrid(m_fHoteiATPos[0], W / 2 - 17, 20, 4.0f);

    const float syagaLow[3] = {-80, -1.36f, -35}, syagaHigh[3] = {-40, 1.64f, -9};
    const float katakuriLow[3] = {31, -1.87f, -34}, katakuriHigh[3] = {70, 0.42f, -15};
    const float teteLow[3] = {-80, -1.36f, -31}, teteHigh[3] = {-37, 1.64f, -9};
    const float tuwabukiLow[3] = {-31, -1.17f, -34}, tuwabukiHigh[3] = {21, 5.4f, -7};
    SpreadRow(m_fSyagaPos, syagaLow, syagaHigh);
    SpreadRow(m_fKatakuriPos, katakuriLow, katakuriHigh);
    SpreadRow(m_fTeteTetePos, teteLow, teteHigh);
    SpreadRow(m_fTuwabukiPos, tuwabukiLow, tuwabukiHigh);

    // The props: their scales and rotations draw numbers; the places are fixed.
    for (int modulus : {5, 5, 5}) static_cast<void>(Rand(modulus));
    DrawSignedRotations(10, 10, 5);
    Set(m_fDecorPos[0], 37, 8, -25);
    for (int modulus : {5, 5, 5}) static_cast<void>(Rand(modulus));
    Set(m_fDecorPos[1], -55, 5, -40);
    for (int modulus : {45, 45, 45}) static_cast<void>(Rand(modulus));
    Set(m_fDecorPos[2], 8, 3, -32);
    Set(m_fDecorPos[3], 22, 0, -20);
    for (int modulus : {10, 5, 10, 45, 45, 45}) static_cast<void>(Rand(modulus));
    Set(m_fDecorPos[4], -60, 2, -20);
    Set(m_fDecorPos[5], -25, 9, -50);

    LayOutPickBars(m_fPickColumns, m_fPickRows, m_fMinX, m_fMaxX, m_fMinY, m_fMaxY);

    const float* g = g_floorGrid[W / 2 - 5][10];
    Set(m_fBubblePos[0], g[0], m_fMinY - g[1] - 5, m_fMinZ + g[2]);
    m_bubbles[0].Init(1000);
    m_bubbles[0].SetDisabled(false);
    for (int step = 0; step < 500; ++step) m_bubbles[0].Render(g_nBubbleCount, false, g_nLightIntensity);

    for (int s = 0; s < kSpeciesTableSize; ++s) SetSpeciesCount(s, g_nFishCount[s]);

    BuildDecorLists();
}

// TODO: the decoration lists (plants 1 to 9 of each row of ten, the twelve
// tilted copies) are compiled with the scenery's plant models; no frame
// calls them.
void CAquariumView::BuildDecorLists() {}

namespace {

GLuint ValidTexture(const GLuint (&textures)[10], int index) {
    return (index >= 0 && index < 10) ? textures[index] : 0;
}

}  // namespace

void CAquariumView::DrawBackground() {
    const float bottom = m_fMinY - 20, top = m_fMaxY + 20, z = m_fMinZ - 50;
    auto quad = [&](float depth) {
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0); glVertex3f(m_fMinX, bottom, depth);
        glTexCoord2f(1, 0); glVertex3f(m_fMaxX, bottom, depth);
        glTexCoord2f(1, 1); glVertex3f(m_fMaxX, top, depth);
        glTexCoord2f(0, 1); glVertex3f(m_fMinX, top, depth);
        glEnd();
    };
    const bool own = g_bOwnImage && m_pCustomBackgroundDlg;
    // An index outside the ten pictures draws nothing rather than reading past them.
    GLuint current = 0, previous = 0;
    float fade = 0;
    if (own) {
        current = GLuint(std::max(0, m_pCustomBackgroundDlg->m_nCurTexture));
        if (m_pCustomBackgroundDlg->m_nPrevTexture != m_pCustomBackgroundDlg->m_nCurTexture)
            previous = GLuint(std::max(0, m_pCustomBackgroundDlg->m_nPrevTexture));
        fade = m_pCustomBackgroundDlg->m_fFade;
    } else if (m_pSettingsDlg) {
        current = ValidTexture(m_texBackground, m_pSettingsDlg->m_nCurImage);
        if (m_pSettingsDlg->m_nPrevImage != m_pSettingsDlg->m_nCurImage)
            previous = ValidTexture(m_texBackground, m_pSettingsDlg->m_nPrevImage);
        fade = m_pSettingsDlg->m_fFade;
    }
    glPushMatrix();
    ApplyLightColor();
    if (current) {
        glBindTexture(GL_TEXTURE_2D, current);
        quad(z);
    }
    glPopMatrix();

    // The food drops once more, under the background's stretch: a second
    // sink step per frame, and a second count of the automatic feeding.
    for (CFishFood& drop : m_food) {
        if (!drop.IsActive()) continue;
        glPushMatrix();
        drop.Draw();
        glPopMatrix();
    }
    AutoFeed();

    // Cross-fade: the previous picture laid over the current one, fading out.
    if (previous) {
        glPushMatrix();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(m_fLightColor[0], m_fLightColor[1], m_fLightColor[2], std::clamp(fade, 0.0f, 1.0f));
        glBindTexture(GL_TEXTURE_2D, previous);
        quad(z + 0.18f);
        glPopMatrix();
    }
}
