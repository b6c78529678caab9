#include "ui/ModelessDialogs.h"

#include "settings/Settings.h"
#include "ui/DialogIds.h"
#include "ui/DialogUnits.h"
#include "ui/HomePage.h"
#include "ui/HyperLink.h"

namespace {

constexpr int kMetal = 272;
const CSkinnedDialog::Skin kBackgroundSkin{"Vantrel - Custom Backgrounds", "Custom Backgrounds(V2.0)", 50, 305, 143,
                                           kMetal};
const CSkinnedDialog::Skin kMusicSkin{"Vantrel  - Custom Music", "Custom Music(V2.0)", 50, 309, 149, kMetal};
const CSkinnedDialog::Skin kAddFishSkin{"Vantrel - Add/Delete Fish", " Add/Delete Fish(V2.0)", 60, 256, 270, 0};

wxPoint LinkAt(int x, int y) { return DluRect(x, y, 0, 0).GetPosition(); }

CHyperLink* MakeLink(wxWindow* parent, const wxPoint& at) {
    return new CHyperLink(parent, IDC_LINK, at, HomePageUrl());
}

}  // namespace

CModelessDialog::CModelessDialog(wxWindow* parent, const Skin& skin, const wxPoint& linkAt)
    : CSkinnedDialog(parent, skin), m_link(MakeLink(this, linkAt)), m_timer(this) {
    Bind(wxEVT_CLOSE_WINDOW, &CModelessDialog::OnClose, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
    m_timer.Start(200);
}

CModelessDialog::~CModelessDialog() { m_timer.Stop(); }

void CModelessDialog::OnClose(wxCloseEvent& event) {
    if (event.CanVeto()) {
        event.Veto();
        OnCloseBox();
    } else {
        event.Skip();
    }
}

CCustomBackgroundDlg::CCustomBackgroundDlg(wxWindow* parent)
    : CModelessDialog(parent, kBackgroundSkin, LinkAt(6, 134)) {}

void CCustomBackgroundDlg::OnTick() { g_bOwnImage = false; }

CCustomMusicDlg::CCustomMusicDlg() : CModelessDialog(nullptr, kMusicSkin, LinkAt(7, 137)) {}

void CCustomMusicDlg::OnTick() { g_bCustomMusicOn = false; }

CAddFishDlg::CAddFishDlg() : CSkinnedDialog(nullptr, kAddFishSkin), m_link(MakeLink(this, LinkAt(3, 260))) {
    CentreOnScreen();
}

void CAddFishDlg::PaintContent(wxDC& dc) {
    // The five stripes the species pages lie on.
    static const wxColour stripes[] = {{160, 163, 177}, {189, 192, 201}, {249, 246, 247}, {236, 237, 236},
                                       {180, 182, 190}};
    const wxRect content = DluRect(0, 0, 256, 270);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int i = 0; i < 5; ++i) {
        dc.SetBrush(wxBrush(stripes[i]));
        dc.DrawRectangle(content.x + 100 * i, content.y, i == 4 ? content.width - 400 : 100, content.height);
    }
}
