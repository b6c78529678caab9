/*
 * Builds the About dialog from a skin and a fixed set of static labels, centres it on the screen,
 * and paints the product name itself in a larger bold font.
 */
#include "ui/AboutInfoDlg.h"

#include "ui/DialogUnits.h"

namespace {

const CSkinnedDialog::Skin kAboutSkin{"About", " About ", 60, 217, 120, 272};

// The product line sits apart, larger; the notice and the warning are plain
// labels.
const std::vector<StaticItem> kTexts = {
    {StaticItem::Label, "Copyright (C) the Vantrel authors. All rights reserved.", 11, 24, 200, 10},
    {StaticItem::Label, "Warning: this program is protected by copyright law.", 11, 36, 200, 10},
    {StaticItem::Label, "It is provided as it is, without any warranty of any", 11, 47, 200, 10},
    {StaticItem::Label, "kind. Its authors are not liable for any damage that", 11, 58, 200, 10},
    {StaticItem::Label, "comes from its use. Copying or sharing it is allowed", 11, 69, 200, 10},
    {StaticItem::Label, "only under the terms that come with it.", 11, 80, 200, 10},
};

}  // namespace

CAboutInfoDlg::CAboutInfoDlg() : CSkinnedDialog(nullptr, kAboutSkin) {
    // The labels are copied into the dialog's own list before it is centred.
    m_statics = kTexts;
    CentreOnScreen();
}

void CAboutInfoDlg::PaintContent(wxDC& dc) {
    // A font 18 pixels high with width 0 lets wx choose the width.
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 18)).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.SetTextForeground(wxColour(20, 24, 34));
    // The name is placed in the same units as the labels, at y 11, above the first label at y 24,
    // and starting right of the labels' left edge at x 11.
    dc.DrawLabel("Vantrel ", DluRect(63, 11, 90, 12), wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
}
