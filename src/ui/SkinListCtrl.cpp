/*
 * Colours the rows of the image and music lists from two global current-row indices and turns left
 * clicks into EVT_SKINLIST_CLICK events. ApplyRowColours records the current row and row count it
 * painted; OnIdle compares them with the globals and the list on each idle pass and repaints only
 * on a change, so other code only has to set g_nCurImageRow or g_nCurMusicRow.
 */
#include "ui/SkinListCtrl.h"

#include "ui/DialogIds.h"

int g_nCurImageRow = -1;
int g_nCurMusicRow = -1;

wxDEFINE_EVENT(EVT_SKINLIST_CLICK, wxCommandEvent);

bool SkinRowColours(int id, long row, int curImageRow, int curMusicRow, RowColours* out) {
    int current;
    if (id == IDC_IMAGE_LIST) current = curImageRow;
    else if (id == IDC_MUSIC_LIST) current = curMusicRow;
    else return false;
    out->text = *wxBLACK;
    out->back = row == current ? wxColour(200, 255, 200) : wxColour(196, 184, 130);
    return true;
}

CSkinListCtrl::CSkinListCtrl(wxWindow* parent, wxWindowID id, const wxRect& rect)
    : wxListCtrl(parent, id, rect.GetPosition(), rect.GetSize(), wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN) {
    Bind(wxEVT_IDLE, &CSkinListCtrl::OnIdle, this);
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, [](wxListEvent& e) { e.Veto(); });
    // The rows live in an inner window of the list; its clicks are ours.
    for (wxWindow* child : GetChildren()) child->Bind(wxEVT_LEFT_UP, &CSkinListCtrl::OnClickUp, this);
}

void CSkinListCtrl::ApplyRowColours() {
    const int current = GetId() == IDC_MUSIC_LIST ? g_nCurMusicRow : g_nCurImageRow;
    m_appliedCurrent = current;
    m_appliedCount = GetItemCount();
    for (long row = 0; row < GetItemCount(); ++row) {
        RowColours c;
        // A list that is neither image nor music returns at the first row and keeps its own
        // colours; the applied values are still recorded, so OnIdle does not try again.
        if (!SkinRowColours(GetId(), row, g_nCurImageRow, g_nCurMusicRow, &c)) return;
        SetItemTextColour(row, c.text);
        SetItemBackgroundColour(row, c.back);
    }
}

void CSkinListCtrl::SetRowTexts(const std::vector<std::string>& texts) {
    bool same = GetItemCount() == static_cast<int>(texts.size());
    for (std::size_t i = 0; same && i < texts.size(); ++i)
        same = GetItemText(static_cast<long>(i)).utf8_string() == texts[i];
    // Equal texts leave the rows, their selection and their colours untouched.
    if (same) return;
    DeleteAllItems();
    for (std::size_t i = 0; i < texts.size(); ++i) InsertItem(static_cast<long>(i), wxString::FromUTF8(texts[i]));
}

void CSkinListCtrl::OnIdle(wxIdleEvent& e) {
    const int current = GetId() == IDC_MUSIC_LIST ? g_nCurMusicRow : g_nCurImageRow;
    if (current != m_appliedCurrent || GetItemCount() != m_appliedCount) ApplyRowColours();
    e.Skip();
}

void CSkinListCtrl::OnClickUp(wxMouseEvent& e) {
    e.Skip();
    // After the list has made its selection.
    CallAfter([this] {
        wxCommandEvent click(EVT_SKINLIST_CLICK, GetId());
        click.SetEventObject(this);
        click.SetInt(int(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
        ProcessWindowEvent(click);
    });
}
