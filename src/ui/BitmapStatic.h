#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

// A picture that reports clicks: a press and release on it sends a command
// event (wxEVT_BUTTON) with its id to the parent. wxStaticBitmap gets no
// clicks on GTK, so the dialogs' clickable pictures are this.
//
// A shown picture lets the dialog's background through where it has no
// pixels. Under a compositing window manager the dialog itself lays every
// see-through child over its own painting, reading the child's window; a
// picture created hidden never gets a window, so it is made opaque (it
// never paints anyway), or every repaint of the dialog would warn.
class CBitmapStatic : public wxControl {
public:
    CBitmapStatic(wxWindow* parent, wxWindowID id, const wxRect& rect, const wxBitmap& bitmap,
                  bool seeThrough = true);

    void SetBitmap(const wxBitmap& bitmap);

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftUp(wxMouseEvent& e);

    wxBitmap m_bitmap;
};
