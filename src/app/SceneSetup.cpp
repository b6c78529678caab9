#include <algorithm>

#include "app/AquariumView.h"
#include "app/Settings.h"
#include "ui/ModelessDialogs.h"

// TODO: decoration placement, pick bars, bubble warm-up and populations
// arrive with the fish engine.
void CAquariumView::SetupScene() {}

void CAquariumView::BuildDecorLists() {}

// TODO: the fish pass arrives with the fish engine.
void CAquariumView::DrawFishPass() {}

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
