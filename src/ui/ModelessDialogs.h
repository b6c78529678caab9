#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

class CAquariumView;

// The three modeless dialogs are made once, hidden, when the first rendering
// context exists; the menu shows them and closing only hides them again.
// TODO: their controls, slideshow, persistence and music player arrive with
// the dialogs; until then each is an empty window with the fields the frame
// loop reads and the timer duties that keep the rest of the program honest.
class CModelessDialog : public wxDialog {
public:
    CModelessDialog(const wxString& title, wxWindow* parent);
    ~CModelessDialog() override;

protected:
    virtual void OnTick() {}

private:
    void OnClose(wxCloseEvent& event);
    wxTimer m_timer;
};

class CSettingsDlg : public CModelessDialog {
public:
    CSettingsDlg();
    int m_nCurImage = 0;
    int m_nPrevImage = 0;
    float m_fFade = 0.0f;
};

class CCustomBackgroundDlg : public CModelessDialog {
public:
    explicit CCustomBackgroundDlg(wxWindow* parent);
    CAquariumView* m_pView = nullptr;
    int m_nCurTexture = -1;
    int m_nPrevTexture = -1;
    float m_fFade = 0.0f;

protected:
    void OnTick() override;  // no pictures yet: the built-in background shows
};

class CCustomMusicDlg : public CModelessDialog {
public:
    CCustomMusicDlg();

protected:
    void OnTick() override;  // an empty list turns the user's music off
};

// Add/Delete Fish, run modally from the menu.
class CAddFishDlg : public wxDialog {
public:
    CAddFishDlg();
};
