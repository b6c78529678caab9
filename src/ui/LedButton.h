#pragma once

#include <wx/bitmap.h>

#include "ui/OwnerButton.h"
#include "ui/WinRect.h"

// Style bits of the LED button: the text left of the indicator, and the
// text's alignment (anything else is left-aligned).
inline constexpr long kLedLeftText = 0x20;
inline constexpr long kLedAlignMask = 0xF00;
inline constexpr long kLedCentre = 0x300;
inline constexpr long kLedRight = 0x200;

// Where an LED button draws: the face, the focus rectangle, the indicator
// (LED or icon) and the text area left beside it.
struct LedGeometry {
    WinRect face, focus, indicator, text;
};

// `indicatorSize` is the LED size, or the on-icon's width in the icon form.
LedGeometry LayoutLed(const WinRect& item, long style, int indicatorSize, bool iconForm, bool pressed);

// A check request of 1 or 2 turns the LED on; anything else off.
int CheckFromRequest(int request);

// A check box or radio item drawn as a round LED (or one of two icons)
// beside its caption, with a highlighted face while the pointer is over it.
// A click toggles it, repaints, then tells the parent (so the parent's
// handler reads the new state).
class CLedButton : public COwnerButton {
public:
    CLedButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect, long ledStyle = 0);

    void SetCheck(int request, bool repaint = true);
    int GetCheck() const { return m_nCheck; }
    bool SetLedColors(const wxColour& on, const wxColour& off);
    // Loads both icons of the program; false (and the LED form) when either
    // is missing.
    bool SetIcons(int onIconId, int offIconId);
    bool SetIconHandles(const wxBitmap& on, const wxBitmap& off);
    void FreeIcons();
    void CancelHover() { SetHover(false); }

    void Render(wxDC& dc) override;

private:
    void OnClicked() override;
    void OnPointerMove(wxMouseEvent& e) override;
    void DrawCaption(wxDC& dc, WinRect r);

    long m_dwStyle;
    int m_nCheck = 0;
    int m_nLedSize = 15;
    wxColour m_crLedOn{0, 255, 0};
    wxColour m_crLedOff{0, 127, 0};
    wxBitmap m_hIconOn, m_hIconOff;
};
