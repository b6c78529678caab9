#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// Measuring what was drawn: the bounding box of the pixels in `area` that
// `ink` picks (empty when none), and its centre.
using InkTest = std::function<bool(unsigned char r, unsigned char g, unsigned char b)>;

inline wxRect InkBox(const wxImage& img, const wxRect& area, const InkTest& ink) {
    int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = area.x - 1, bottom = area.y - 1;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x) {
            if (!ink(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return right < left ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

inline int InkCount(const wxImage& img, const wxRect& area, const InkTest& ink) {
    int n = 0;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x) n += ink(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    return n;
}

// Twice the centre, so odd and even widths both stay whole numbers.
inline int CentreX2(const wxRect& r) { return 2 * r.x + r.width - 1; }
inline int CentreY2(const wxRect& r) { return 2 * r.y + r.height - 1; }

// Within `tolerance` of the colour in every channel.
inline InkTest NearColour(const wxColour& c, int tolerance) {
    return [=](unsigned char r, unsigned char g, unsigned char b) {
        return std::abs(r - c.Red()) <= tolerance && std::abs(g - c.Green()) <= tolerance &&
               std::abs(b - c.Blue()) <= tolerance;
    };
}
