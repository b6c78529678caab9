/*
 * Builds the Add/Delete Fish window around an AddFishModel. The constructor lays out the buttons
 * and the total label, binds buttons, mouse, keys and a timer to model calls, loads the counts and
 * starts the periodic save. The model reports each change back through the AddFishView overrides,
 * which turn a cell or count rectangle into window pixels and repaint only that part. PaintContent
 * redraws the stripes, the page picture, the selection and the counts from the model's state.
 */
#include "ui/AddFishDlg.h"

#include "platform/TempDir.h"
#include "ui/AddFishPages.h"
#include "ui/DialogIds.h"
#include "ui/DialogUnits.h"
#include "ui/HomePage.h"
#include "ui/HoverButton.h"
#include "ui/HyperLink.h"

namespace {

const CSkinnedDialog::Skin kAddFishSkin{"Vantrel - Add/Delete Fish", " Add/Delete Fish(V2.0)", 60, 256, 270, 0};

constexpr int IDC_FISH_TOTAL = 1001;
constexpr int IDC_FISH_ADD = 1007;
constexpr int IDC_FISH_DELETE = 1008;
constexpr int IDC_FISH_RANDOM = 1009;
constexpr int IDC_FISH_CLEAR = 1010;
constexpr int IDC_FISH_PREV = 1035;
constexpr int IDC_FISH_NEXT = 1036;
constexpr int kSaveIntervalMs = 500;

struct ButtonSpec {
    int id;
    const char* label;
    const char* tooltip;
    int x, w;  // dialog units; every button sits at y 246, 12 high
};
// One row per button, left to right along y 246. Each button starts one dialog unit past the end
// of the one before: Add covers 0..38 and Delete begins at 39, so the last button, Next, ends at
// 253.
constexpr ButtonSpec kButtons[] = {
    {IDC_FISH_ADD, "Add(&A)", "Add Fish", 0, 38},
    {IDC_FISH_DELETE, "Delete(&D)", "Delete Fish", 39, 42},
    {IDC_FISH_RANDOM, "Random(&R)", "Random  All Fish", 82, 52},
    {IDC_FISH_CLEAR, "Clear(&C)", "Clear All Fish", 135, 40},
    {IDC_FISH_PREV, "Prev(&P)", "Previous Page", 176, 38},
    {IDC_FISH_NEXT, "Next(&N)", "Next Page", 215, 38},
};

// The content area's origin in the window: the cells are given from there.
const wxPoint kContentOrigin(skin::kFrame, skin::kContentTop);

// CellRect keeps right and bottom exclusive, so width and height are plain differences. The offset
// moves a rectangle from content coordinates into the window's.
wxRect ToWindow(const CellRect& r) {
    return wxRect(r.left + kContentOrigin.x, r.top + kContentOrigin.y, r.right - r.left, r.bottom - r.top);
}

}  // namespace

CAddFishDlg::CAddFishDlg()
    : CSkinnedDialog(nullptr, kAddFishSkin),
      m_link(new CHyperLink(this, IDC_LINK, DluRect(3, 260, 0, 0).GetPosition(), HomePageUrl())),
      m_model(this),
      m_timer(this) {
    // The total label must stay first in m_statics, because TotalChanged rewrites front() and
    // repaints this same rectangle.
    m_statics.push_back({StaticItem::Label, m_model.TotalText(), 189, 262, 58, 8});
    for (const ButtonSpec& b : kButtons) {
        auto* button = new CHoverButton(this, b.id, b.label, DluRect(b.x, 246, b.w, 12));
        button->SetTooltipText(b.tooltip);
        // Prev and Next are kept so EnablePaging can disable them at the first and last page.
        if (b.id == IDC_FISH_PREV) m_pPrev = button;
        if (b.id == IDC_FISH_NEXT) m_pNext = button;
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.AddFish(); }, IDC_FISH_ADD);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.DeleteFish(); }, IDC_FISH_DELETE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.RandomFish(); }, IDC_FISH_RANDOM);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.ClearFish(); }, IDC_FISH_CLEAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.PrevPage(); }, IDC_FISH_PREV);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.NextPage(); }, IDC_FISH_NEXT);

    // The band keeps its own clicks (close box, dragging): only the content
    // area's reach the cells.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        // Example: a click 150 px right of the frame and 40 px below the content top becomes (150,
        // 40). That is column 1 (102..202) and row 0 (32..122) of the grid, so the second species
        // of the shown page is selected.
        if (e.GetY() >= skin::kContentTop) {
            const wxPoint p = ToCells(e.GetPosition());
            m_model.Click(p.x, p.y);
        }
        // Skipped in every case, so the base dialog's own handling of the press still runs.
        e.Skip();
    });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { m_model.DoubleClick(true); });
    Bind(wxEVT_RIGHT_DCLICK, [this](wxMouseEvent&) { m_model.DoubleClick(false); });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { m_model.Wheel(e.GetWheelRotation()); });
    // Bound after the base's hook, so it sees the keys first.
    Bind(wxEVT_CHAR_HOOK, &CAddFishDlg::OnCharHook, this);
    // Each tick writes the counts, so ending with Esc drops at most the changes made since the
    // last tick.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_model.SaveFishCounts(SettingsPath()); });

    // The counts are loaded before Prev and Next are enabled, and the timer starts last, so no
    // save can come before the load.
    m_model.LoadFishCounts(SettingsPath());
    EnablePaging();
    m_timer.Start(kSaveIntervalMs);
    CentreOnScreen();
}

