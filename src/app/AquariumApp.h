#pragma once

#include <wx/app.h>
#include <wx/frame.h>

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
};

// Ends the process at once with exit code 0 after silencing the audio.
[[noreturn]] void ExitProcessNow();
