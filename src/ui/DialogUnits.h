#pragma once

#include <wx/gdicmn.h>

#include "ui/SkinCaption.h"

// Dialog layouts are given in dialog units; one unit is a fixed 2 pixels on
// both axes (not derived from a font, so every dialog has the same size on
// every system). Rectangles land in the content area, below the band.
inline constexpr int kPixelsPerUnit = 2;

inline constexpr int DluToPx(int units) { return units * kPixelsPerUnit; }

inline wxRect DluRect(int x, int y, int w, int h) {
    return wxRect(skin::kFrame + DluToPx(x), skin::kContentTop + DluToPx(y), DluToPx(w), DluToPx(h));
}
