#pragma once

#include "ui/OwnerButton.h"

// A flat colour swatch in a one-pixel white frame; red until given a colour.
// A click tells the parent (which opens the colour chooser).
class CColorButton : public COwnerButton {
public:
    CColorButton(wxWindow* parent, wxWindowID id, const wxRect& rect);

    wxColour GetColor() const { return m_crColor; }
    bool SetColor(const wxColour& colour);
    void Render(wxDC& dc) override;

private:
    wxColour m_crColor{255, 0, 0};
};
