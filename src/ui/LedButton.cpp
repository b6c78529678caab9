/*
 * Lays out and paints a check-style button whose state shows as a round LED or as one of two
 * bitmaps, beside a word-wrapped caption. LayoutLed turns the client rectangle, the style bits and
 * the pressed state into four rectangles. Render draws the face, the focus mark and the indicator,
 * then passes the text rectangle to DrawCaption. Clicks arrive through COwnerButton, which calls
 * OnClicked to flip m_nCheck between 0 and 1 before the parent is told.
 */
#include "ui/LedButton.h"

#include <vector>
#include <wx/dc.h>
#include <wx/settings.h>

#include "ui/DialogArt.h"
#include "ui/StaticTable.h"

LedGeometry LayoutLed(const WinRect& item, long style, int size, bool iconForm, bool pressed) {
    LedGeometry g;
    g.face = item;
    g.focus = item.Deflated(2, 2);
    WinRect r = g.focus.Deflated(1, 1);
    WinRect& ind = g.indicator;
    // The left-text style puts the indicator at the right edge of the inner rectangle; otherwise
    // it goes at the left edge. In both cases the text keeps the rest, 3 pixels away from the
    // indicator.
    if (style & kLedLeftText) {
        ind.left = r.right - size;
        ind.right = r.right;
        r.right = ind.left - 3;
    } else {
        ind.left = r.left;
        ind.right = r.left + size;
        r.left = ind.right + 3;
    }
    // Centres the indicator on the free height counted from the item's origin, plus 2. With r
    // running from top 3 to bottom 27 and size 15, top = (27 - 15 - 3) / 2 + 2 = 6 and bottom =
    // 21.
    ind.top = (r.bottom - size - r.top) / 2 + 2;
    ind.bottom = ind.top + size;
    // An icon sits flush with the top instead, as a square of the icon's width.
    if (iconForm) {
        ind.top = 0;
        ind.bottom = size;
    }
    // The press shifts the indicator one pixel right and down; DrawCaption shifts the text the
    // same way.
    if (pressed) ind = ind.Offset(1, 1);
    g.text = r;
    return g;
}

int CheckFromRequest(int request) { return request == 1 || request == 2 ? 1 : 0; }

CLedButton::CLedButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect, long ledStyle)
    : COwnerButton(parent, id, label, rect), m_dwStyle(ledStyle) {}

void CLedButton::SetCheck(int request, bool repaint) {
    m_nCheck = CheckFromRequest(request);
    if (repaint) Refresh();
}

bool CLedButton::SetLedColors(const wxColour& on, const wxColour& off) {
    m_crLedOn = on;
    m_crLedOff = off;
    Refresh();
    return true;
}

bool CLedButton::SetIcons(int onIconId, int offIconId) {
    return SetIconHandles(art::DialogIcon(onIconId), art::DialogIcon(offIconId));
}

bool CLedButton::SetIconHandles(const wxBitmap& on, const wxBitmap& off) {
    // The old pair is dropped first, so a failed call leaves no icons at all.
    FreeIcons();
    if (!on.IsOk() || !off.IsOk()) {
        // Half a pair is no pair: the LED form is drawn.
        Refresh();
        return false;
    }
    m_hIconOn = on;
    m_hIconOff = off;
    Refresh();
    return true;
}

void CLedButton::FreeIcons() {
    m_hIconOn = wxBitmap();
    m_hIconOff = wxBitmap();
}

void CLedButton::OnClicked() {
    // Any non-zero state becomes 0. The new state and its repaint are in place before the
    // notification is posted.
    m_nCheck = m_nCheck == 0 ? 1 : 0;
    Refresh();
    NotifyParent();
}

void CLedButton::OnPointerMove(wxMouseEvent& e) {
    // Dragging in from elsewhere with the button held highlights nothing.
    if (e.LeftIsDown() && !m_bHover) return;
    // While the mouse is captured, motion can arrive from outside the client area, so the position
    // is tested rather than assumed to be inside.
    if (!wxRect(GetClientSize()).Contains(e.GetPosition())) CancelHover();
    else SetHover(true);
}

