#include <GL/glu.h>

#include "app/AquariumView.h"

// TODO: the built-in assets arrive with the asset generator; until then the
// scene starts without textures.
void CAquariumView::LoadTextures() {
    m_seaFloor.Init(int(m_fMaxX) - int(m_fMinX) - int(m_fMinZ), 0, 1);
    SetupScene();
    glGenTextures(1, &m_texScreen);
    m_pRipple = new CRippleEffect();
    m_pRipple->Init(m_nScreenWidth, m_nScreenHeight);
    glFogi(GL_FOG_MODE, GL_EXP);
    const GLfloat black[4] = {0, 0, 0, 1};
    glFogfv(GL_FOG_COLOR, black);
    glFogf(GL_FOG_DENSITY, 0.5f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, -10);
    glFogf(GL_FOG_END, 100);
}

void CAquariumView::PlayBuiltinMusic() {}
