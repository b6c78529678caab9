/*
 * Starts and ends the program. OnInit names the program, gives up at once when another instance
 * runs, then builds the hidden frame, whose Start makes the view; a failed Start ends the process
 * with code 1. Closing the frame releases the view's GL state, destroys every other top-level
 * window and leaves the main loop. Each way out shown here shuts the audio down first.
 */
#include "app/AquariumApp.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <wx/image.h>

#include "app/AquariumView.h"
#include "app/ProgramIcon.h"
#include "platform/Audio.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/TempDir.h"
#include "platform/Windowing.h"

void ExitProcessNow() {
    plat::ShutdownAudio();
    // _exit skips stdio's flushing and atexit handlers, so buffered output is flushed by hand
    // first.
    std::fflush(nullptr);
    _exit(0);
}

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, plat::kAppTitle) {
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

bool CMainFrame::Start() {
    if (GetTempDirectory().empty()) {
        plat::ShowMessageBox("Error Find TempPath.", "ERROR");
        return false;
    }
    m_wndView = new CAquariumView();
    if (!m_wndView->Create(this)) return false;
    // A view that was made can still have nothing to show: zero displays, or no main rendering
    // context.
    if (m_wndView->m_nDisplayCount == 0 || !g_hMainRC) return false;  // nothing to show
    return true;
}

void CMainFrame::OnClose(wxCloseEvent&) {
    if (m_wndView) m_wndView->OnDestroy();
    // The modeless dialogs only hide on close; take them down with us.
    for (wxWindow* w : wxTopLevelWindows)
        if (w != this) w->Destroy();
    Destroy();
    wxTheApp->ExitMainLoop();
}

bool CAquariumApp::OnInit() {
    SetAppName(plat::kAppTitle);
    plat::NameProgramWindows();
    plat::SetProgramIcon(ProgramIcon());
    if (plat::AnotherInstanceRunning()) std::exit(0);
    wxInitAllImageHandlers();

    auto* frame = new CMainFrame();
    SetTopWindow(frame);
    if (!frame->Start()) {
        // No settings directory or no display: nothing can be shown, so end
        // rather than run invisibly.
        plat::ShutdownAudio();
        std::fflush(nullptr);
        _exit(1);
    }
    return true;
}

int CAquariumApp::OnExit() {
    plat::ShutdownAudio();
    return 0;
}
