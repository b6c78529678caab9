/*
 * Draws a URL as underlined text on a transparent control sized to that text, and opens the URL
 * when the left button is released over it. The hover and visited states are two flags. Every
 * change to them repaints, and Render picks the colour from them with hover taking priority. The
 * constructor sets the font before FitToText measures with it.
 */
#include "ui/HyperLink.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "platform/MessageBox.h"
#include "platform/OpenUrl.h"
#include "ui/Artwork.h"
#include "ui/StaticTable.h"

const wxColour CHyperLink::kLinkColour(0, 0, 238);
const wxColour CHyperLink::kVisitedColour(85, 26, 139);

CHyperLink::CHyperLink(wxWindow* parent, wxWindowID id, const wxPoint& pos, const std::string& url)
    : m_crHoverColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)), m_strURL(url) {
    // Drawn over the dialog's background picture, which shows around the text.
    SetBackgroundStyle(wxBG_STYLE_TRANSPARENT);
    Create(parent, id, pos, wxDefaultSize, wxBORDER_NONE);
    // Kept in m_Font so that FitToText measures with the same underlined font that Render draws
    // with.
    m_Font = StaticFont().Underlined();
    SetFont(m_Font);
    SetLabel(wxString::FromUTF8(url.c_str()));
    SetToolTip(GetLabel());
    SetCursor(art::ToolCursor(art::kHandCursorId));
    // Size and minimum size are both the label's extent, so a sizer cannot shrink the link below
    // its text.
    FitToText();
    Bind(wxEVT_PAINT, &CHyperLink::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CHyperLink::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHyperLink::OnLeave, this);
    Bind(wxEVT_LEFT_UP, &CHyperLink::OnLeftUp, this);
}

void CHyperLink::FitToText() {
    wxClientDC dc(this);
    dc.SetFont(m_Font);
    const wxSize text = dc.GetTextExtent(GetLabel());
    SetSize(text);
    SetMinSize(text);
}

wxColour CHyperLink::TextColour() const {
    // Hover takes priority over visited, so a visited link under the pointer still shows the
    // highlight colour.
    if (m_bOverControl) return m_crHoverColour;
    return m_bVisited ? kVisitedColour : kLinkColour;
}

void CHyperLink::SetVisited(bool visited) {
    m_bVisited = visited;
    Refresh();
}

void CHyperLink::SetOverControl(bool over) {
    m_bOverControl = over;
    Refresh();
}

void CHyperLink::Render(wxDC& dc) {
    dc.SetFont(m_Font);
    dc.SetTextForeground(TextColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(GetLabel(), 0, 0);
}

void CHyperLink::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Render(dc);
}

void CHyperLink::OnEnter(wxMouseEvent&) { SetOverControl(true); }

void CHyperLink::OnLeave(wxMouseEvent&) { SetOverControl(false); }

void CHyperLink::OnLeftUp(wxMouseEvent&) {
    const int result = plat::OpenUrl(m_strURL);
    // Only a result above 32 marks the link visited. Any other result beeps and shows the text
    // HyperlinkErrorText gives for it, and the link stays unvisited.
    if (result > 32) {
        SetVisited(true);
        return;
    }
    wxBell();
    plat::ShowMessageBox("Unable to open hyperlink:\n\n" + plat::HyperlinkErrorText(result));
}
