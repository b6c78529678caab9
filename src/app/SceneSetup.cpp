#include <algorithm>

#include "app/AquariumView.h"
#include "settings/Settings.h"
#include "engine/FloorGrid.h"
#include "engine/PickBars.h"
#include "engine/Species.h"
#include "platform/Random.h"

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

void SetScale(CPlantBase& plant, float x, float y, float z) { Set(plant.m_fDrawScale, x, y, z); }

// The fixed scales of a row of ten plants, spread over its ranges and divided
// by `divisor`; the first plant may keep a scale of its own.
template <class Plant>
void SpreadScales(Plant (&plants)[10], const float low[3], const float high[3], float divisor) {
    for (int k = 0; k < 10; ++k)
        for (int a = 0; a < 3; ++a)
            plants[k].m_fDrawScale[a] =
                (low[a] + (high[a] - low[a]) * static_cast<float>((k * 7 + a * 3) % 10) / 9) / divisor;
}

// A prop's random rotation about one axis: the value, then a number whose
// oddness keeps it positive.
float SignedRotation(int modulus) {
    const float value = static_cast<float>(Rand(modulus));
    return plat::rand() % 2 ? value : -value;
}

}  // namespace

// Once at start with the main context current: the decoration's places (it
// draws random numbers before the fish do), the pick bars, the bubble
// emitter warmed up by 500 steps, the fish of every species from the
// settings, and the decoration lists.
void CAquariumView::SetupScene() {
    const int W = static_cast<int>(m_fMaxX - m_fMinX);

    m_swimBox.SetBox(0, m_fMinX, m_fMaxX, m_fMaxY, m_fMinY, m_fMinZ, m_fMaxZ);
    PlaceDecoration(W);

    LayOutPickBars(m_fPickColumns, m_fPickRows, m_fMinX, m_fMaxX, m_fMinY, m_fMaxY);

    const float* g = g_floorGrid[W / 2 - 5][10];
    Set(m_fBubblePos[0], g[0], m_fMinY - g[1] - 5, m_fMinZ + g[2]);
    m_bubbles[0].Init(1000);
    m_bubbles[0].SetDisabled(false);
    m_bubbles[0].WarmUp(g_nBubbleCount, 500);

    for (int s = 0; s < kSpeciesTableSize; ++s) SetSpeciesCount(s, g_nFishCount[s]);

    BuildDecorLists();
    m_hakuMokurenParts.Build(m_fMinX, m_fMaxX, m_fMaxY, m_fMinY, m_fMinZ, m_fMaxZ);
    m_hakuMokuren.Build();
    m_sceneMesh.Init();
}

