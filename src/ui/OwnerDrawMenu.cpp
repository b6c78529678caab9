/*
 * A transient popup that draws a fixed-width list of entries and reports the one chosen. Entries
 * are stacked 40 pixels apart. Motion updates m_nSelected through HitTest and repaints, and a
 * button release picks an entry through Choose. Choose dismisses the menu and queues the callback.
 * Dismissal schedules the window's own destruction, so each menu is shown once and must be created
 * with new.
 */
#include "ui/OwnerDrawMenu.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>

#include "platform/PopupKeys.h"
#include "ui/Artwork.h"

namespace {
const wxColour kStrip(219, 216, 209);
const wxColour kItemBack(231, 231, 235);
constexpr int kStripWidth = 25;
}  // namespace

COwnerDrawMenu::COwnerDrawMenu(wxWindow* owner) : wxPopupTransientWindow(owner, wxBORDER_NONE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &COwnerDrawMenu::OnPaint, this);
    Bind(wxEVT_MOTION, &COwnerDrawMenu::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &COwnerDrawMenu::OnLeave, this);
    Bind(wxEVT_LEFT_UP, &COwnerDrawMenu::OnButtonUp, this);
    Bind(wxEVT_RIGHT_UP, &COwnerDrawMenu::OnButtonUp, this);
    // Esc closes the menu and chooses nothing, as a click beside it does.
    plat::WatchPopupEscape(this, [this] { DismissAndNotify(); });
}

void COwnerDrawMenu::AppendItem(int commandId, const PopupMenuItem* item) {
    m_entries.push_back({commandId, item ? std::optional<PopupMenuItem>(*item) : std::nullopt});
    // The window grows with each entry: three entries give a client area of 135 x 120.
    SetClientSize(kItemWidth, kItemHeight * static_cast<int>(m_entries.size()));
}

void COwnerDrawMenu::TrackPopupMenu(int x, int y, std::function<void(int)> onCommand) {
    m_onCommand = std::move(onCommand);
    Position(wxPoint(x, y), wxSize(0, 0));
    Popup();
}

void COwnerDrawMenu::DrawItem(wxDC& dc, const wxRect& r, const PopupMenuItem* item, bool selected) {
    // Entries without item data leave their slot unpainted.
    if (!item) return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (selected) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(r);
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kStrip));
        dc.DrawRectangle(r.x, r.y, kStripWidth, r.height);
        dc.SetBrush(wxBrush(kItemBack));
        dc.DrawRectangle(r.x + kStripWidth, r.y, r.width - kStripWidth, r.height);
    }
    // The icon box is inset 3 pixels inside the strip. A selected entry uses its selected icon id,
    // drawn one pixel up and to the left, and a missing bitmap is skipped.
    wxRect icon(r.x + 3, r.y + 3, kStripWidth - 6, r.height - 6);
    const int id = selected ? item->nSelectedIconId : item->nIconId;
    if (selected) icon.Offset(-1, -1);
    wxBitmap bmp = art::MenuIcon(id);
    if (bmp.IsOk()) dc.DrawBitmap(bmp, icon.x, icon.y, true);

    // The label starts 8 pixels past the strip: 33 pixels in and 102 wide for a 135-pixel entry.
    const wxRect text(r.x + kStripWidth + 8, r.y, r.width - kStripWidth - 8, r.height);
    dc.SetFont(LabelFont());
    dc.SetTextForeground(*wxBLACK);
    dc.DrawLabel(wxString::FromUTF8(item->strText.c_str()), text,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

wxFont COwnerDrawMenu::LabelFont() {
    // 11 pixels high: "  Custom Background", the longest label, keeps 4
    // pixels and more before the entry's fixed right edge (at 12 pixels it
    // touches it).
    return wxFont(wxFontInfo(wxSize(0, 11)).Family(wxFONTFAMILY_SWISS));
}

int COwnerDrawMenu::HitTest(const wxPoint& p) const {
    if (p.x < 0 || p.x >= kItemWidth || p.y < 0) return -1;
    // Rows are 40 pixels high, so y = 85 gives index 2, which counts only when there are at least
    // three entries. Entries without item data are still hit and can be chosen.
    const int index = p.y / kItemHeight;
    return index < static_cast<int>(m_entries.size()) ? index : -1;
}

void COwnerDrawMenu::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const wxRect r(0, static_cast<int>(i) * kItemHeight, kItemWidth, kItemHeight);
        const auto& item = m_entries[i].item;
        DrawItem(dc, r, item ? &*item : nullptr, static_cast<int>(i) == m_nSelected);
    }
}

void COwnerDrawMenu::OnMotion(wxMouseEvent& e) {
    // Any movement over the menu lets a later right-button release choose.
    m_bMoved = true;
    const int index = HitTest(e.GetPosition());
    if (index != m_nSelected) {
        m_nSelected = index;
        Refresh(false);
    }
}

void COwnerDrawMenu::OnLeave(wxMouseEvent&) {
    if (m_nSelected != -1) {
        m_nSelected = -1;
        Refresh(false);
    }
}

void COwnerDrawMenu::OnButtonUp(wxMouseEvent& e) {
    // The release of the right click that opened the menu chooses nothing.
    if (e.RightUp() && !m_bMoved) return;
    const int index = HitTest(e.GetPosition());
    // A release outside every entry chooses nothing here.
    if (index >= 0) Choose(index);
}

void COwnerDrawMenu::Choose(int index) {
    const int id = m_entries[index].commandId;
    // The callback is copied and captured by value because the queued call can run after the
    // dismissed menu has been destroyed.
    auto onCommand = m_onCommand;
    DismissAndNotify();
    // The command runs after the menu has closed, from the event loop.
    if (onCommand) wxTheApp->CallAfter([onCommand, id] { onCommand(id); });
}

void COwnerDrawMenu::OnDismiss() {
    // The menu lives only while it is shown.
    wxTheApp->ScheduleForDestruction(this);
}
