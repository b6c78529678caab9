/*
 * Draws the program's owner-drawn push button from its state. Render fills the parent's
 * background, outlines a rounded white face, and then layers a row-by-row gradient, an orange or
 * blue border, the caption and the icon. This order puts each later part on top. HoverShade,
 * HoverRowShade and HoverBorderFor keep the colour and border choices apart from the drawing.
 * Icons come from the dialog art cache by id, and m_bHover and m_bPressed are read from the base
 * button.
 */
#include "ui/HoverButton.h"

#include <algorithm>
#include <wx/dc.h>

#include "ui/DialogArt.h"
#include "ui/StaticTable.h"

namespace {

struct BorderPens {
    wxPen left, right, top, bottom;
};

constexpr int kEdge = 2;  // the system edge width, on each side of the face

// A disabled caption is embossed: grey text over a white copy one pixel
// right and down. Fixed greys, not the desktop theme's shadow, which on a
// light theme is as light as the face and would hide the caption.
const wxColour kEmbossShadow(128, 128, 128);
const wxColour kEmbossLight(255, 255, 255);

wxPen Pen(int r, int g, int b, int width) { return wxPen(wxColour(r, g, b), width); }

// Built once on first use. The side pens are 3 pixels wide and the top and bottom 2.
const BorderPens& HoverPens() {
    static const BorderPens pens{Pen(250, 196, 88, 3), Pen(251, 202, 106, 3), Pen(252, 210, 121, 2),
                                 Pen(229, 151, 0, 2)};
    return pens;
}

const BorderPens& FocusPens() {
    static const BorderPens pens{Pen(153, 198, 252, 3), Pen(162, 189, 252, 3), Pen(162, 201, 255, 2),
                                 Pen(162, 201, 255, 2)};
    return pens;
}

}  // namespace

// Red and green always match, and blue uses its own divisor, so a larger i darkens the face. At i
// = 63, hovered and highlighted gives (190, 190, 184), and neither state gives (184, 184, 193).
wxColour HoverShade(int i, bool hover, bool highlight) {
    const int rg = 205 - (hover ? i / 4 : i / 3);
    const int b = 205 - (hover ? (highlight ? i / 3 : i / 5) : (highlight ? i / 4 : i / 5));
    return wxColour(rg, rg, b);
}

// Row 0 maps to shade 0 and row height maps to 63: in a 20-pixel face, row 10 gets 31.
int HoverRowShade(int d, int height) { return height <= 0 ? -1 : d * 63 / height; }

HoverBorder HoverBorderFor(bool hover, bool focused) {
    // Hover wins over focus, so a focused button under the mouse shows the orange border.
    if (hover) return HoverBorder::Hover;
    return focused ? HoverBorder::Focus : HoverBorder::None;
}

CHoverButton::CHoverButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect)
    : COwnerButton(parent, id, label, rect) {}

void CHoverButton::SetIcon(int hoverIconId, int normalIconId, int cx, int cy) {
    m_hIconHover = art::DialogIcon(hoverIconId);
    // Passing 0 for the normal icon reuses the hover bitmap, so the icon does not change on hover.
    m_hIconNormal = normalIconId ? art::DialogIcon(normalIconId) : m_hIconHover;
    m_cxIcon = cx;
    m_cyIcon = cy;
    Refresh();
    // Update repaints at once instead of waiting for the next paint event.
    Update();
}

void CHoverButton::SetTooltipText(const wxString& text, bool activate) {
    if (activate) SetToolTip(text);
    else UnsetToolTip();
}

void CHoverButton::SetLook(const HoverButtonLook& look) {
    SetIcon(look.icon, 0, 32, 32);
    SetTooltipText(look.tooltip);
}

void CHoverButton::Render(wxDC& dc) {
    const WinRect item = WinRect::FromWx(wxRect(GetClientSize()));
    // Fills the corners left outside the rounded rectangle, so they blend with the parent.
    dc.SetBrush(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : *wxWHITE));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(item.ToWx());
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(item.ToWx(), 2.5);

    const bool focused = ShowsFocus();
    // Focus or a press selects the highlight gradient.
    const bool highlight = focused || m_bPressed;
    const WinRect face = item.Deflated(kEdge, kEdge);
    DrawGradient(dc, face, highlight);
    if (m_bHover || focused) DrawHoverBorder(dc, face, focused);
    DrawCaption(dc, face);
    if (m_hIconHover.IsOk()) DrawIcon(dc, face, focused);
}