// The decoration: a first pass on the floor grid with random scales, then
// fixed places and scales for the four rows of ten, then the props. All of
// it ends in display lists that no frame calls, but its random numbers come
// before the fish's.
void CAquariumView::PlaceDecoration(int W) {
    SetScale(m_plantsSyaga[0], 1.5f, 2.0f, 0.05f);
    PlaceOnGrid(m_fSyagaPos[0], W / 2 - 40, 15, 2.0f);
    for (int k = 1; k < 10; ++k) {
        const float sx = 0.4f + 0.05f * Rand(10);
        const float sy = 0.2f + 0.01f * Rand(10);
        SetScale(m_plantsSyaga[k], sx, sy, 0.05f);
        const int i = Rand(W / 3);
        PlaceOnGrid(m_fSyagaPos[k], i, 15 + Rand(30), sy);
    }
    SetScale(m_plantsKatakuri[0], 1.0f, 1.0f, 0.05f);
    {
        const int i = Rand(W);
        PlaceOnGrid(m_fKatakuriPos[0], i, 15 + Rand(30), 1.0f);
    }
    for (int k = 1; k < 10; ++k) {
        const float sy = 0.2f + 0.02f * Rand(10);
        SetScale(m_plantsKatakuri[k], 0.6f, sy, 0.0f);
        const int i = static_cast<int>(Rand(W / 3) + (W / 3) * 1.8);
        PlaceOnGrid(m_fKatakuriPos[k], i, 15 + Rand(30), sy);
    }
    SetScale(m_plantsTuwabuki[0], 3.0f, 7.0f, 0.05f);
    {
        const int i = Rand(W);
        PlaceOnGrid(m_fTuwabukiPos[0], i, 15 + Rand(30), 7.0f);
    }
    for (int k = 1; k < 10; ++k) {
        const float sx = 0.4f + 0.08f * Rand(10);
        const float sy = 0.6f + 0.08f * Rand(10);
        SetScale(m_plantsTuwabuki[k], sx, sy, 0.05f);
        const int i = W / 3 + Rand(W / 3);
        PlaceOnGrid(m_fTuwabukiPos[k], i, 15 + Rand(30), sy);
    }
    SetScale(m_plantKikuM, 0.8f, 1.5f, 0.05f);
    {
        const int i = Rand(W);
        PlaceOnGrid(m_fKikuMPos[0], i, 15 + Rand(30), 1.5f);
    }
    m_plantKikuM.InitTextures();
    SetScale(m_plantAjisai, 1.6f, 1.6f, 0.04f);
    PlaceOnGrid(m_fAjisaiPos[0], W / 2 - 17, 20, 1.6f);
    m_plantAjisai.InitModelDefault();
    SetScale(m_plantHasu, 1.2f, 1.8f, 0.03f);
    PlaceOnGrid(m_fHasuPos[0], W / 2 + 10, 15, 1.8f);
    m_plantHasu.Init();
    for (CPlantBase* plant : {static_cast<CPlantBase*>(&m_plantCattleya), static_cast<CPlantBase*>(&m_plantCalla),
                              static_cast<CPlantBase*>(&m_plantHoteiAT)})
        SetScale(*plant, 4.0f, 4.0f, 4.0f);
    PlaceOnGrid(m_fCattleyaPos[0], W / 2 - 17, 20, 4.0f);
    PlaceOnGrid(m_fCallaPos[0], W / 2 - 17, 20, 4.0f);
    PlaceOnGrid(m_fHoteiATPos[0], W / 2 - 17, 20, 4.0f);
    for (CPlantBase* plant : {static_cast<CPlantBase*>(&m_plantCattleya), static_cast<CPlantBase*>(&m_plantCalla),
                              static_cast<CPlantBase*>(&m_plantHoteiAT)})
        plant->InitModelDefault();

    // Second pass: the rows of ten get their fixed places and scales.
    const float syagaLow[3] = {-80, -1.36f, -35}, syagaHigh[3] = {-40, 1.64f, -9};
    const float katakuriLow[3] = {31, -1.87f, -34}, katakuriHigh[3] = {70, 0.42f, -15};
    const float teteLow[3] = {-80, -1.36f, -31}, teteHigh[3] = {-37, 1.64f, -9};
    const float tuwabukiLow[3] = {-31, -1.17f, -34}, tuwabukiHigh[3] = {21, 5.4f, -7};
    SpreadRow(m_fSyagaPos, syagaLow, syagaHigh);
    SpreadRow(m_fKatakuriPos, katakuriLow, katakuriHigh);
    SpreadRow(m_fTeteTetePos, teteLow, teteHigh);
    SpreadRow(m_fTuwabukiPos, tuwabukiLow, tuwabukiHigh);
    const float syagaScaleLow[3] = {0.45f, 0.22f, 0.05f}, syagaScaleHigh[3] = {1.1f, 1.3f, 0.05f};
    const float katakuriScaleLow[3] = {0.6f, 0.2f, 0.0f}, katakuriScaleHigh[3] = {0.6f, 0.36f, 0.0f};
    const float teteScaleLow[3] = {4.6f, 3.0f, 0.05f}, teteScaleHigh[3] = {5.14f, 3.4f, 0.05f};
    const float tuwabukiScaleLow[3] = {0.4f, 0.6f, 0.05f}, tuwabukiScaleHigh[3] = {3.0f, 7.0f, 0.05f};
    SpreadScales(m_plantsSyaga, syagaScaleLow, syagaScaleHigh, 1.0f);
    SpreadScales(m_plantsKatakuri, katakuriScaleLow, katakuriScaleHigh, 1.0f);
    SetScale(m_plantsKatakuri[0], 1.0f, 1.0f, 0.05f);
    SpreadScales(m_plantsTeteTete, teteScaleLow, teteScaleHigh, 6.0f);
    SpreadScales(m_plantsTuwabuki, tuwabukiScaleLow, tuwabukiScaleHigh, 2.0f);
    for (int k = 0; k < 10; ++k) {
        m_plantsSyaga[k].InitModelDefault();
        m_plantsKatakuri[k].InitModelDefault();
        m_plantsTeteTete[k].InitModelDefault();
        m_plantsTuwabuki[k].InitModelDefault();
    }

    // The props: each row draws its scale and rotation, then initialises.
    {
        const float sx = 15.5f + Rand(5), sy = 15.4f + Rand(5), sz = 15.05f + Rand(5);
        const float rx = SignedRotation(10), ry = SignedRotation(10), rz = SignedRotation(5);
        m_prop01.Init(sx, sy, sz, rx, ry, rz);
        Set(m_fDecorPos[0], 37, 8, -25);
    }
    {
        const float sx = 10.5f + Rand(5), sy = 10.4f + Rand(5), sz = 10.05f + Rand(5);
        m_prop02.Init(sx, sy, sz, 0, 0, 0);
        Set(m_fDecorPos[1], -55, 5, -40);
    }
    {
        const float rx = static_cast<float>(Rand(45)), ry = static_cast<float>(Rand(45)),
                    rz = static_cast<float>(Rand(45));
        m_prop03.Init(10.5f, 10.4f, 10.05f, rx, ry, rz);
        Set(m_fDecorPos[2], 8, 3, -32);
    }
    m_prop04.Init(20.5f, 10.4f, 20.05f, 0, 0, 0);
    Set(m_fDecorPos[3], 22, 0, -20);
    {
        const float sx = 50.5f + Rand(10), sy = 50.4f + Rand(5), sz = 50.05f + Rand(10);
        const float rx = static_cast<float>(Rand(45)), ry = static_cast<float>(Rand(45)),
                    rz = static_cast<float>(Rand(45));
        m_prop05.Init(sx, sy, sz, rx, ry, rz);
        Set(m_fDecorPos[4], -60, 2, -20);
    }
    m_prop06.Init(20.5f, 20.4f, 20.05f, 0, 0, 0);
    Set(m_fDecorPos[5], -25, 9, -50);
}

