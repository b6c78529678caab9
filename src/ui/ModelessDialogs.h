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

class CSettingsDlg : public CModelessDialog {
public:
    CSettingsDlg();
    int m_nCurImage = 0;
    int m_nPrevImage = 0;
    float m_fFade = 0.0f;

protected:
    // Enter and Esc hide it; the timer goes on saving.
    void OnEscapeKey() override { Hide(); }
    void OnEnterKey() override { Hide(); }
};
