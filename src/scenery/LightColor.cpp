#include "app/AquariumView.h"
#include "app/Settings.h"

// TODO: the changing light-colour modes arrive with the scenery effects; the
// fixed colour is applied now.
void CAquariumView::ApplyLightColor() {
    const int c = g_crFrontColor;
    m_fLightColor[0] = float(c & 0xFF) / 255.0f;
    m_fLightColor[1] = float((c >> 8) & 0xFF) / 255.0f;
    m_fLightColor[2] = float((c >> 16) & 0xFF) / 255.0f;
    glColor3f(m_fLightColor[0], m_fLightColor[1], m_fLightColor[2]);
}

// TODO: the screen ripple arrives with the scenery effects.
void CAquariumView::DrawRippleEffect() {}
