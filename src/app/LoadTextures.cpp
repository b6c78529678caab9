#include <GL/gl.h>
#include <cstdio>
#include <string>

#include "app/AquariumView.h"
#include "resources/ResourceRoad.h"
#include "settings/Settings.h"
#include "resources/Textures.h"
#include "platform/AssetTable.h"
#include "platform/Audio.h"
#include "platform/MessageBox.h"
#include "platform/TempDir.h"

// Runs with the main context current (the caller makes it so), once per
// start: every texture of the view, then the sea floor, the scene, the
// screen copy, the ripple and the fog.
void CAquariumView::LoadTextures() {
    if (GetTempDirectory().empty()) {
        plat::ShowMessageBox("Error Find TempPath.", "ERROR");
        return;
    }
    for (int k = 0; k < plat::kBackgroundCount; ++k)
        LoadBuiltinAsset(plat::kBackgroundIds[k], "BackGround" + std::to_string(k),
                         [&](const std::string& path) { LoadMipmappedTexture(path, m_texBackground[k]); });
    for (int n = 0; n < plat::kFishSkinCount; ++n)
        LoadBuiltinAsset(plat::kFishSkinBaseId + n, "fish" + std::to_string(n),
                         [&](const std::string& path) { LoadBmpTexture(path, m_texFish[n]); });
    for (int n = 0; n < plat::kPlantTextureCount; ++n)
        LoadBuiltinAsset(plat::kPlantTextureBaseId + n, "cao" + std::to_string(n),
                         [&](const std::string& path) { LoadBmpTexture(path, m_texCao[n]); });
    LoadBmpTexture("3HakuMokuren._0.bmp", m_texHakuMokuren3);
    LoadBmpTexture("HakuMokuren._0.bmp", m_texHakuMokuren);

    m_seaFloor.Init(static_cast<int>(m_fMaxX) - static_cast<int>(m_fMinX), -static_cast<int>(m_fMinZ), 1);
    SetupScene();

    m_screenCopy.Init(CreateEmptyTexture(), m_nScreenWidth, m_nScreenHeight);
    m_pRipple = std::make_unique<CRippleEffect>();
    m_pRipple->Init(m_nScreenWidth, m_nScreenHeight);

    glFogi(GL_FOG_MODE, GL_EXP);
    const GLfloat black[4] = {0, 0, 0, 1};
    glFogfv(GL_FOG_COLOR, black);
    glFogf(GL_FOG_DENSITY, 0.5f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, -10);
    glFogf(GL_FOG_END, 100);

    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    m_strGLVersion = std::string("Opengl Version: ") + (version ? version : "");
}

// The music file is restored afresh each time the built-in music starts; the
// player keeps the sound in memory, so both files go at once.
void CAquariumView::PlayBuiltinMusic() {
    LoadBuiltinAsset(plat::kMusicId, "Music",
                     [](const std::string& path) { plat::PlayLoopingWave(path, g_nVolume); });
}
