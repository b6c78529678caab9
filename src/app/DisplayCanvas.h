#pragma once

#include <wx/frame.h>
#include <wx/glcanvas.h>

class CAquariumView;

// The borderless window over one display, filled by its GL canvas. The
// desktop lists one of them (the primary display's) as the program's window
// in its window switcher, pager and taskbar, so the user can always switch
// back to the aquarium; the others stay out of those lists.
class CDisplayWindow : public wxFrame {
public:
    CDisplayWindow(wxWindow* owner, const wxString& title, const wxPoint& pos, const wxSize& size,
                   bool listed);
};

// The GL canvas of one display. It hands every key and mouse event to the
// view; the frame loop does all drawing.
class CDisplayCanvas : public wxGLCanvas {
public:
    CDisplayCanvas(wxWindow* parent, CAquariumView* view);

    // True when the X server can give display windows the pixel format
    // below (a server without GLX cannot).
    static bool IsSupported();

private:
    void Trace(const wxEvent& e, long param);
    void OnKeyDown(wxKeyEvent& e);
    void OnMouse(wxMouseEvent& e);
    void OnSetCursor(wxSetCursorEvent& e);
    void OnPaint(wxPaintEvent&);

    CAquariumView* m_pView;
};
