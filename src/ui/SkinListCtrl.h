#pragma once

#include <string>
#include <vector>
#include <wx/listctrl.h>

// The rows shown as current in the image and music lists; -1 for none.
extern int g_nCurImageRow;
extern int g_nCurMusicRow;

// The colours of one row of a list with control id `id`: the image list
// (1015) and the music list (1016) draw black on sand, their current row on
// pale green; any other list keeps its own colours (returns false).
struct RowColours {
    wxColour text, back;
};
bool SkinRowColours(int id, long row, int curImageRow, int curMusicRow, RowColours* out);

// The click on a row, reported after the selection is made, also when the
// row was already selected.
wxDECLARE_EVENT(EVT_SKINLIST_CLICK, wxCommandEvent);

// A report-mode list that colours its rows by the rule above, repaints them
// when the current row changes, reports every left click on it, and refuses
// label editing.
class CSkinListCtrl : public wxListCtrl {
public:
    CSkinListCtrl(wxWindow* parent, wxWindowID id, const wxRect& rect);

    // Applies the row colours now (also done by itself when rows or the
    // current row change).
    void ApplyRowColours();
    // Shows `texts` (UTF-8) as the rows' first column. The rows are rebuilt
    // only when they differ, so a timer may show its state often.
    void SetRowTexts(const std::vector<std::string>& texts);

private:
    void OnIdle(wxIdleEvent& e);
    void OnClickUp(wxMouseEvent& e);

    int m_appliedCurrent = -2;
    int m_appliedCount = -1;
};
