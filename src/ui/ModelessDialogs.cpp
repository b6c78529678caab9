#include "ui/ModelessDialogs.h"

#include "ui/DialogIds.h"
#include "ui/HomePage.h"
#include "ui/HyperLink.h"

namespace {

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

