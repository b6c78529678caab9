/*
 * Turns keys, left-button clicks and popup-menu choices on the display windows into tool modes,
 * click flags, ripples and dialogs. The tool mode lives in m_nToolMode and is mirrored into the
 * toolbar dialog's selected tool, so the two stay in step. Every handler that changes the mode or
 * the button state ends by calling UpdateToolCursor, which maps the mode and the button state to a
 * cursor and sets it on each display canvas. Dialogs opened from the menu are placed over the
 * window the menu was opened on, and focus goes back to that window afterwards.
 */
#include <wx/defs.h>

#include "app/AquariumApp.h"
#include "app/AquariumView.h"
#include "app/DisplayCanvas.h"
#include "app/FrameCapture.h"
#include "ui/AddFishDlg.h"
#include "ui/Artwork.h"
#include "ui/CustomBackgroundDlg.h"
#include "ui/CustomMusicDlg.h"
#include "ui/ModelessDialogs.h"
#include "ui/SettingsDlg.h"
#include "ui/OwnerDrawMenu.h"
#include "platform/Windowing.h"

namespace {

// For one tool, the cursor id shown while the button is up and the one shown while it is held.
struct CursorPair {
    int tool, up, held;
};
// Looked up by tool in UpdateToolCursor. A tool that is not listed here keeps whatever cursor it
// already has.
const CursorPair kCursors[] = {
    {ID_TOUCH_FISH, 158, 159},   {ID_FEED_FISH, 163, 164},     {ID_ZOOM_IN_FISH, 167, 177},
    {ID_ZOOM_OUT_FISH, 169, 178}, {ID_RIPPLE, 234, 234},        {ID_CAMERA_PUSH, 252, 249},
    {ID_CAMERA_PULL, 250, 251},
};

struct MenuEntry {
    const char* label;
    int icon, command;
};
// The popup menu's items, in order. Each item uses the same icon whether or not it is selected.
const MenuEntry kMenu[] = {
    {"  Feed Fish", 133, ID_FEED_FISH},
    {"  Touch Fish", 160, ID_TOUCH_FISH},
    {"  Ripple", 232, ID_RIPPLE},
    {"  Zoom In Fish", 134, ID_ZOOM_IN_FISH},
    {"  Zoom Out Fish", 135, ID_ZOOM_OUT_FISH},
    {"  Add/Delete Fish", 180, ID_ADD_DELETE_FISH},
    {"  Aquarium Settings", 137, ID_AQUARIUM_SETTINGS},
    {"  Custom Music", 253, ID_CUSTOM_MUSIC},
    {"  Custom Background", 374, ID_CUSTOM_BACKGROUND},
    {"  Exit", 175, ID_EXIT},
};

}  // namespace

// The first request for an id builds the cursor with art::ToolCursor and stores it. Later requests
// return the stored one without building it again.
wxCursor CAquariumView::CursorFor(int id) {
    auto it = m_cursors.find(id);
    if (it == m_cursors.end()) it = m_cursors.emplace(id, art::ToolCursor(id)).first;
    return it->second;
}

// The id is -1 when the mode is neither the hide-cursor tool nor in kCursors, 0 for a blank
// cursor, and otherwise the table's up or held id. Returns false only when the cursor is hidden,
// and true when a cursor is shown or left unchanged.
bool CAquariumView::UpdateToolCursor() {
    int id = -1;
    if (m_nToolMode == ID_HIDE_CURSOR) {
        id = 0;
    } else {
        for (const CursorPair& c : kCursors)
            if (c.tool == m_nToolMode) id = m_bButtonDown ? c.held : c.up;
    }
    if (id < 0) return true;  // any other tool keeps the cursor it has
    const wxCursor cursor = id == 0 ? wxCursor(wxCURSOR_BLANK) : CursorFor(id);
    for (int i = 0; i < m_nDisplayCount; ++i)
        if (m_displays[i].hDC) m_displays[i].hDC->SetCursor(cursor.IsOk() ? cursor : wxCursor(wxCURSOR_BLANK));
    m_nCursorId = id;
    return id != 0;
}

// Esc asks to leave and F1 toggles the help overlay; neither changes the tool. F2 to F7 set the
// toolbar selection and the mode to the same tool before the cursor is refreshed. Any other key is
// ignored.
void CAquariumView::OnDisplayKeyDown(int keyCode) {
    int tool = 0;
    switch (keyCode) {
        case WXK_ESCAPE:
            OnDisplayCloseRequest();
            return;
        case WXK_F1:
            m_bShowHelp = !m_bShowHelp;
            return;
        case WXK_F2: tool = ID_FEED_FISH; break;
        case WXK_F3: tool = ID_TOUCH_FISH; break;
        case WXK_F4: tool = ID_RIPPLE; break;
        case WXK_F5: tool = ID_ZOOM_IN_FISH; break;
        case WXK_F6: tool = ID_ZOOM_OUT_FISH; break;
        case WXK_F7: tool = ID_HIDE_CURSOR; break;
        default: return;
    }
    m_toolbarDlg.m_nSelectedTool = tool;
    m_nToolMode = tool;
    UpdateToolCursor();
}

