#pragma once

#include <wx/timer.h>

#include "ui/SkinnedDialog.h"

class CHyperLink;

// The three modeless dialogs are made once, hidden, when the first rendering
// context exists; the menu shows them and closing only hides them again.
// Each has its link and a 200 ms timer that runs, shown or hidden, until the
// program ends.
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
