#include <GL/glu.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/AquariumView.h"
#include "app/DisplayCanvas.h"
#include "app/FrameCapture.h"
#include "app/FrameGlobals.h"
#include "app/FrameMath.h"
#include "scenery/Unmodulated.h"
#include "settings/Settings.h"
#include "ui/CustomBackgroundDlg.h"
#include "feeding/FeedingStatus.h"
#include "platform/Audio.h"
#include "platform/GLCurrent.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

float g_fEyeX = 0, g_fEyeY = 0, g_fEyeZ = 0;
bool g_bEyeXRising = true;
float g_fEyeXStep = 0.03f;
bool g_bCameraZRising = false;
float g_fCameraZStep = 0.03f;
int g_nHelpFrames = 0;

namespace {

constexpr int kTickMs = 50;
constexpr int kPictureShareMs = 8;
constexpr int kTickMarginMs = 5;

const char* const kHelpLines[] = {
    "[F1]: Help",
    "[F2]: Feed  cursor",
    "[F3]: Touch  cursor",
    "[F4]: Ripple  cursor",
    "[F5]: Zoom in  cursor",
    "[F6]: Zoom out  cursor",
    "[F7]: Hide  cursor",
    "[Right Click]: Toolbar popup",
    "[ESC]: Exit",
    "Vantrel V1.3.1",
    "Relax and watch the fish",
};

float NewStep() { return static_cast<float>(plat::rand() % 6) * 0.03f; }

}  // namespace

void CAquariumView::ScheduleNextTick() {
    // Ticks keep a 50 ms rhythm; ticks that a slow frame overran are dropped
    // instead of queued, and the period never grows by the frame's own time.
    const long long now = wxGetLocalTimeMillis().GetValue();
    m_nextTickMs = NextTickDue(m_nextTickMs, now, kTickMs);
    m_timer.StartOnce(static_cast<int>(m_nextTickMs - now));
}

void CAquariumView::OnTimer() {
    if ((m_nToolMode == ID_CAMERA_PUSH || m_nToolMode == ID_CAMERA_PULL) && m_bButtonDown)
        StepCameraZoom();
    if (m_nTickCount == 0) {
        if (m_pCustomBackgroundDlg) m_pCustomBackgroundDlg->ShowFirstPicture();
        StartTestRipples();
    }
    for (int i = 0; i < m_nDisplayCount; ++i) RenderDisplay(&m_displays[i], i);
    if (g_bCustomMusicOn) {
        g_bBuiltinMusicStopped = 1;
        plat::StopLoopingWave();
    }
    if (!g_bCustomMusicOn && g_bBuiltinMusicStopped) {
        PlayBuiltinMusic();
        g_bBuiltinMusicStopped = 0;
    }
    m_nToolMode = m_toolbarDlg.m_nSelectedTool;
    MakePictures();
    ++m_nTickCount;
    WriteTestStatus();
    ScheduleNextTick();
}

