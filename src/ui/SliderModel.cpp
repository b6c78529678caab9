/*
 * Keeps a slider's clamped position, range and step sizes, maps keys to moves, and does the pixel
 * geometry shared by drawing and hit testing. LayoutAlong works in a horizontal frame and
 * LayoutSlider swaps axes for vertical styles; SliderPosAt inverts the same position-to-centre
 * mapping, so a drag lands where the thumb is drawn.
 */
#include "ui/SliderModel.h"

#include <algorithm>
#include <wx/defs.h>

void SliderModel::SetRange(int min, int max) {
    // Arguments in either order give min <= max, e.g. SetRange(100, 0) gives 0..100.
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    // A page is a fifth of the range, as the system's trackbars have it.
    m_page = std::max(1, (m_max - m_min) / 5);
    // Re-clamps the current position into the new range.
    SetPos(m_pos);
}

void SliderModel::SetPos(int pos) { m_pos = std::clamp(pos, m_min, m_max); }

bool SliderModel::Apply(Move move) {
    const int before = m_pos;
    switch (move) {
        case Move::LineUp: SetPos(m_pos - m_line); break;
        case Move::LineDown: SetPos(m_pos + m_line); break;
        case Move::PageUp: SetPos(m_pos - m_page); break;
        case Move::PageDown: SetPos(m_pos + m_page); break;
        case Move::Top: SetPos(m_min); break;
        case Move::Bottom: SetPos(m_max); break;
        case Move::None: break;
    }
    // True only when the clamped position changed, e.g. LineUp at the minimum returns false.
    return m_pos != before;
}

SliderModel::Move MoveForKey(int key) {
    switch (key) {
        case WXK_LEFT:
        case WXK_UP: return SliderModel::Move::LineUp;
        case WXK_RIGHT:
        case WXK_DOWN: return SliderModel::Move::LineDown;
        case WXK_PAGEUP: return SliderModel::Move::PageUp;
        case WXK_PAGEDOWN: return SliderModel::Move::PageDown;
        case WXK_HOME: return SliderModel::Move::Top;
        case WXK_END: return SliderModel::Move::Bottom;
        default: return SliderModel::Move::None;
    }
}

std::pair<WinRect, WinRect> SliderEndDots(long style, int r, int b) {
    const WinRect topLeft{1, 1, 8, 8}, topRight{r - 8, 1, r - 1, 8};
    const WinRect bottomLeft{1, b - 8, 8, b - 1}, bottomRight{r - 8, b - 8, r - 1, b - 1};
    // The dots go on the side away from the ticks: a left-ticked vertical slider gets its right
    // corners, a top-ticked horizontal one its bottom corners.
    if (style & kSliderVert) return style & kSliderLeft ? std::pair{topRight, bottomRight} : std::pair{topLeft, bottomLeft};
    return style & kSliderTop ? std::pair{bottomLeft, bottomRight} : std::pair{topLeft, topRight};
}

namespace {

constexpr int kThumbThickness = 11;  // along the slider
constexpr int kChannelInset = 10;    // the thumb's centre stays this far from the ends

// The geometry worked out for a horizontal slider; a vertical one is the
// same with the axes swapped.
SliderGeometry LayoutAlong(bool ticksBefore, int length, int across, const SliderModel& model) {
    // The thumb's size across the slider is the cross size less 9, kept within 8..21; e.g. across
    // 24 gives 15.
    const int thumbAcross = std::clamp(across - 9, 8, 21);
    const int lo = kChannelInset, hi = std::max(lo, length - kChannelInset);
    const int span = model.GetMax() - model.GetMin();
    // Linear map of position to centre; e.g. range 0..100, pos 50, length 120 gives lo 10, hi 110,
    // centre 10 + 50 * 100 / 100 = 60. An empty range puts the thumb at lo.
    const int centre = span > 0 ? lo + (model.GetPos() - model.GetMin()) * (hi - lo) / span : lo;
    // Ticks before the slider push the thumb to the far edge, 2 pixels in; otherwise it sits 2
    // pixels from the near edge.
    const int thumbTop = ticksBefore ? across - thumbAcross - 2 : 2;
    const int mid = thumbTop + thumbAcross / 2;
    SliderGeometry g;
    g.thumb = {centre - kThumbThickness / 2, thumbTop, centre - kThumbThickness / 2 + kThumbThickness,
               thumbTop + thumbAcross};
    g.channel = {lo - 4, mid - 3, hi + 4, mid + 3};
    g.tickA = lo;
    g.tickB = hi;
    return g;
}

WinRect Swap(const WinRect& r) { return {r.top, r.left, r.bottom, r.right}; }

}  // namespace

SliderGeometry LayoutSlider(long style, int w, int h, const SliderModel& model) {
    if (!(style & kSliderVert)) return LayoutAlong(style & kSliderTop, w, h, model);
    SliderGeometry g = LayoutAlong(style & kSliderLeft, h, w, model);
    g.thumb = Swap(g.thumb);
    g.channel = Swap(g.channel);
    return g;
}

int SliderPosAt(long style, int w, int h, const SliderModel& model, int along) {
    const int length = style & kSliderVert ? h : w;
    // lo + 1 keeps hi - lo at least 1, so a very short slider never divides by zero.
    const int lo = kChannelInset, hi = std::max(lo + 1, length - kChannelInset);
    const int span = model.GetMax() - model.GetMin();
    const double t = std::clamp(double(along - lo) / (hi - lo), 0.0, 1.0);
    // Rounds to nearest; e.g. along 60 on a 120-pixel 0..100 slider gives t 0.5 and position 50.
    return model.GetMin() + int(t * span + 0.5);
}
