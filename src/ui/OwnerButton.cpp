/*
 * Turns raw mouse, key and focus events into the press, hover and click behaviour of the drawn
 * buttons. m_bHeld records a mouse press in progress, while m_bPressed is what gets drawn. A click
 * calls the virtual OnClicked only after the press state is cleared and a repaint queued.
 * Subclasses paint in Render and may override OnPointerMove and OnClicked.
 */
#include "ui/OwnerButton.h"

#include <wx/dcbuffer.h>

#include "ui/Artwork.h"

COwnerButton::COwnerButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect,
                           long style)
    : wxControl(parent, id, rect.GetPosition(), rect.GetSize(), style | wxBORDER_NONE) {
    SetLabel(label);
    // A paint-style background, so the buffered paint in OnPaint draws every pixel without an
    // erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(art::ToolCursor(art::kHandCursorId));
    Bind(wxEVT_PAINT, &COwnerButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COwnerButton::OnLeftDown, this);
    // The second press of a double-click is handled like a first press, so releasing it gives
    // another click.
    Bind(wxEVT_LEFT_DCLICK, &COwnerButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &COwnerButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &COwnerButton::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
        SetHover(false);
        e.Skip();
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        // Losing the capture drops the press without producing a click.
        m_bHeld = m_bPressed = false;
        Refresh();
    });
    Bind(wxEVT_KEY_DOWN, &COwnerButton::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &COwnerButton::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

void COwnerButton::SetStateForPicture(bool hover, bool pressed, bool focused) {
    // Nothing is repainted here; the caller renders the picture itself.
    m_bHover = hover;
    m_bPressed = pressed;
    m_bPictureFocus = focused;
}

void COwnerButton::SetHover(bool hover) {
    if (m_bHover == hover) return;
    m_bHover = hover;
    Refresh();
}

void COwnerButton::DoEnable(bool enable) {
    wxControl::DoEnable(enable);
    if (!enable) SetHover(false);
}

void COwnerButton::NotifyParent() {
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // Queued, so the parent's handler runs after the button has finished
    // with the click (and repainted).
    if (GetParent()) wxPostEvent(GetParent(), click);
}

void COwnerButton::OnClicked() { NotifyParent(); }

void COwnerButton::OnPointerMove(wxMouseEvent&) { SetHover(true); }

void COwnerButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void COwnerButton::OnLeftDown(wxMouseEvent&) {
    if (!IsEnabled()) return;
    // Focus lets Space work and the focus rectangle show. Capture keeps release and motion events
    // coming after the pointer leaves the button.
    SetFocus();
    m_bHeld = m_bPressed = true;
    if (!HasCapture()) CaptureMouse();
    Refresh();
}

void COwnerButton::OnLeftUp(wxMouseEvent& e) {
    if (HasCapture()) ReleaseMouse();
    // A click needs the press to have started on the button and the release to land inside it.
    const bool click = m_bHeld && wxRect(GetClientSize()).Contains(e.GetPosition());
    m_bHeld = m_bPressed = false;
    Refresh();
    if (click) OnClicked();
}

void COwnerButton::OnMotion(wxMouseEvent& e) {
    if (m_bHeld) {
        const bool inside = wxRect(GetClientSize()).Contains(e.GetPosition());
        if (inside != m_bPressed) {
            m_bPressed = inside;
            Refresh();
        }
    }
    OnPointerMove(e);
}

void COwnerButton::OnKeyDown(wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_SPACE) {
        e.Skip();
        return;
    }
    if (!m_bPressed) {
        m_bPressed = true;
        Refresh();
    }
}

void COwnerButton::OnKeyUp(wxKeyEvent& e) {
    // A mouse press in progress owns m_bPressed, so releasing Space during it gives no click.
    if (e.GetKeyCode() != WXK_SPACE || !m_bPressed || m_bHeld) {
        e.Skip();
        return;
    }
    m_bPressed = false;
    Refresh();
    OnClicked();
}
