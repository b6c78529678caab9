#include "ui/ModelessDialogs.h"

#include "settings/Settings.h"

CModelessDialog::CModelessDialog(const wxString& title, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(420, 300)),
      m_timer(this) {
    Bind(wxEVT_CLOSE_WINDOW, &CModelessDialog::OnClose, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
    m_timer.Start(200);
}

CModelessDialog::~CModelessDialog() { m_timer.Stop(); }

void CModelessDialog::OnClose(wxCloseEvent& event) {
    if (event.CanVeto()) {
        event.Veto();
        Hide();
    } else {
        event.Skip();
    }
}

CSettingsDlg::CSettingsDlg() : CModelessDialog("Aquarium Settings", nullptr) {}

CCustomBackgroundDlg::CCustomBackgroundDlg(wxWindow* parent)
    : CModelessDialog("Custom Background", parent) {}

void CCustomBackgroundDlg::OnTick() { g_bOwnImage = false; }

CCustomMusicDlg::CCustomMusicDlg() : CModelessDialog("Custom Music", nullptr) {}

void CCustomMusicDlg::OnTick() { g_bCustomMusicOn = false; }

CAddFishDlg::CAddFishDlg()
    : wxDialog(nullptr, wxID_ANY, "Add/Delete Fish", wxDefaultPosition, wxSize(420, 300)) {}
