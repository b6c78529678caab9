/*
 * Builds the program's icon bundle by painting the same vector picture at six sizes with
 * art::Draw. Every coordinate is a fraction of the side, so the water-and-fish picture scales
 * unchanged from 16 to 128 pixels.
 */
#include "app/ProgramIcon.h"

#include <algorithm>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "ui/Artwork.h"

namespace {

// A rounded square with a corner radius of 18% of the side, shaded from light blue at the top to
// dark blue at the bottom.
void PaintWater(wxGraphicsContext& gc, double s) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, s, wxColour(70, 170, 235), wxColour(10, 50, 120)));
    gc.DrawRoundedRectangle(0, 0, s, s, s * 0.18);
}

// An orange fish swimming left to right across the middle.
void PaintFish(wxGraphicsContext& gc, double s) {
    gc.SetBrush(wxBrush(wxColour(250, 140, 30)));
    // The outline is s/32 wide but at least 1 pixel: 1 at 16, 4 at 128.
    gc.SetPen(wxPen(wxColour(120, 50, 10), std::max(1, int(s / 32))));
    // The tail is drawn first and reaches into the body's span, so the body covers where it joins.
    wxGraphicsPath tail = gc.CreatePath();
    tail.MoveToPoint(s * 0.34, s * 0.5);
    tail.AddLineToPoint(s * 0.1, s * 0.3);
    tail.AddLineToPoint(s * 0.1, s * 0.7);
    tail.CloseSubpath();
    gc.DrawPath(tail);
    wxGraphicsPath body = gc.CreatePath();
    body.MoveToPoint(s * 0.26, s * 0.5);
    // Two mirrored cubic curves meet at the body's ends (0.26 and 0.9 of the side) on the midline.
    body.AddCurveToPoint(s * 0.42, s * 0.22, s * 0.74, s * 0.22, s * 0.9, s * 0.5);
    body.AddCurveToPoint(s * 0.74, s * 0.78, s * 0.42, s * 0.78, s * 0.26, s * 0.5);
    body.CloseSubpath();
    gc.DrawPath(body);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(*wxWHITE_BRUSH);
    // The eye is a white disc with a smaller black pupil placed inside it.
    gc.DrawEllipse(s * 0.7, s * 0.4, s * 0.1, s * 0.1);
    gc.SetBrush(*wxBLACK_BRUSH);
    gc.DrawEllipse(s * 0.73, s * 0.43, s * 0.05, s * 0.05);
}

}  // namespace

wxIconBundle ProgramIcon() {
    wxIconBundle bundle;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const wxImage picture = art::Draw(size, size, [size](wxGraphicsContext& gc) {
            PaintWater(gc, size);
            PaintFish(gc, size);
        });
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(picture));
        bundle.AddIcon(icon);
    }
    return bundle;
}
