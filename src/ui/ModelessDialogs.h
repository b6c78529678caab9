#pragma once

#include <wx/timer.h>

#include "ui/SkinnedDialog.h"

class CAquariumView;
class CHyperLink;

// The three modeless dialogs are made once, hidden, when the first rendering
// context exists; the menu shows them and closing only hides them again.
// TODO: their controls, slideshow, persistence and music player arrive with
// the dialogs; until then each is its final skinned window with its link,
// the fields the frame loop reads and the timer duties that keep the rest of
// the program honest.
class CModelessDialog : public CSkinnedDialog {
public:
    CModelessDialog(wxWindow* parent, const Skin& skin, const wxPoint& linkAt);
    ~CModelessDialog() override;

    CHyperLink* m_link = nullptr;

protected:
    virtual void OnTick() {}
    // The close path of the close box (and of Esc where the dialog says so).
    void OnCloseBox() override { Hide(); }

private:
    void OnClose(wxCloseEvent& event);
    wxTimer m_timer;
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
    void OnEscapeKey() override { OnCloseBox(); }
    void OnEnterKey() override {}
};