// The user's pictures being made go on after the frames, in what they left of
// the tick and at most a share of it, so that making them never makes the
// next tick late.
void CAquariumView::MakePictures() {
    if (!m_pCustomBackgroundDlg) return;
    const long long now = wxGetLocalTimeMillis().GetValue();
    const long long ms = PictureTimeMs(now, NextTickDue(m_nextTickMs, now, kTickMs), kPictureShareMs, kTickMarginMs);
    m_pCustomBackgroundDlg->MakePictures(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
}

void CAquariumView::RenderDisplay(MonitorRecord* record, int index) {
    if (!record->hDC || !record->hRC || !record->hDC->SetCurrent(*record->hRC)) return;

    // Every display takes the primary screen's aspect.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const FrustumExtents f = PrimaryFrustum(m_nScreenWidth, m_nScreenHeight);
    glFrustum(f.left, f.right, f.bottom, f.top, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    SwayCamera();
    m_fCameraZ = -1.0f;
    gluLookAt(g_fEyeX, g_fEyeY, g_fEyeZ + m_fCameraZ, 0, 0, -500, 0, 1, 0);

    // Where the background picture will be drawn over the whole display,
    // every pixel's colour is written before anything blends with it: the
    // fish and the help text go down opaque, the picture fills the rest.
    // Clearing the colour first would only cost the software rasteriser a
    // full-screen pass.
    glClear(BackgroundWillCoverView() ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Exponential fog of density 0 leaves every colour as it was, but the
    // software rasteriser would still work the factor out for every pixel.
    const float fogDensity = FogDensity(g_nFogDensity);
    if (fogDensity > 0) glEnable(GL_FOG);
    else glDisable(GL_FOG);
    glFogf(GL_FOG_DENSITY, fogDensity);

    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    DrawHelpOverlay(record);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();

    glEnable(GL_TEXTURE_2D);
    DrawFishPass();

    DrawStretchedBackground(ChooseBackground());

    DrawLightEffects();

    if (m_nToolMode == ID_RIPPLE) {
        glDisable(GL_BLEND);
        DrawRippleEffect();
    }
    CaptureFrameForTest(m_nTickCount, index);
    record->hDC->SwapBuffers();
    if (plat::DebugEnabled()) ReportGLErrors(index);
    plat::ReleaseCurrentContext();
}

void CAquariumView::DrawLightEffects() {
    glPushMatrix();
    glColor4f(1, 1, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glPushMatrix();
    glTranslatef(m_fBubblePos[0][0] + 2, m_fBubblePos[0][1] - 45, m_fBubblePos[0][2]);
    m_bubbles[0].SetRayHidden(m_bBackgroundCoversView);
    DrawUnmodulated([&] {
        m_bubbles[0].Render(std::clamp(g_nBubbleCount, 0, 1000), g_bShowLight != 0, g_nLightIntensity);
    });
    glPopMatrix();
    DrawUnmodulated([&] { m_seaFloor.DrawFrame(0, g_bShowLight, g_bShowTerra, g_nBackground, 1); });
    glDisable(GL_BLEND);
    glPopMatrix();
}

void CAquariumView::ReportGLErrors(int index) {
    // A GL error found frames later is hard to place: say which display's
    // frame raised it.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        char line[96];
        std::snprintf(line, sizeof line, "GL error 0x%04x in the frame of display %d",
                      static_cast<unsigned>(error), index + 1);
        plat::DebugOutput(line);
    }
}

void CAquariumView::SwayCamera() { SwayCameraStep(&m_fCameraZ); }

void SwayCameraStep(float* cameraZ) {
    float& m_fCameraZ = *cameraZ;
    g_fEyeX += g_bEyeXRising ? g_fEyeXStep : -g_fEyeXStep;
    if (g_fEyeX < -15) {
        g_bEyeXRising = true;
        g_fEyeXStep = NewStep();
    }
    if (g_fEyeX > 15) {
        g_bEyeXRising = false;
        g_fEyeXStep = NewStep();
    }
    m_fCameraZ += g_bCameraZRising ? g_fCameraZStep : -g_fCameraZStep;
    if (m_fCameraZ > 0) {
        g_bCameraZRising = false;
        g_fCameraZStep = NewStep();
    }
    if (m_fCameraZ < -20) {
        g_bCameraZRising = true;
        g_fCameraZStep = NewStep();
    }
}

void CAquariumView::StepCameraZoom() {
    if (m_nToolMode == ID_CAMERA_PUSH && m_fCameraZ > -20) m_fCameraZ -= 0.1f;
    if (m_nToolMode == ID_CAMERA_PULL && m_fCameraZ < 0) m_fCameraZ += 0.1f;
}

void CAquariumView::DrawHelpOverlay(MonitorRecord* record) {
    if (m_bShowHelp) ++g_nHelpFrames;
    if (g_nHelpFrames > 100) {
        m_bShowHelp = false;
        g_nHelpFrames = 0;
    }
    if (!m_bShowHelp || !m_bFontReady) return;

    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, record->nWidth, 0, record->nHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 1, 1);
    const int cx = record->nWidth / 2, cy = record->nHeight / 2;
    for (int k = 0; k < 11; ++k) {
        glRasterPos2i(cx - 80, cy + 200 - 20 * k);
        for (const char* c = kHelpLines[k]; *c; ++c)
            glCallList(m_nFontBase + static_cast<GLuint>(static_cast<signed char>(*c)));
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void CAquariumView::WriteTestStatus() const {
    static const char* path = std::getenv("VANTREL_TEST_STATUS");
    if (!path || !*path) return;
    std::ofstream out(std::string(path) + ".tmp", std::ios::trunc);
    out << "ticks=" << m_nTickCount << "\ntool=" << m_nToolMode
        << "\npending=" << m_toolbarDlg.m_nSelectedTool << "\ncursor=" << m_nCursorId
        << "\nhelp=" << m_bShowHelp << "\nhelpframes=" << g_nHelpFrames
        << "\ndisplays=" << m_nDisplayCount << "\nfont=" << m_bFontReady
        << "\nmusicstopped=" << g_bBuiltinMusicStopped << "\n";
    if (m_pCustomBackgroundDlg)
        out << "ownpictures=" << m_pCustomBackgroundDlg->SlideShow().Rows().size()
            << "\npicturesmaking=" << m_pCustomBackgroundDlg->PicturesPending() << '\n';
    out << "eye=" << g_fEyeX << ' ' << g_fEyeY << ' ' << g_fEyeZ + m_fCameraZ << '\n';
    WriteFeedingStatus(out, m_arrFish, 150, m_food, 10);
    out.close();
    std::rename((std::string(path) + ".tmp").c_str(), path);
}
