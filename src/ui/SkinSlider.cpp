/*
 * Draws and drives a custom slider whose position, range and steps live in a SliderModel, with
 * LayoutSlider giving the thumb, channel and tick places for the current client size. Mouse and
 * key handlers change the model, call Refresh, then Send, which emits a wxScrollEvent of the given
 * kind followed by wxEVT_SLIDER. A press on the thumb starts a drag with the mouse captured;
 * motion maps the pointer, less the grab offset, back to a position, and release sends
 * THUMBRELEASE then CHANGED.
 */
#include "ui/SkinSlider.h"

#include <wx/dcbuffer.h>

const wxColour CSkinSlider::kGreen(0, 128, 0);

namespace {

// Fills the ellipse inscribed in `r` with the 8 x 8 checkerboard whose rows
// alternate 0x55 and 0xAA, the pattern starting at (ox, oy): set bits show
// `back`, clear bits `fore`. Pixel by pixel, so the pattern stays exact
// (a smoothed pattern brush would blur it to one mixed colour).
void FillChecker(wxDC& dc, const WinRect& r, const wxColour& back, const wxColour& fore, int ox, int oy) {
    static const unsigned char rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    // A zero-width or zero-height rectangle draws nothing, and the divisions below are never by
    // zero.
    if (rx <= 0 || ry <= 0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            // Tests each pixel's centre against the normalised ellipse; e.g. a 10 x 10 rect has cx
            // = 5 and rx = 5, so pixel (0, 0) gives dx = dy = -0.9, sum 1.62, and is skipped.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0) continue;
            // Masking with 7 keeps the index in 0..7 even when x - ox is negative, since
            // two's-complement -1 & 7 is 7.
            const int px = (x - ox) & 7, py = (y - oy) & 7;
            // Bit 7 - px is read, so the leftmost pixel of each 8-pixel tile uses the row byte's
            // high bit.
            dc.SetBrush(wxBrush((rows[py] >> (7 - px)) & 1 ? back : fore));
            dc.DrawRectangle(x, y, 1, 1);
        }
}

}  // namespace

CSkinSlider::CSkinSlider(wxWindow* parent, wxWindowID id, const wxRect& rect, long style)
    : wxControl(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxWANTS_CHARS), m_style(style) {
    // Render fills the whole client area itself, so no system erase is needed before the buffered
    // paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackColor(wxColour(210, 210, 210));
    Bind(wxEVT_PAINT, &CSkinSlider::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSkinSlider::OnLeftDown, this);
    // A double click counts as a second press, so two fast clicks beside the thumb page twice.
    Bind(wxEVT_LEFT_DCLICK, &CSkinSlider::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CSkinSlider::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CSkinSlider::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &CSkinSlider::OnKeyDown, this);
    // Losing the capture mid-drag ends the drag without sending THUMBRELEASE or CHANGED.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_bDragging = false;
        Refresh();
    });
}

void CSkinSlider::SetRange(int min, int max) {
    m_model.SetRange(min, max);
    Refresh();
}

void CSkinSlider::SetPos(int pos) {
    m_model.SetPos(pos);
    Refresh();
}

void CSkinSlider::SetBackColor(const wxColour& back) {
    m_crBack = back;
    Refresh();
}

void CSkinSlider::Render(wxDC& dc) {
    const wxSize size = GetClientSize();
    const SliderGeometry g = LayoutSlider(m_style, size.x, size.y, m_model);
    const bool vertical = m_style & kSliderVert;
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The window's background colour fills the client area; m_crBack only colours the thumb and
    // the dots' outlines.
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(wxRect(size));

    // Ticks at both ends, on the side the style names.
    dc.SetPen(*wxBLACK_PEN);
    for (int at : {g.tickA, g.tickB}) {
        if (vertical) {
            // Ticks sit just outside the thumb's edge on the tick side, at the channel ends tickA
            // and tickB.
            const int x = m_style & kSliderLeft ? g.thumb.left - 4 : g.thumb.right + 1;
            dc.DrawLine(x, at, x + 3, at);
        } else {
            const int y = m_style & kSliderTop ? g.thumb.top - 4 : g.thumb.bottom + 1;
            dc.DrawLine(at, y, at, y + 3);
        }
    }

    // The channel as the system draws it, then the green frame just inside.
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(g.channel.ToWx());
    dc.SetPen(wxPen(kGreen));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(g.channel.Deflated(1, 1).ToWx());

    if (m_bDragging) {
        // C++'s remainder takes the dividend's sign, as the pattern's origin wants.
        FillChecker(dc, g.thumb, m_crBack, kGreen, g.thumb.right % 8, g.thumb.top % 8);
        // The transparent brush keeps the outline ellipse below from painting over the
        // checkerboard.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    } else {
        dc.SetBrush(wxBrush(m_crBack));
    }
    dc.SetPen(wxPen(kGreen));
    dc.DrawEllipse(g.thumb.ToWx());

    const auto dots = SliderEndDots(m_style, size.x, size.y);
    dc.SetPen(wxPen(m_crBack));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawEllipse(dots.first.ToWx());
    dc.SetBrush(wxBrush(kGreen));
    dc.DrawEllipse(dots.second.ToWx());
}

