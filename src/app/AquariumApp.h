#pragma once

#include <memory>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/snglinst.h>

class CAquariumView;

// The hidden main frame: never shown; it owns the view and, through it, the
// display windows. Closing it ends the program.
class CMainFrame : public wxFrame {
public:
    CMainFrame();
    // Makes the view and runs the start-up. False when the program cannot run.
    bool Start();
    CAquariumView* m_wndView = nullptr;

private:
    void OnClose(wxCloseEvent& event);
};

class CAquariumApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    std::unique_ptr<wxSingleInstanceChecker> m_instance;
    std::unique_ptr<wxSingleInstanceChecker> m_titleInstance;
};

// Ends the process at once with exit code 0 after silencing the audio.
[[noreturn]] void ExitProcessNow();