namespace {

// The twelve places of the tilted copies of the first TeteTete plant: six on
// either side of the tank's middle, low in the water.
constexpr float kTiltedCopies[12][3] = {
    {19.0f, -20.3f, -71.7f}, {20.1f, -19.4f, -70.4f}, {21.3f, -18.2f, -69.1f},
    {22.2f, -17.5f, -67.9f}, {23.1f, -16.4f, -66.6f}, {24.0f, -15.6f, -65.5f},
    {-34.0f, -20.1f, -71.2f}, {-33.2f, -19.0f, -70.0f}, {-32.5f, -18.3f, -68.8f},
    {-31.6f, -17.2f, -67.7f}, {-30.8f, -16.5f, -66.4f}, {-30.0f, -15.7f, -65.6f},
};

// Compiles one decoration list: each plant of 1..9 drawn at its place,
// shifted by (dx, dy) and the tank's floor and back.
template <class Plant>
GLuint CompileRow(Plant (&plants)[10], const float (*pos)[3], float dx, float floorY, float backZ) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    for (int k = 1; k < 10; ++k) {
        glPushMatrix();
        glTranslatef(pos[k][0] + dx, floorY + pos[k][1], backZ + pos[k][2]);
        plants[k].Draw();
        glPopMatrix();
    }
    glEndList();
    return list;
}

GLuint CompileEmpty() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    return list;
}

}  // namespace

// The decoration's display lists, compiled once; no frame calls them. The
// single plants' lists stay empty: their loops never run a pass.
void CAquariumView::BuildDecorLists() {
    m_nDecorLists[0] = CompileRow(m_plantsSyaga, m_fSyagaPos, 0, m_fMinY + 1, m_fMinZ);
    m_nDecorLists[1] = CompileRow(m_plantsKatakuri, m_fKatakuriPos, 10, m_fMinY, m_fMinZ);
    m_nDecorLists[2] = CompileRow(m_plantsTeteTete, m_fTeteTetePos, 10, m_fMinY - 1, m_fMinZ);

    m_nDecorLists[7] = glGenLists(1);
    glNewList(m_nDecorLists[7], GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, m_texCao[2]);
    for (const float* p : kTiltedCopies) {
        glPushMatrix();
        glTranslatef(p[0], p[1], p[2]);
        m_plantsTeteTete[0].DrawTilted();
        glPopMatrix();
    }
    glEndList();

    m_nDecorLists[3] = CompileRow(m_plantsTuwabuki, m_fTuwabukiPos, 10, m_fMinY + 1, m_fMinZ);
    for (int k = 4; k <= 6; ++k) m_nDecorLists[k] = CompileEmpty();
}
