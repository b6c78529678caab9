#pragma once

#include <utility>

#include "ui/WinRect.h"

// Style bits of the skinned slider.
inline constexpr long kSliderTop = 0x4;   // horizontal, ticks above
inline constexpr long kSliderVert = 0x2;  // vertical, minimum at the top
inline constexpr long kSliderLeft = 0x4;  // vertical, ticks left (same bit as kSliderTop)

// The value side of a slider: range, position clamped into it, line and
// page steps.
class SliderModel {
public:
    enum class Move { None, LineUp, LineDown, PageUp, PageDown, Top, Bottom };

    void SetRange(int min, int max);
    void SetPos(int pos);  // clamped into the range
    void SetLineSize(int n) { m_line = n; }
    void SetPageSize(int n) { m_page = n; }
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }
    int GetPos() const { return m_pos; }
    int GetLineSize() const { return m_line; }
    int GetPageSize() const { return m_page; }

    // Applies one keyboard or paging step; returns whether the position moved.
    bool Apply(Move move);

private:
    int m_min = 0, m_max = 100, m_pos = 0;
    int m_line = 1, m_page = 20;
};

// The move a key makes (arrows, PgUp, PgDn, Home, End); None for others.
SliderModel::Move MoveForKey(int wxKeyCode);

// The two 7 x 7 end dots (white one first, green one second) for a
// slider of client size r x b with the given style.
std::pair<WinRect, WinRect> SliderEndDots(long style, int r, int b);

// Where the slider draws its thumb and channel for a client size w x h.
struct SliderGeometry {
    WinRect channel, thumb;
    int tickA, tickB;  // coordinates of the ticks at the two ends along the slider
};
SliderGeometry LayoutSlider(long style, int w, int h, const SliderModel& model);

// The position a pointer coordinate along the slider stands for.
int SliderPosAt(long style, int w, int h, const SliderModel& model, int along);
