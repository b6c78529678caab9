/*
 * Draws the stored bitmap at the top-left corner with its mask, and turns a left-button release
 * inside the client area into a wxEVT_BUTTON command with the control's id.
 */
#include "ui/BitmapStatic.h"

#include <wx/dcclient.h>

CBitmapStatic::CBitmapStatic(wxWindow* parent, wxWindowID id, const wxRect& rect, const wxBitmap& bitmap,
                             bool seeThrough)
    : m_bitmap(bitmap) {
    // wxBG_STYLE_TRANSPARENT only takes effect when it is set before Create.
    if (seeThrough) SetBackgroundStyle(wxBG_STYLE_TRANSPARENT);
    Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE);
    Bind(wxEVT_PAINT, &CBitmapStatic::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CBitmapStatic::OnLeftUp, this);
}

void CBitmapStatic::SetBitmap(const wxBitmap& bitmap) {
    m_bitmap = bitmap;
    Refresh();
}

void CBitmapStatic::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, 0, 0, true);
}

void CBitmapStatic::OnLeftUp(wxMouseEvent& e) {
    // A release outside, such as after dragging off the picture, sends nothing.
    if (!wxRect(GetClientSize()).Contains(e.GetPosition())) return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}