void CLedButton::Render(wxDC& dc) {
    const bool disabled = !IsEnabled();
    const bool focused = ShowsFocus();
    const WinRect item = WinRect::FromWx(wxRect(GetClientSize()));
    const bool iconForm = m_hIconOn.IsOk() && m_hIconOff.IsOk();
    const LedGeometry g = LayoutLed(item, m_dwStyle, iconForm ? m_hIconOn.GetWidth() : m_nLedSize, iconForm,
                                    m_bPressed);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    // A hovered face is a rounded highlight box with a black outline. Otherwise the face colour
    // fills the rectangle edge to edge with a matching pen, covering any earlier hover paint.
    if (m_bHover) {
        dc.SetBrush(wxBrush(highlight));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRoundedRectangle(g.face.ToWx(), 2);
    } else {
        dc.SetBrush(wxBrush(face));
        dc.SetPen(wxPen(face));
        dc.DrawRectangle(g.face.ToWx());
    }
    if (focused) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(g.focus.ToWx());
    }

    if (iconForm) {
        const wxBitmap& icon = m_nCheck ? m_hIconOn : m_hIconOff;
        const wxBitmap shown = disabled ? icon.ConvertToDisabled() : icon;
        dc.DrawBitmap(shown, g.indicator.left, g.indicator.top, true);
    } else {
        // A disabled LED is filled with the shadow colour whatever its state. The inner ring, one
        // pixel in, is stroked in the off colour.
        const wxColour fill = disabled ? shadow : (m_nCheck ? m_crLedOn : m_crLedOff);
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawEllipse(g.indicator.ToWx());
        dc.SetPen(wxPen(m_crLedOff));
        dc.DrawEllipse(g.indicator.Deflated(1, 1).ToWx());
    }
    DrawCaption(dc, g.text);
}

namespace {

// Word-wraps `text` to `width` pixels, as a word-breaking text box does.
std::vector<wxString> Wrap(wxDC& dc, const wxString& text, int width) {
    // Words are split on single spaces and added while the joined line still fits. The first word
    // of a line is always accepted, so a word wider than `width` stands alone, unbroken. Empty
    // text gives no lines.
    std::vector<wxString> lines;
    wxString line;
    for (const wxString& word : wxSplit(text, ' ', '\0')) {
        const wxString wider = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.GetTextExtent(wider).x > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = wider;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void CLedButton::DrawCaption(wxDC& dc, WinRect r) {
    const wxString text = GetLabel();
    if (text.empty()) return;
    dc.SetFont(StaticFont());
    const long align = m_dwStyle & kLedAlignMask;
    const std::vector<wxString> lines = Wrap(dc, text, r.Width());
    const int lineHeight = dc.GetCharHeight();
    // The lines form one block, as wide as the widest line and lineHeight per line tall, placed in
    // r by the alignment bits and centred vertically.
    int w1 = 0;
    for (const wxString& l : lines) w1 = std::max(w1, dc.GetTextExtent(l).x);
    const int h1 = lineHeight * int(lines.size());
    // Example: with r 100 wide and w1 60, dx is 20 when centred, 40 when right-aligned and 0
    // otherwise. A block taller than r gives a negative dy and spills above and below.
    const int dx = align == kLedCentre ? (r.Width() - w1) / 2 : align == kLedRight ? r.Width() - w1 : 0;
    const int dy = (r.Height() - h1) / 2;
    WinRect box{r.left + dx, r.top + dy, r.left + dx + w1, r.top + dy + h1};
    if (m_bPressed) box = box.Offset(1, 1);

    auto draw = [&](const WinRect& b, const wxColour& colour) {
        dc.SetTextForeground(colour);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int lw = dc.GetTextExtent(lines[i]).x;
            // Each line is aligned again inside the block, so centred lines of different widths
            // share one axis.
            const int x = align == kLedCentre ? b.left + (b.Width() - lw) / 2 : align == kLedRight ? b.right - lw
                                                                                                    : b.left;
            dc.DrawText(lines[i], x, b.top + int(i) * lineHeight);
        }
    };
    // Disabled text is drawn twice: a highlight copy one pixel down and right, then the shadow
    // copy on top of it.
    if (!IsEnabled()) {
        draw(box.Offset(1, 1), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        draw(box, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    } else {
        draw(box, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    }
}
