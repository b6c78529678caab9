/*
 * Makes the borderless frame that covers one display and the GL canvas inside it, and passes the
 * canvas's key, mouse, cursor and paint events to the aquarium view. Each handler first writes a
 * trace line to debug output, then forwards only when a view is attached.
 */
#include "app/DisplayCanvas.h"

#include <cstdio>
#include <wx/dcclient.h>

#include "app/AquariumView.h"
#include "app/ProgramIcon.h"
#include "platform/GLCurrent.h"
#include "platform/MessageBox.h"
#include "platform/Windowing.h"

namespace {

// Double-buffered RGBA with 24 colour and 16 depth bits.
wxGLAttributes DisplayAttributes() {
    wxGLAttributes attrs;
    attrs.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(8, 8, 8, 0).Depth(16).EndList();
    return attrs;
}

}  // namespace

// Borderless and black, so the display shows black until the canvas draws its first frame.
CDisplayWindow::CDisplayWindow(wxWindow* owner, const wxString& title, const wxPoint& pos,
                               const wxSize& size, bool listed)
    : wxFrame(owner, wxID_ANY, title, pos, size, wxBORDER_NONE) {
    SetBackgroundColour(*wxBLACK);
    SetIcons(ProgramIcon());
    plat::SetListed(this, listed);
}

// wxWANTS_CHARS sends keys such as Tab and the arrows to OnKeyDown instead of using them to move
// focus.
CDisplayCanvas::CDisplayCanvas(wxWindow* parent, CAquariumView* view)
    : wxGLCanvas(parent, DisplayAttributes(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_pView(view) {
    // With the paint background style, wx erases nothing before the paint handler runs.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_KEY_DOWN, &CDisplayCanvas::OnKeyDown, this);
    for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK,
                      wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP})
        Bind(type, &CDisplayCanvas::OnMouse, this);
    Bind(wxEVT_SET_CURSOR, &CDisplayCanvas::OnSetCursor, this);
    Bind(wxEVT_PAINT, &CDisplayCanvas::OnPaint, this);
}

bool CDisplayCanvas::IsSupported() {
    // The GLX check runs first, so the pixel format is only queried on a server that has GLX.
    return plat::ServerHasOpenGL() && wxGLCanvas::IsDisplaySupported(DisplayAttributes());
}

void CDisplayCanvas::Trace(const wxEvent& e, long param) {
    char line[256];
    // snprintf cuts the line at 255 characters; the parameter is the key code for keys and 0 for
    // every other event.
    std::snprintf(line, sizeof line, "未处理消息: uMsg = %d, wParam = %ld",
                  static_cast<int>(e.GetEventType()), param);
    plat::DebugOutput(line);
}

void CDisplayCanvas::OnKeyDown(wxKeyEvent& e) {
    Trace(e, e.GetKeyCode());
    if (m_pView) m_pView->OnDisplayKeyDown(e.GetKeyCode());
}

void CDisplayCanvas::OnMouse(wxMouseEvent& e) {
    Trace(e, 0);
    if (!m_pView) return;
    const wxPoint p = e.GetPosition();
    if (e.Moving() || e.Dragging()) {
        m_pView->UpdateToolCursor();
    } else if (e.LeftDown()) {
        // Focus moves to the canvas first, so later key presses reach OnKeyDown.
        SetFocus();
        m_pView->OnDisplayLButtonDown(p.x, p.y);
    } else if (e.LeftUp()) {
        m_pView->OnDisplayLButtonUp(p.x, p.y);
        // Clearing the flag ends the zoom steps that OnTimer takes while a camera tool's button is
        // held.
        m_pView->m_bButtonDown = false;
        m_pView->UpdateToolCursor();
    } else if (e.LeftDClick()) {
        // wx sends this in place of the second left-down, and the view receives it as a release.
        m_pView->OnDisplayLButtonUp(p.x, p.y);
    } else if (e.RightDown()) {
        // The popup menu is placed in screen coordinates, converted from the canvas point.
        const wxPoint s = ClientToScreen(p);
        m_pView->ShowDisplayPopupMenu(this, s.x, s.y);
    }
}

void CDisplayCanvas::OnSetCursor(wxSetCursorEvent& e) {
    Trace(e, 0);
    if (m_pView) m_pView->UpdateToolCursor();
}

void CDisplayCanvas::OnPaint(wxPaintEvent& e) {
    // Validate only: every frame is drawn by the view's timer.
    Trace(e, 0);
    wxPaintDC dc(this);
}