void CSkinSlider::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void CSkinSlider::Send(wxEventType type) {
    wxScrollEvent scroll(type, GetId(), m_model.GetPos(), m_style & kSliderVert ? wxVERTICAL : wxHORIZONTAL);
    scroll.SetEventObject(this);
    ProcessWindowEvent(scroll);
    wxCommandEvent slider(wxEVT_SLIDER, GetId());
    slider.SetInt(m_model.GetPos());
    slider.SetEventObject(this);
    ProcessWindowEvent(slider);
}

void CSkinSlider::MoveTo(int pos, wxEventType type) {
    const int before = m_model.GetPos();
    m_model.SetPos(pos);
    // Drag motion that leaves the clamped position unchanged repaints and sends nothing.
    if (m_model.GetPos() == before && type == wxEVT_SCROLL_THUMBTRACK) return;
    Refresh();
    Send(type);
}

void CSkinSlider::OnLeftDown(wxMouseEvent& e) {
    SetFocus();
    const wxSize size = GetClientSize();
    const SliderGeometry g = LayoutSlider(m_style, size.x, size.y, m_model);
    const WinRect& t = g.thumb;
    // Thumb centre along the slider axis; integer halving rounds down, e.g. left 15 and right 26
    // give 20.
    const int centre = m_style & kSliderVert ? (t.top + t.bottom) / 2 : (t.left + t.right) / 2;
    if (t.Contains(e.GetX(), e.GetY())) {
        m_bDragging = true;
        // Keeping the offset stops the thumb's centre from jumping to the pointer when the drag
        // starts.
        m_grab = Along(e.GetPosition()) - centre;
        // Capture keeps motion and release events coming while the pointer is outside the control.
        if (!HasCapture()) CaptureMouse();
        Refresh();
        return;
    }
    // A press beside the thumb pages towards the press.
    const bool before = Along(e.GetPosition()) < centre;
    // Unlike the keyboard path, a page press sends its event even when the model does not move.
    m_model.Apply(before ? SliderModel::Move::PageUp : SliderModel::Move::PageDown);
    Refresh();
    Send(before ? wxEVT_SCROLL_PAGEUP : wxEVT_SCROLL_PAGEDOWN);
}

void CSkinSlider::OnMotion(wxMouseEvent& e) {
    if (!m_bDragging) return;
    const wxSize size = GetClientSize();
    MoveTo(SliderPosAt(m_style, size.x, size.y, m_model, Along(e.GetPosition()) - m_grab), wxEVT_SCROLL_THUMBTRACK);
}

void CSkinSlider::OnLeftUp(wxMouseEvent&) {
    // Released first, so the capture is let go even when no drag was running.
    if (HasCapture()) ReleaseMouse();
    if (!m_bDragging) return;
    m_bDragging = false;
    Refresh();
    Send(wxEVT_SCROLL_THUMBRELEASE);
    // THUMBRELEASE then CHANGED, each followed by its own wxEVT_SLIDER.
    Send(wxEVT_SCROLL_CHANGED);
}

void CSkinSlider::OnKeyDown(wxKeyEvent& e) {
    using Move = SliderModel::Move;
    const Move move = MoveForKey(e.GetKeyCode());
    if (move == Move::None) {
        // Keys that map to no move go on to other handlers.
        e.Skip();
        return;
    }
    // A key at the range's end moves nothing and sends nothing.
    if (!m_model.Apply(move)) return;
    Refresh();
    static const std::pair<Move, wxEventType> kinds[] = {
        {Move::LineUp, wxEVT_SCROLL_LINEUP},     {Move::LineDown, wxEVT_SCROLL_LINEDOWN},
        {Move::PageUp, wxEVT_SCROLL_PAGEUP},     {Move::PageDown, wxEVT_SCROLL_PAGEDOWN},
        {Move::Top, wxEVT_SCROLL_TOP},           {Move::Bottom, wxEVT_SCROLL_BOTTOM},
    };
    // Each non-None Move has one entry, so exactly one scroll kind is sent.
    for (const auto& [m, type] : kinds)
        if (m == move) Send(type);
}
