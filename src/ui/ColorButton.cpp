/*
 * Paints the whole client area as one rectangle, filled with the chosen colour and outlined with
 * the white pen; setting a colour asks for a repaint.
 */
#include "ui/ColorButton.h"

#include <wx/dc.h>

CColorButton::CColorButton(wxWindow* parent, wxWindowID id, const wxRect& rect)
    : COwnerButton(parent, id, wxEmptyString, rect) {}

bool CColorButton::SetColor(const wxColour& colour) {
    m_crColor = colour;
    Refresh();
    return true;
}

void CColorButton::Render(wxDC& dc) {
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(wxBrush(m_crColor));
    dc.DrawRectangle(wxRect(GetClientSize()));
}
