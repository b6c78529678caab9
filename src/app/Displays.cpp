#include <GL/glu.h>
#include <algorithm>

#include "app/AquariumView.h"
#include "app/DisplayCanvas.h"
#include "platform/GLCurrent.h"
#include "platform/MessageBox.h"
#include "platform/Monitors.h"
#include "platform/Windowing.h"
#include "platform/Audio.h"
#include "scenery/LightColor.h"
#include "settings/Settings.h"
#include "ui/CustomBackgroundDlg.h"
#include "ui/CustomMusicDlg.h"
#include "ui/ModelessDialogs.h"
#include "ui/SettingsDlg.h"

namespace {
// How long a new display window may take to reach the screen.
constexpr int kMapTimeoutMs = 5000;
}  // namespace

void CAquariumView::EnumerateDisplays() {
    for (const plat::MonitorInfo& m : plat::EnumerateMonitors()) {
        if (m_nDisplayCount >= kMaxDisplays) break;
        MonitorRecord& rec = m_displays[m_nDisplayCount];
        rec = MonitorRecord();
        rec.hMonitor = m_nDisplayCount;
        rec.szDevice = m.name;
        rec.rcMonitor = {m.x, m.y, m.x + m.width, m.y + m.height};
        rec.rcWork = {m.workX, m.workY, m.workX + m.workWidth, m.workY + m.workHeight};
        rec.bPrimary = m.primary;
        rec.nWidth = m.width;
        rec.nHeight = m.height;
        ++m_nDisplayCount;
    }
}

wxFrame* CAquariumView::CreateDisplayWindow(const wxString& title, int x, int y, int width,
                                            int height, wxWindow* owner, MonitorRecord* record) {
    auto* window = new CDisplayWindow(owner, title, wxPoint(x, y), wxSize(width, height),
                                      record == PrimaryDisplay());
    window->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnDisplayCloseRequest(); });
    if (!CDisplayCanvas::IsSupported()) {
        // No GLX on this display: no canvas can be made for it.
        plat::ShowMessageBox("Unable to find a suitable pixel format");
        return window;
    }
    auto* canvas = new CDisplayCanvas(window, this);
    record->hDC = canvas;
    plat::CoverMonitor(window, static_cast<int>(record->hMonitor));
    window->Show();
    // A canvas takes a context only once it has its own X window, which a
    // window manager gives it some time after the show.
    if (!plat::PumpEventsUntil([canvas] { return canvas->GetXWindow() != 0; }, kMapTimeoutMs)) {
        plat::ShowMessageBox("Unable to obtain device context");
        canvas->Destroy();
        record->hDC = nullptr;
        return window;
    }
    CreateDisplayContext(window, record);
    return window;
}

bool CAquariumView::CreateDisplayContext(wxFrame* window, MonitorRecord* record) {
    if (!window) {
        plat::ShowMessageBox("The window handle hWnd passed in is invalid!");
        return false;
    }
    CDisplayCanvas* canvas = record->hDC;
    if (!canvas) {
        plat::ShowMessageBox("Unable to obtain device context");
        return false;
    }
    const bool isMain = g_hMainRC == nullptr;
    auto* context = new wxGLContext(canvas, isMain ? nullptr : g_hMainRC);
    if (!context->IsOK()) {
        delete context;
        plat::ShowMessageBox(isMain ? "Unable to create main OpenGL rendering context"
                                    : "Unable to create shared OpenGL rendering context");
        record->hDC = nullptr;
        return false;
    }
    record->hRC = context;
    if (isMain) {
        g_hMainRC = context;
        m_mainDisplay = *record;
        m_mainDisplay.hWnd = nullptr;
    }
    if (!canvas->SetCurrent(*context)) {
        plat::ShowMessageBox("Unable to activate OpenGL rendering context");
        // A main context that never worked must not be shared with: the next
        // display becomes the main one instead.
        if (isMain) {
            g_hMainRC = nullptr;
            m_mainDisplay = MonitorRecord();
        }
        delete context;
        record->hRC = nullptr;
        record->hDC = nullptr;
        return false;
    }

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const wxSize client = canvas->GetClientSize();
    gluPerspective(45.0, client.y > 0 ? float(client.x) / float(client.y) : 1.0f, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    // The viewport is the window's whole area over its monitor. A context
    // would otherwise take the canvas's size at the moment it is first made
    // current, which under a window manager is often before the window has
    // reached its monitor's size.
    glViewport(0, 0, record->nWidth, record->nHeight);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    m_strGLVersion = version ? std::string("OpenGL版本: ") + version : "无法获取OpenGL版本信息";

    if (isMain) {
        // The user's pictures decode meanwhile on the workers.
        BeginRestoredPicturesEarly(LargestDisplaySide());
        LoadTextures();
    }

    plat::ReleaseCurrentContext();
    return true;
}

void CAquariumView::ReleaseDisplayContext(MonitorRecord* record) {
    if (record->hRC) {
        plat::ReleaseCurrentContext();
        if (record->hRC == g_hMainRC) g_hMainRC = nullptr;
        delete record->hRC;
        record->hRC = nullptr;
    }
    record->hDC = nullptr;
}

int CAquariumView::LargestDisplaySide() const {
    int side = 0;
    for (int i = 0; i < m_nDisplayCount; ++i) {
        const auto& r = m_displays[i].rcMonitor;
        side = std::max({side, r.right - r.left, r.bottom - r.top});
    }
    return side;
}

// The start-up wiring of the three modeless dialogs: made once, hidden, as
// soon as the main context exists; the menu shows them.
void CAquariumView::CreateDialogs() {
    m_pCustomMusicDlg = new CCustomMusicDlg();
    m_pCustomMusicDlg->Hide();
    // The own pictures restored from the settings file become textures of
    // the main context, so every display can draw them.
    MakeMainContextCurrent();
    m_pCustomBackgroundDlg = new CCustomBackgroundDlg(this);
    plat::ReleaseCurrentContext();
    m_pCustomBackgroundDlg->SetMainContext(&m_mainContext);
    m_pCustomBackgroundDlg->SetLargestDisplaySide(LargestDisplaySide());
    m_pCustomBackgroundDlg->Hide();
    m_pSettingsDlg = new CSettingsDlg({g_fLightPhase, g_fBackColorPhase, g_bStopOwnImages, plat::SetVolume});
    m_pSettingsDlg->Hide();
    m_pSettingsDlg->m_nCurImage = 0;
    m_pSettingsDlg->m_nPrevImage = 1;
    for (wxDialog* dlg : {static_cast<wxDialog*>(m_pCustomMusicDlg),
                          static_cast<wxDialog*>(m_pCustomBackgroundDlg),
                          static_cast<wxDialog*>(m_pSettingsDlg)})
        dlg->Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
            e.Skip();
            if (!e.IsShown()) ReturnFocus();
        });
}
