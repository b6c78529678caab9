/*
 * Sets up the sea floor's textures, its grid and its compiled floor list, and draws the scrolling
 * light-spot quad. Init loads three textures, fills the shared floor grid and compiles DrawFloor
 * into a list. DrawFrame only draws the light spots, whose scroll and shimmer live in two globals
 * that are updated on every call.
 */
#include "scenery/SeaFloor.h"

#include <algorithm>

#include "resources/ResourceRoad.h"
#include "resources/Textures.h"
#include "engine/FloorGrid.h"
#include "platform/AssetTable.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

// Persists across frames, and each DrawLightSpots call lowers it by 0.003.
float g_fSpotScroll = 0.0f;
float g_fSpotJitter = 0.0f;

void CSeaFloor::Init(int rows, int cols, int height) {
    m_nRows = rows;
    m_nCols = cols;
    m_nHeight = height;
    LoadBuiltinAsset(plat::kWaterId, "Water", [this](const std::string& path) { LoadBmpTexture(path, m_texWater); });
    LoadBuiltinAsset(plat::kLightRayId, "GuangXian",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texLightRay); });
    LoadBuiltinAsset(plat::kLightSpotsId, "guangban0",
                     [this](const std::string& path) { LoadBmpTexture(path, m_texLightSpots); });
    // A failed fill is reported, but the floor list is still compiled from whatever the grid
    // holds.
    if (!FillFloorGrid(rows, cols, height)) plat::ShowMessageBox("MAP SIZE ERROR");
    BuildFloorList();
}

void CSeaFloor::BuildFloorList() {
    m_nFloorList = glGenLists(1);
    glNewList(m_nFloorList, GL_COMPILE);
    DrawFloor();
    glEndList();
}

void CSeaFloor::DrawFloor() {
    static const GLfloat kTints[4][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    // Any tint outside 0..3 takes the nearest end, so -1 draws green and 7 draws cyan.
    glColor3fv(kTints[std::clamp(m_nTint, 0, 3)]);
    glBindTexture(GL_TEXTURE_2D, m_texFloor);
    // Strips stay inside the grid whatever sizes Init was given.
    const int rows = std::min(m_nRows, kFloorGridSize), cols = std::min(m_nCols, kFloorGridSize);
    for (int i = 0; i + 1 < rows; ++i) {
        glBegin(GL_QUAD_STRIP);
        for (int j = 0; j + 1 < cols; ++j) {
            // The coordinates divide by the unclamped sizes, so with 10 columns j runs from 0 to 8
            // and t stops at 0.8, not 1.
            const float t = float(j) / float(m_nCols);
            glTexCoord2f(float(i) / float(m_nRows), t);
            glVertex3fv(g_floorGrid[i][j]);
            glTexCoord2f(float(i + 1) / float(m_nRows), t);
            glVertex3fv(g_floorGrid[i + 1][j]);
        }
        glEnd();
    }
    // Resets the colour so that later drawing is not tinted.
    glColor3f(1, 1, 1);
}

void CSeaFloor::DrawFrame(int, bool showLight, bool showTerra, int background, int) {
    if (background >= 0 && background <= 3 && showTerra && showLight) DrawLightSpots(background);
}

void CSeaFloor::DrawLightSpots(int) {
    const float top = -22.0f;
    // After 3334 calls it passes -10 and restarts at 0.
    g_fSpotScroll -= 0.003f;
    // -10 is a whole number of texture repeats, so the restart does not jump.
    if (g_fSpotScroll < -10.0f) g_fSpotScroll = 0.0f;
    // The shimmer is one of ten steps from 0 to 0.0018, chosen afresh on each call.
    g_fSpotJitter = static_cast<float>(plat::rand() % 10) * 0.0002f;
    const float j = g_fSpotJitter, s = g_fSpotScroll, z = -90.0f;
    glBindTexture(GL_TEXTURE_2D, m_texLightSpots);
    glBegin(GL_QUADS);
    glTexCoord2f(j, j - s); glVertex3f(-200, -100, z);
    glTexCoord2f(1 - j, -s - j); glVertex3f(70, -100, z);
    glTexCoord2f(1 + j, 1 - s + j); glVertex3f(70, top, z);
    glTexCoord2f(-j, 1 - s - j); glVertex3f(-100, top, z);
    glEnd();
}
