#pragma once

#include <wx/control.h>

#include "ui/SliderModel.h"

// A slider drawn in the program's own way (wxSlider cannot be custom-drawn
// on GTK): default ticks at both ends, a channel framed in green, an
// elliptic grey thumb with a green outline, shown as a green-on-grey
// checkerboard while dragged, and a white and a green dot at its ends.
// Every move sends the wx scroll events and wxEVT_SLIDER to the parent.
class CSkinSlider : public wxControl {
public:
    CSkinSlider(wxWindow* parent, wxWindowID id, const wxRect& rect, long style = 0);

    void SetRange(int min, int max);
    void SetPos(int pos);
    int GetPos() const { return m_model.GetPos(); }
    int GetRangeMin() const { return m_model.GetMin(); }
    int GetRangeMax() const { return m_model.GetMax(); }
    void SetLineSize(int n) { m_model.SetLineSize(n); }
    void SetPageSize(int n) { m_model.SetPageSize(n); }
    // The thumb's fill and the checkerboard's background; the rest is green.
    void SetBackColor(const wxColour& back);

    bool IsDragging() const { return m_bDragging; }
    // For the gallery and tests: draw the thumb as if dragged.
    void SetDraggingForPicture(bool dragging) { m_bDragging = dragging; }
    void Render(wxDC& dc);

    static const wxColour kGreen;

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent& e);
    void OnLeftUp(wxMouseEvent& e);
    void OnMotion(wxMouseEvent& e);
    void OnKeyDown(wxKeyEvent& e);
    void Send(wxEventType type);
    void MoveTo(int pos, wxEventType type);
    int Along(const wxPoint& p) const { return m_style & kSliderVert ? p.y : p.x; }

    long m_style;
    SliderModel m_model;
    bool m_bDragging = false;
    int m_grab = 0;  // pointer offset from the thumb's centre when the drag began
    wxColour m_crBack;
};