// Stopped so that no tick reaches the model while the dialog is being torn down.
CAddFishDlg::~CAddFishDlg() { m_timer.Stop(); }

wxPoint CAddFishDlg::ToCells(const wxPoint& p) { return p - kContentOrigin; }

void CAddFishDlg::SaveAndEnd() {
    m_model.SaveFishCounts(SettingsPath());
    EndModal(wxID_OK);
}

// A recognised key goes to the model and is not skipped, so it is consumed even when the model
// does nothing with it. Any other key goes on to the base hook.
void CAddFishDlg::OnCharHook(wxKeyEvent& e) {
    const std::optional<AddFishKey> key = AddFishKeyFor(e.GetKeyCode());
    if (!key) {
        e.Skip();
        return;
    }
    m_model.Key(*key);
}

void CAddFishDlg::PaintContent(wxDC& dc) {
    const wxRect content = DluRect(0, 0, kAddFishSkin.widthUnits, kAddFishSkin.heightUnits);
    wxDCClipper clip(dc, content);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int i = 0; i < kStripeCount; ++i) {
        const std::uint32_t c = kStripeColours[i];
        // Colours are stored as 0xRRGGBB: bits 16..23 are red, 8..15 green and 0..7 blue.
        dc.SetBrush(wxBrush(wxColour((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF)));
        const int x = kStripeWidth * i;
        // The last stripe takes whatever width is left, so the stripes always reach the right edge
        // of the content.
        const int width = i == kStripeCount - 1 ? content.width - x : kStripeWidth;
        dc.DrawRectangle(content.x + x, content.y, width, content.height);
    }

    // The page picture is a fresh copy on each paint, so the selected cell is inverted exactly
    // once per paint and never builds up.
    wxImage page = AddFishPageImage(m_model.Page());
    if (m_model.Selected() != kNoSpecies) InvertCellEllipse(page, FishCellRect(m_model.Selected()));
    dc.DrawBitmap(wxBitmap(page), content.GetPosition());

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(StaticFont());
    // Only the shown page's 25 counts are printed: first is 0, 25 and 50 for pages 0, 1 and 2.
    const int first = m_model.Page() * kCellsPerPage;
    for (int s = first; s < first + kCellsPerPage; ++s) {
        const CellRect cell = FishCellRect(s);
        dc.DrawText(std::to_string(m_model.Count(s)), content.x + cell.left + kCountOffset,
                    content.y + cell.top + kCountOffset);
    }
}

void CAddFishDlg::RefreshContent(const CellRect& r) { RefreshRect(ToWindow(r), false); }

void CAddFishDlg::InvalidateCount(int species) { RefreshContent(FishCountRect(species)); }

void CAddFishDlg::InvalidateCell(int species) { RefreshContent(FishCellRect(species)); }

void CAddFishDlg::PageTurned() {
    EnablePaging();
    // Passing false keeps the background from being erased before the full repaint.
    Refresh(false);
    FocusKeyTarget();
}

void CAddFishDlg::EnablePaging() {
    if (m_pPrev) m_pPrev->Enable(m_model.CanPrevPage());
    if (m_pNext) m_pNext->Enable(m_model.CanNextPage());
}

void CAddFishDlg::TotalChanged() {
    if (m_statics.empty()) return;
    m_statics.front().text = m_model.TotalText();
    // This repaints the same dialog-unit rectangle the label was created with in the constructor.
    RefreshRect(DluRect(189, 262, 58, 8), false);
}