void CHoverButton::DrawGradient(wxDC& dc, const WinRect& face, bool highlight) {
    const int height = face.Height();
    if (height <= 0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The loop includes d == height, so the gradient fills one row past face.top + height - 1.
    for (int d = 0; d <= height; ++d) {
        dc.SetBrush(wxBrush(HoverShade(HoverRowShade(d, height), m_bHover, highlight)));
        dc.DrawRectangle(face.left, face.top + d, face.Width(), 1);
    }
}

void CHoverButton::DrawHoverBorder(wxDC& dc, const WinRect& r, bool focused) {
    const BorderPens& pens = HoverBorderFor(m_bHover, focused) == HoverBorder::Focus ? FocusPens() : HoverPens();
    dc.SetPen(pens.left);
    // The left and right pens are 3 wide and drawn just inside the face. The top and bottom lines
    // run one pixel past the left edge to meet them.
    dc.DrawLine(r.left, r.bottom - 1, r.left, r.top + 1);
    dc.SetPen(pens.right);
    dc.DrawLine(r.right - 1, r.bottom - 1, r.right - 1, r.top);
    dc.SetPen(pens.top);
    dc.DrawLine(r.left - 1, r.top, r.right - 1, r.top);
    dc.SetPen(pens.bottom);
    dc.DrawLine(r.left, r.bottom, r.right - 1, r.bottom);
}

void CHoverButton::DrawCaption(wxDC& dc, const WinRect& r) {
    // "&" underlines the letter after it; "&&" is a plain "&".
    wxString text;
    int accel = -1;
    const wxString label = GetLabel();
    for (size_t i = 0; i < label.size(); ++i) {
        // A trailing "&" has no letter after it and is kept as text. "&Play" gives "Play" with
        // accel 0, and "A&&B" gives "A&B" with no accel.
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
            if (label[i] != '&') accel = int(text.size());
        }
        text += label[i];
    }
    if (text.empty()) return;
    dc.SetFont(StaticFont());
    const wxSize extent = dc.GetTextExtent(text);
    // Shifted 15 pixels right of centre, leaving room at the left for the icon.
    int x = (r.left + r.right) / 2 - extent.x / 2 + 15;
    int y = (r.top + r.bottom) / 2 - extent.y / 2;
    if (m_bPressed) ++x, ++y;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    auto draw = [&](int dx, const wxColour& colour) {
        dc.SetTextForeground(colour);
        dc.DrawLabel(text, wxRect(x + dx, y + dx, extent.x, extent.y), wxALIGN_LEFT | wxALIGN_TOP, accel);
    };
    // The white copy is drawn first, one pixel right and down, and the grey caption goes over it,
    // giving the embossed look.
    if (!IsEnabled()) {
        draw(1, kEmbossLight);
        draw(0, kEmbossShadow);
    } else {
        draw(0, *wxBLACK);
    }
}

void CHoverButton::DrawIcon(wxDC& dc, const WinRect& r, bool focused) {
    // The icon is shown whole: scaled down to the face's height when taller.
    const int cy = std::min(m_cyIcon, std::max(1, r.Height()));
    const int cx = m_cyIcon > 0 ? m_cxIcon * cy / m_cyIcon : m_cxIcon;
    // With no caption the icon is centred horizontally; with a caption it starts at the face's
    // left edge.
    int left = GetLabel().empty() ? r.left + (r.right - cx - r.left) / 2 : r.left;
    int top = r.top + (r.bottom - cy - r.top) / 2 + 2;
    if (focused) ++left, ++top;
    const wxBitmap& icon = m_bHover || focused ? m_hIconHover : m_hIconNormal;
    if (!icon.IsOk() || cx <= 0 || cy <= 0) return;
    // Rescales only when the cached bitmap's size differs from the size to draw.
    const wxBitmap shown = icon.GetWidth() == cx && icon.GetHeight() == cy
                               ? icon
                               : wxBitmap(icon.ConvertToImage().Scale(cx, cy, wxIMAGE_QUALITY_HIGH));
    // Clips to the face, so a shifted icon cannot spill over the border.
    wxDCClipper clip(dc, wxRect(left, top, r.right - left, r.bottom - top));
    dc.DrawBitmap(shown, left, top, true);
}
