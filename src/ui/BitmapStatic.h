#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

// A picture that reports clicks: a press and release on it sends a command
// event (wxEVT_BUTTON) with its id to the parent. wxStaticBitmap gets no
// clicks on GTK, so the dialogs' clickable pictures are this.
class CBitmapStatic : public wxControl {
public:
    CBitmapStatic(wxWindow* parent, wxWindowID id, const wxRect& rect, const wxBitmap& bitmap);

    void SetBitmap(const wxBitmap& bitmap);

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftUp(wxMouseEvent& e);

    wxBitmap m_bitmap;
};
