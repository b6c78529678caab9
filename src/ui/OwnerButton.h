#pragma once

#include <wx/control.h>

// What the program's drawn buttons share: press with the mouse (the press
// shows only while the pointer stays on the button), a click on release
// over it, a quick second press counting as another click, Space as a
// click while focused, the hand cursor, and painting through one Render
// that tests and the gallery can call on any DC.
class COwnerButton : public wxControl {
public:
    COwnerButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect, long style = 0);

    virtual void Render(wxDC& dc) = 0;

    bool IsPressed() const { return m_bPressed; }
    bool IsHover() const { return m_bHover; }

    // For the gallery and tests: show a state without a pointer or focus.
    void SetStateForPicture(bool hover, bool pressed, bool focused = false);

protected:
    // A click: runs after the release. The default tells the parent with a
    // command event carrying the button's id.
    virtual void OnClicked();
    // A pointer move over the button; the default hovers.
    virtual void OnPointerMove(wxMouseEvent& e);
    void SetHover(bool hover);
    void NotifyParent();
    bool ShowsFocus() const { return m_bPictureFocus || HasFocus(); }
    // A disabled button gets no pointer events, so no leave either: it drops
    // its hover when it is disabled (the click that disables it leaves the
    // pointer on it).
    void DoEnable(bool enable) override;

    bool m_bHover = false;
    bool m_bPressed = false;

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& e);
    void OnLeftUp(wxMouseEvent& e);
    void OnMotion(wxMouseEvent& e);
    void OnKeyDown(wxKeyEvent& e);
    void OnKeyUp(wxKeyEvent& e);

    bool m_bPictureFocus = false;
    bool m_bHeld = false;  // the mouse button went down on us and is still down
};
