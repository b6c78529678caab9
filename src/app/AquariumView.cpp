#include "app/AquariumView.h"

#include <GL/glu.h>
#include <cstdio>

#include "app/DisplayCanvas.h"
#include "app/FrameGlobals.h"
#include "platform/GLCurrent.h"
#include "models/FishClassList.h"
#include "platform/MessageBox.h"
#include "platform/Windowing.h"
#include "ui/CustomBackgroundDlg.h"
#include "ui/CustomMusicDlg.h"

wxGLContext* g_hMainRC = nullptr;

CAquariumView::CAquariumView() : m_timer(this) { g_hMainRC = nullptr; }

bool CAquariumView::Create(wxWindow* parent) {
    if (!wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxSize(0, 0))) return false;
    Hide();
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimer(); });

    InstallBuiltInFishClasses();
    InitSettings();
    EnumerateDisplays();
    for (int i = 0; i < m_nDisplayCount; ++i) {
        MonitorRecord& rec = m_displays[i];
        char title[64];
        std::snprintf(title, sizeof title, "Monitor %d (%s)", i + 1,
                      rec.bPrimary ? "Primary" : "Secondary");
        const int width = rec.rcMonitor.right - rec.rcMonitor.left;
        const int height = rec.rcMonitor.bottom - rec.rcMonitor.top;
        rec.hWnd = CreateDisplayWindow(title, rec.rcMonitor.left, rec.rcMonitor.top, width,
                                       height, parent, &rec);
        if (&rec == PrimaryDisplay()) plat::SetMessageBoxHome(rec.hWnd);
        if (rec.hWnd && !rec.hDC) plat::ShowMessageBox("Display window hDC not initialized!");
        if (g_hMainRC && !m_pSettingsDlg) CreateDialogs();
    }
    // Without any rendering context there is nothing to draw: the program
    // ends after the displays' own messages (see CMainFrame::Start).
    if (!g_hMainRC) return true;
    // A restored show of own pictures starts with its first picture, which
    // is being made while the start-up ends; the first frame waits for it.
    if (m_pCustomBackgroundDlg) m_pCustomBackgroundDlg->BeginFirstPicture();
    // The keys go to the primary display from the start, without a click.
    if (MonitorRecord* primary = KeyDisplay()) plat::TakeFocus(primary->hWnd, primary->hDC);
    m_nextTickMs = wxGetLocalTimeMillis().GetValue();
    ScheduleNextTick();
    CreateOverlayFont();
    return true;
}

void CAquariumView::OnDestroy() {
    // Every way out passes here; the lists changed with their dialogs open are kept.
    if (m_pCustomMusicDlg) m_pCustomMusicDlg->SaveSettings();
    if (m_pCustomBackgroundDlg) m_pCustomBackgroundDlg->SaveAtExit();
    plat::ReleaseCurrentContext();
    m_timer.Stop();
    // The GL objects go while the main context can still be made current.
    if (MakeMainContextCurrent()) {
        if (m_bFontReady) glDeleteLists(m_nFontBase, 256);
        ReleaseFishEngine();
    }
    plat::ReleaseCurrentContext();
    m_bFontReady = false;
}

CAquariumView::~CAquariumView() {
    ReleaseScene();
    m_timer.Stop();
    for (int i = 0; i < m_nDisplayCount; ++i) ReleaseDisplayContext(&m_displays[i]);
    // The display windows belong to the frame, which destroys them itself.
}

bool CAquariumView::MakeMainContextCurrent() {
    return g_hMainRC && m_mainDisplay.hDC && m_mainDisplay.hDC->SetCurrent(*g_hMainRC);
}

MonitorRecord* CAquariumView::PrimaryDisplay() {
    for (int i = 0; i < m_nDisplayCount; ++i)
        if (m_displays[i].bPrimary) return &m_displays[i];
    return m_nDisplayCount > 0 ? &m_displays[0] : nullptr;
}

MonitorRecord* CAquariumView::KeyDisplay() {
    MonitorRecord* first = nullptr;
    for (int i = 0; i < m_nDisplayCount; ++i) {
        MonitorRecord& rec = m_displays[i];
        if (!rec.hWnd || !rec.hDC) continue;
        if (rec.bPrimary) return &rec;
        if (!first) first = &rec;
    }
    return first;
}
