#include <algorithm>
#include <functional>

#include "app/AquariumView.h"
#include "app/FrameMath.h"
#include "app/QuadOnScreen.h"
#include "scenery/Unmodulated.h"
#include "settings/Settings.h"
#include "ui/CustomBackgroundDlg.h"
#include "ui/ModelessDialogs.h"
#include "ui/SettingsDlg.h"

namespace {

GLuint ValidTexture(const GLuint (&textures)[10], int index) {
    return (index >= 0 && index < 10) ? textures[index] : 0;
}

// Below this many texels per pixel step the picture is magnified everywhere,
// with room to spare for the rasteriser's own estimate of the scale.
constexpr double kSurelyMagnified = 0.9;

bool Mipmapped(GLint filter) { return filter != GL_LINEAR && filter != GL_NEAREST; }

// Draws the bound picture on the quad and tells whether it covered the whole
// viewport. Where every pixel magnifies the picture, OpenGL samples it with
// the magnification filter alone, whatever the minification filter says; so
// such a draw takes the magnification filter for both, which spares the
// software rasteriser a level of detail per pixel and leaves every pixel the
// same. The picture keeps its own filters for every other draw.
bool DrawPicture(TexturedQuad quad, const std::function<void()>& draw) {
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &quad.texWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &quad.texHeight);
    const QuadOnScreen onScreen = MeasureQuad(quad, CurrentScreenTransform());
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    const bool magnified = quad.texWidth > 0 && quad.texHeight > 0 && onScreen.inFront &&
                           onScreen.maxTexelsPerPixel <= kSurelyMagnified && Mipmapped(minFilter);
    if (magnified) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, magFilter);
    DrawUnmodulated(draw);
    if (magnified) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    return onScreen.coversViewport;
}

// A cross-fade quad at alpha 0 keeps every colour under it as it was, but
// it still writes its depth. Being a little nearer than the picture, it
// reaches a few pixels past the picture's edges, where it hides the far ray
// quad; over the picture itself nothing drawn later lies between the two
// depths. So while the picture covers the view the quad is left out, and
// otherwise only its depth is drawn, which costs far less than blending it.
void DrawFadedOut(bool pictureCoversView, const std::function<void()>& draw) {
    if (pictureCoversView) return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

CAquariumView::BackgroundChoice CAquariumView::ChooseBackground() const {
    // An index outside the ten pictures draws nothing rather than reading past them.
    BackgroundChoice choice;
    if (g_bOwnImage && m_pCustomBackgroundDlg) {
        const CustomBackgroundModel& show = m_pCustomBackgroundDlg->SlideShow();
        choice.current = GLuint(std::max(0, show.m_nCurTexture));
        if (show.m_nPrevTexture != show.m_nCurTexture) choice.previous = GLuint(std::max(0, show.m_nPrevTexture));
        choice.fade = show.m_fFade;
    } else if (m_pSettingsDlg) {
        choice.current = ValidTexture(m_texBackground, m_pSettingsDlg->m_nCurImage);
        if (m_pSettingsDlg->m_nPrevImage != m_pSettingsDlg->m_nCurImage)
            choice.previous = ValidTexture(m_texBackground, m_pSettingsDlg->m_nPrevImage);
        choice.fade = m_pSettingsDlg->m_fFade;
    }
    return choice;
}

TexturedQuad CAquariumView::BackgroundQuad() const {
    const float bottom = m_fMinY - 20, top = m_fMaxY + 20, z = m_fMinZ - 50;
    return {{{m_fMinX, bottom, z}, {m_fMaxX, bottom, z}, {m_fMaxX, top, z}, {m_fMinX, top, z}}, 0, 0};
}

void CAquariumView::ApplyBackgroundStretch() const { glScalef(StretchFactor(g_nStretchWidth), StretchFactor(g_nStretchHeight), 1.0f); }

bool CAquariumView::BackgroundWillCoverView() {
    if (!ChooseBackground().current) return false;
    glPushMatrix();
    ApplyBackgroundStretch();
    const QuadOnScreen onScreen = MeasureQuad(BackgroundQuad(), CurrentScreenTransform());
    glPopMatrix();
    return onScreen.inFront && onScreen.coversViewport && onScreen.withinDepthRange;
}

void CAquariumView::DrawStretchedBackground(const BackgroundChoice& choice) {
    glPushMatrix();
    ApplyBackgroundStretch();
    DrawBackground(choice);
    glPopMatrix();
}

void CAquariumView::DrawBackground(const BackgroundChoice& choice) {
    const TexturedQuad picture = BackgroundQuad();
    const float bottom = picture.corners[0][1], top = picture.corners[2][1], z = picture.corners[0][2];
    auto quad = [&](float depth) {
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0); glVertex3f(m_fMinX, bottom, depth);
        glTexCoord2f(1, 0); glVertex3f(m_fMaxX, bottom, depth);
        glTexCoord2f(1, 1); glVertex3f(m_fMaxX, top, depth);
        glTexCoord2f(0, 1); glVertex3f(m_fMinX, top, depth);
        glEnd();
    };
    const auto [current, previous, fade] = choice;
    glPushMatrix();
    ApplyLightColor();
    m_bBackgroundCoversView = false;
    if (current) {
        glBindTexture(GL_TEXTURE_2D, current);
        m_bBackgroundCoversView = DrawPicture(picture, [&] { quad(z); });
    }
    glPopMatrix();

    // The food drops once more, under the background's stretch: a second
    // sink step per frame, and a second count of the automatic feeding.
    DrawFoodDrops();

    // Cross-fade: the previous picture laid over the current one, fading out.
    if (previous) {
        const float alpha = std::clamp(fade, 0.0f, 1.0f);
        glPushMatrix();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(m_fLightColor[0], m_fLightColor[1], m_fLightColor[2], alpha);
        glBindTexture(GL_TEXTURE_2D, previous);
        if (alpha > 0) quad(z + 0.18f);
        else DrawFadedOut(m_bBackgroundCoversView, [&] { quad(z + 0.18f); });
        glPopMatrix();
    }
}
