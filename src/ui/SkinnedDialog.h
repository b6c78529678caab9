#pragma once

#include <string>
#include <vector>
#include <wx/dialog.h>

#include "ui/SkinCaption.h"
#include "ui/StaticTable.h"

// A dialog without system decorations that paints its own caption band,
// title, close box and frame (the window manager cannot be asked to paint
// a skin on GTK). The cross closes it through the dialog's own close path;
// pressing elsewhere on the band drags the window. Esc and Enter are taken
// before wx's own dialog handling and given to the dialog.
class CSkinnedDialog : public wxDialog {
public:
    struct Skin {
        std::string windowName;  // what the system sees, e.g. "Vantrel - Settings"
        std::string title;       // what the band shows, blanks kept
        int titleX;
        int widthUnits, heightUnits;  // the content area in dialog units
        int backgroundId;             // 272, or 0 for a plain background
    };

    CSkinnedDialog(wxWindow* parent, const Skin& skin);

    // The caption-button rectangle of the last paint (window coordinates).
    WinRect m_rcCaptionButtons;

    const Skin& GetSkin() const { return m_skin; }

    // Paints the whole window as the screen shows it (for paint tests and
    // the gallery as well as for the screen).
    void Render(wxDC& dc);

protected:
    // The close box; each dialog's own close path.
    virtual void OnCloseBox() = 0;
    virtual void OnEscapeKey() = 0;
    virtual void OnEnterKey() = 0;
    // The dialog's own painting over its background (the labels of the
    // table are painted over it).
    virtual void PaintContent(wxDC&) {}

    std::vector<StaticItem> m_statics;

    // Gives the keyboard back to the dialog (GTK hands keys to a control only).
    void FocusKeyTarget() { m_pKeyTarget->SetFocus(); }

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& e);
    void OnLeftUp(wxMouseEvent& e);
    void OnMotion(wxMouseEvent& e);
    void OnCaptureLost(wxMouseCaptureLostEvent&);
    void OnCharHook(wxKeyEvent& e);

    Skin m_skin;
    wxWindow* m_pKeyTarget;
    bool m_bDragging = false;
    bool m_bClosePressed = false;
    wxPoint m_dragOffset;  // from the window's origin to the pointer
};