// The position is stored before the dispatch because the ripple reads it. For example, with a
// screen height of 1080, a click at y = 100 adds a ripple at y = 980.
void CAquariumView::OnDisplayLButtonDown(int x, int y) {
    m_nMouseX = x;
    m_nMouseY = y;
    m_bButtonDown = true;
    switch (m_nToolMode) {
        case ID_FEED_FISH: m_bFeedClick = true; break;
        case ID_TOOL_PICK: m_bPickClick = true; break;
        case ID_TOOL_MARK: m_bMarkClick = true; break;
        case ID_RIPPLE:
            // Counted from the bottom of the primary screen, whichever display was clicked.
            if (m_pRipple) m_pRipple->AddRipple(m_nMouseX, m_nScreenHeight - m_nMouseY);
            break;
        default: break;
    }
    UpdateToolCursor();
}

void CAquariumView::OnDisplayLButtonUp(int, int) { UpdateToolCursor(); }

// Selects the ripple tool through the F4 path, so the toolbar and cursor match, then presses and
// releases at each test point. When the list is empty, nothing changes, including the tool mode.
void CAquariumView::StartTestRipples() {
    const std::vector<std::pair<int, int>> points = TestRipplePoints();
    if (points.empty()) return;
    OnDisplayKeyDown(WXK_F4);
    for (const auto& [x, y] : points) {
        OnDisplayLButtonDown(x, y);
        OnDisplayLButtonUp(x, y);
    }
}

void CAquariumView::OnDisplayCloseRequest() {
    // Every display window lives as long as the view: a request to close one
    // (Esc, or the window manager's close command) is a request to leave.
    GetParent()->Close(true);
}

// Remembers the clicked window's top-level frame, which DialogOwner then prefers. The chosen
// command id goes to OnCommand.
void CAquariumView::ShowDisplayPopupMenu(wxWindow* window, int screenX, int screenY) {
    m_pMenuOwner = wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow);
    auto* menu = new COwnerDrawMenu(window);
    for (const MenuEntry& e : kMenu) {
        PopupMenuItem item;
        item.nIconId = e.icon;
        item.nSelectedIconId = e.icon;
        item.strText = e.label;
        menu->AppendItem(e.command, &item);
    }
    menu->TrackPopupMenu(screenX, screenY, [this](int id) { OnCommand(id); });
}

// Every id becomes the tool mode, dialog commands included, but only non-dialog commands update
// the toolbar selection. Add/Delete Fish runs modally and returns focus once it closes. The other
// dialogs are modeless, and only the background dialog is made stay-on-top. Exit calls OnDestroy
// before ExitProcessNow.
void CAquariumView::OnCommand(int id) {
    m_nToolMode = id;
    const bool dialog = id == ID_ADD_DELETE_FISH || id == ID_AQUARIUM_SETTINGS ||
                        id == ID_CUSTOM_MUSIC || id == ID_CUSTOM_BACKGROUND;
    if (!dialog) m_toolbarDlg.m_nSelectedTool = id;

    // Dialogs open above the display window the menu was opened on, on its
    // monitor; the manager hands the focus back to that window when they close.
    wxTopLevelWindow* owner = DialogOwner();
    // A null dialog pointer is ignored. Otherwise the dialog is placed above the owner, shown, and
    // raised.
    auto showCentred = [owner](wxDialog* dlg, bool topmost) {
        if (!dlg) return;
        if (topmost) dlg->SetWindowStyleFlag(dlg->GetWindowStyleFlag() | wxSTAY_ON_TOP);
        plat::PlaceAbove(dlg, owner);
        dlg->Show();
        dlg->Raise();
    };
    switch (id) {
        case ID_ADD_DELETE_FISH: {
            CAddFishDlg dlg;
            // Our owner, not one wx would pick for a dialog without a parent.
            dlg.SetWindowStyleFlag(dlg.GetWindowStyleFlag() | wxDIALOG_NO_PARENT);
            plat::PlaceAbove(&dlg, owner);
            dlg.ShowModal();
            ReturnFocus();
            break;
        }
        case ID_AQUARIUM_SETTINGS: showCentred(m_pSettingsDlg, false); break;
        case ID_CUSTOM_MUSIC: showCentred(m_pCustomMusicDlg, false); break;
        case ID_CUSTOM_BACKGROUND: showCentred(m_pCustomBackgroundDlg, true); break;
        case ID_EXIT:
            OnDestroy();
            ExitProcessNow();
            break;
        default: break;
    }
}

// Prefers the window the popup menu came from, then the key display's window. Returns null when
// neither exists.
wxTopLevelWindow* CAquariumView::DialogOwner() {
    if (m_pMenuOwner) return m_pMenuOwner;
    MonitorRecord* keys = KeyDisplay();
    return keys ? keys->hWnd : nullptr;
}

// Focus moves only when the owner is one of the display windows; it is given to that window's
// canvas.
void CAquariumView::ReturnFocus() {
    wxTopLevelWindow* owner = DialogOwner();
    for (int i = 0; i < m_nDisplayCount; ++i)
        if (owner && m_displays[i].hWnd == owner) plat::TakeFocus(owner, m_displays[i].hDC);
}
