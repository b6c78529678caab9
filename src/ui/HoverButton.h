#pragma once

#include <wx/bitmap.h>

#include "ui/OwnerButton.h"
#include "ui/WinRect.h"

// The shade i (0..63) of the face gradient in one of the four states.
wxColour HoverShade(int i, bool hover, bool highlight);
// The shade of the face row d pixels below its top for a face `height`
// pixels high (rows 0..height inclusive); -1 when the face has no height,
// which draws no gradient.
int HoverRowShade(int d, int height);

enum class HoverBorder { None, Focus, Hover };
// Hovering shows the orange border, focus alone the blue one.
HoverBorder HoverBorderFor(bool hover, bool focused);

// The look of the list dialogs' icon buttons: a 32 x 32 icon, the same
// hovered or not, and a tooltip.
struct HoverButtonLook {
    int icon;
    const char* tooltip;
};

// The program's push button: a rounded face with a 64-shade gradient that
// follows hover and focus, an orange (hover) or blue (focus) border, the
// caption centred 15 pixels right of the middle with "&" underlining the
// next letter, an optional icon, and a tooltip.
class CHoverButton : public COwnerButton {
public:
    CHoverButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect);

    // The icons by id (hover, normal; 0 for the same as hover) and their size.
    void SetIcon(int hoverIconId, int normalIconId, int cx, int cy);
    void SetTooltipText(const wxString& text, bool activate = true);
    void SetLook(const HoverButtonLook& look);
    void Render(wxDC& dc) override;

private:
    void DrawGradient(wxDC& dc, const WinRect& face, bool highlight);
    void DrawHoverBorder(wxDC& dc, const WinRect& r, bool focused);
    void DrawCaption(wxDC& dc, const WinRect& r);
    void DrawIcon(wxDC& dc, const WinRect& r, bool focused);

    wxBitmap m_hIconHover, m_hIconNormal;
    int m_cxIcon = 0, m_cyIcon = 0;
};
