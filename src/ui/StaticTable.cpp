#include "ui/StaticTable.h"

#include <wx/font.h>

#include "ui/DialogUnits.h"

namespace {
const wxColour kText(20, 24, 34);
const wxColour kBoxDark(110, 118, 136);
const wxColour kBoxLight(244, 246, 250);
}  // namespace

wxFont StaticFont() { return wxFont(wxFontInfo(wxSize(0, 12)).Family(wxFONTFAMILY_SWISS)); }

namespace {

// The frame's top line runs through the middle of the title's line.
int FrameTop(wxDC& dc, const wxRect& r) { return r.y + dc.GetCharHeight() / 2; }

// An etched frame (dark line with a light one inside) whose top edge runs
// through the middle of the title, broken where the title is.
void PaintGroupBox(wxDC& dc, const StaticItem& item, const wxRect& r) {
    const wxSize title = item.text.empty() ? wxSize(0, 0) : dc.GetTextExtent(wxString::FromUTF8(item.text.c_str()));
    const int top = FrameTop(dc, r);
    const int gapLeft = item.kind == StaticItem::CentredGroupBox ? r.x + (r.width - title.x) / 2 - 3 : r.x + 6;
    const int gapRight = title.x > 0 ? gapLeft + title.x + 6 : gapLeft;
    for (int pass = 0; pass < 2; ++pass) {
        dc.SetPen(wxPen(pass == 0 ? kBoxDark : kBoxLight));
        const int o = pass;
        const int l = r.x + o, t = top + o, rr = r.GetRight() - 1 + o, b = r.GetBottom() - 1 + o;
        dc.DrawLine(l, t, gapLeft, t);
        dc.DrawLine(gapRight, t, rr, t);
        dc.DrawLine(l, t, l, b);
        dc.DrawLine(rr, t, rr, b + 1);
        dc.DrawLine(l, b, rr, b);
    }
    if (title.x > 0) dc.DrawText(wxString::FromUTF8(item.text.c_str()), gapLeft + 3, r.y);
}

}  // namespace

void PaintStatics(wxDC& dc, const std::vector<StaticItem>& items) {
    dc.SetFont(StaticFont());
    dc.SetTextForeground(kText);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const StaticItem& item : items) {
        if (!item.shown) continue;
        const wxRect r = DluRect(item.x, item.y, item.w, item.h);
        switch (item.kind) {
            case StaticItem::Label:
                dc.DrawLabel(wxString::FromUTF8(item.text.c_str()), r, wxALIGN_LEFT | wxALIGN_TOP);
                break;
            case StaticItem::Centred:
                dc.DrawLabel(wxString::FromUTF8(item.text.c_str()), r, wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
                break;
            case StaticItem::GroupBox:
            case StaticItem::CentredGroupBox:
                PaintGroupBox(dc, item, r);
                break;
        }
    }
}

wxRect GroupBoxInside(wxDC& dc, const StaticItem& box) {
    const wxRect r = DluRect(box.x, box.y, box.w, box.h);
    dc.SetFont(StaticFont());
    // Inside the two lines (dark, then light) of each side.
    const int top = FrameTop(dc, r) + 2;
    return wxRect(wxPoint(r.x + 2, top), wxPoint(r.GetRight() - 2, r.GetBottom() - 2));
}
