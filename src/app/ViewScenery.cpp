#include <GL/gl.h>
#include <algorithm>

#include "app/AquariumView.h"
#include "scenery/RippleEffect.h"
#include "app/FrameGlobals.h"

// The view's share of the scenery: it keeps the light colour's state and
// the ripple, and hands them to the scenery's own functions.

void CAquariumView::ApplyLightColor() {
    const LightColor c = NextLightColor(m_lightColorState);
    if (c.setGl) glColor3fv(c.gl);
    if (c.publish) std::copy(c.published, c.published + 3, m_fLightColor);
}

void CAquariumView::DrawRippleEffect() {
    if (m_pRipple)
        DrawScreenRipple(*m_pRipple, m_screenCopy, m_nScreenWidth, g_fEyeX, g_fEyeZ + m_fCameraZ);
}
