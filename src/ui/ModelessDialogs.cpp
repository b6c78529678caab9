/*
 * Builds the shared base of the modeless dialogs: a skinned window that owns a home-page link and
 * a 200-millisecond timer that calls the virtual OnTick. A close handler turns closing into hiding
 * whenever the close can be vetoed. The settings dialog adds an about picture that opens the about
 * box modally.
 */
#include "ui/ModelessDialogs.h"

#include "settings/Settings.h"
#include "ui/AboutInfoDlg.h"
#include "ui/Artwork.h"
#include "ui/BitmapStatic.h"
#include "ui/DialogArt.h"
#include "ui/DialogIds.h"
#include "ui/DialogUnits.h"
#include "ui/HomePage.h"
#include "ui/HyperLink.h"

namespace {

constexpr int kMetal = 272;
const CSkinnedDialog::Skin kSettingsSkin{"Vantrel - Settings", " Settings(V2.0)", 50, 634, 255, kMetal};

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
    // A close that can be vetoed becomes OnCloseBox, which hides the dialog. A close that cannot
    // be vetoed is skipped, so the window is really destroyed.
    if (event.CanVeto()) {
        event.Veto();
        OnCloseBox();
    } else {
        event.Skip();
    }
}

CSettingsDlg::CSettingsDlg() : CModelessDialog(nullptr, kSettingsSkin, LinkAt(7, 244)) {
    auto* about = new CBitmapStatic(this, IDC_ABOUT_BITMAP, DluRect(602, 245, 26, 8), art::DialogBitmap(424));
    about->SetCursor(art::ToolCursor(art::kHandCursorId));
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) { CAboutInfoDlg().ShowModal(); }, IDC_ABOUT_BITMAP);
}
