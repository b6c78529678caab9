#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <wx/popupwin.h>

// The item data of one popup entry.
struct PopupMenuItem {
    int nIconId = 0;
    int nSelectedIconId = 0;
    std::string strText;
};

// The right-click popup menu: every entry 135 x 40 with its 24 x 24 icon in a
// grey strip on the left and the label beside it; the entry under the
// pointer is a white box in a black frame with its icon shifted up-left.
class COwnerDrawMenu : public wxPopupTransientWindow {
public:
    static constexpr int kItemWidth = 135;
    static constexpr int kItemHeight = 40;

    explicit COwnerDrawMenu(wxWindow* owner);

    // Adds an entry with a copy of its item data. A null item draws nothing.
    void AppendItem(int commandId, const PopupMenuItem* item);

    // Shows the menu with its left edge at screen point (x, y). When an entry
    // is chosen the menu closes and `onCommand` receives its command id.
    void TrackPopupMenu(int x, int y, std::function<void(int)> onCommand);

    // Paints one entry into `dc` at `rect` (exposed for tests).
    static void DrawItem(wxDC& dc, const wxRect& rect, const PopupMenuItem* item, bool selected);

    // The labels' font.
    static wxFont LabelFont();

private:
    struct Entry {
        int commandId;
        std::optional<PopupMenuItem> item;
    };

    int HitTest(const wxPoint& p) const;
    void OnDismiss() override;
    void OnPaint(wxPaintEvent&);
    void OnMotion(wxMouseEvent& e);
    void OnLeave(wxMouseEvent&);
    void OnButtonUp(wxMouseEvent& e);
    void Choose(int index);

    std::vector<Entry> m_entries;
    std::function<void(int)> m_onCommand;
    int m_nSelected = -1;
    bool m_bMoved = false;
};
