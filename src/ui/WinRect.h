#pragma once

#include <wx/gdicmn.h>

// A rectangle kept as its four edges (right and bottom exclusive). The
// controls' drawing rules are stated edge by edge, and following them in
// this form keeps every off-by-one where the rule puts it.
struct WinRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    WinRect Deflated(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    WinRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    wxRect ToWx() const { return wxRect(left, top, right - left, bottom - top); }
    static WinRect FromWx(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
    bool operator==(const WinRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
