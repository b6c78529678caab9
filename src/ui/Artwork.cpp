/*
 * Paints the program's menu icons and tool cursors in code. Each painter draws one picture scaled
 * to a square of side s, and some have a pressed form. Two tables map resource ids to a painter, a
 * pressed flag and, for cursors, a hotspot. Draw provides a transparent image and a graphics
 * context to paint into, and Paint makes that image square. MenuIcon and ToolCursor look an id up
 * and paint it at 24 or 32 pixels.
 */
#include "ui/Artwork.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/image.h>

namespace art {
namespace {

using Painter = void (*)(wxGraphicsContext& gc, double s, bool pressed);

const wxColour kInk(30, 40, 60);
const wxColour kWater(40, 140, 220);
const wxColour kFood(230, 150, 40);

// The width is rounded to whole pixels and is never below 1. At s = 24, s / 24 gives 1 and s / 10
// gives 2.
void Pen(wxGraphicsContext& gc, const wxColour& c, double w) { gc.SetPen(wxPen(c, std::max(1, int(w + 0.5)))); }

// DrawEllipse takes a bounding box, so the centre and radius are turned into one.
void Circle(wxGraphicsContext& gc, double cx, double cy, double r) {
    gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

void Line(wxGraphicsContext& gc, double x1, double y1, double x2, double y2) {
    gc.StrokeLine(x1, y1, x2, y2);
}

// A fish body facing right, used by the Add/Delete icon.
void FishShape(wxGraphicsContext& gc, double x, double y, double w, double h) {
    // Two cubic curves trace the top and bottom of the body and meet at the nose. The tail
    // triangle reaches 0.2 w left of x: for the icon's fish at x 0.25 s with w 0.55 s, that is
    // 0.14 s.
    wxGraphicsPath p = gc.CreatePath();
    p.MoveToPoint(x, y + h / 2);
    p.AddCurveToPoint(x + w * 0.3, y - h * 0.1, x + w * 0.75, y, x + w, y + h / 2);
    p.AddCurveToPoint(x + w * 0.75, y + h, x + w * 0.3, y + h * 1.1, x, y + h / 2);
    p.CloseSubpath();
    gc.FillPath(p);
    wxGraphicsPath tail = gc.CreatePath();
    tail.MoveToPoint(x + w * 0.1, y + h / 2);
    tail.AddLineToPoint(x - w * 0.2, y);
    tail.AddLineToPoint(x - w * 0.2, y + h);
    tail.CloseSubpath();
    gc.FillPath(tail);
}

void PaintFeed(wxGraphicsContext& gc, double s, bool pressed) {
    // A food box tipped over, pellets falling from its mouth.
    gc.PushState();
    // The state is saved so that the translation and rotation tilt only the box, not the pellets
    // drawn after PopState. Angles are in radians, and the pressed box tips further, -0.9 against
    // -0.5.
    gc.Translate(s * 0.55, s * 0.35);
    gc.Rotate(pressed ? -0.9 : -0.5);
    gc.SetBrush(wxBrush(kFood));
    Pen(gc, kInk, s / 24);
    gc.DrawRoundedRectangle(-s * 0.2, -s * 0.3, s * 0.4, s * 0.55, s * 0.06);
    gc.SetBrush(wxBrush(wxColour(250, 230, 160)));
    gc.DrawRectangle(-s * 0.2, -s * 0.3, s * 0.4, s * 0.12);
    gc.PopState();
    gc.SetBrush(wxBrush(wxColour(160, 90, 30)));
    gc.SetPen(*wxTRANSPARENT_PEN);
    // Pressed shows five pellets instead of three. They alternate between x 0.22 s and 0.31 s and
    // step down 0.11 s from 0.45 s, so the fifth sits at 0.89 s.
    const int drops = pressed ? 5 : 3;
    for (int i = 0; i < drops; ++i)
        Circle(gc, s * (0.22 + 0.09 * (i % 2)), s * (0.45 + 0.11 * i), s * 0.05);
}

void PaintTouch(wxGraphicsContext& gc, double s, bool pressed) {
    // A hand pointing up with the index finger; pressed, it is pushed down.
    const double dy = pressed ? s * 0.08 : 0;
    gc.SetBrush(wxBrush(wxColour(255, 224, 189)));
    Pen(gc, kInk, s / 24);
    gc.DrawRoundedRectangle(s * 0.32, s * 0.05 + dy, s * 0.16, s * 0.5, s * 0.08);
    // The fist's top moves down by dy and its height shrinks by dy. Its bottom therefore stays at
    // 0.87 s, while the finger and the knuckle lines move down.
    gc.DrawRoundedRectangle(s * 0.25, s * 0.42 + dy, s * 0.5, s * 0.45 - dy, s * 0.12);
    for (int i = 0; i < 3; ++i)
        Line(gc, s * (0.5 + 0.08 * i), s * 0.45 + dy, s * (0.5 + 0.08 * i), s * 0.6 + dy);
}

void PaintMagnifier(wxGraphicsContext& gc, double s, bool pressed, bool plus) {
    // The handle is drawn first so the lens covers its inner end. The minus bar is always drawn,
    // and the plus adds the upright.
    Pen(gc, kInk, s / 10);
    Line(gc, s * 0.6, s * 0.6, s * 0.9, s * 0.9);
    gc.SetBrush(wxBrush(pressed ? wxColour(170, 215, 250) : wxColour(235, 245, 255)));
    Pen(gc, kInk, s / 16);
    Circle(gc, s * 0.4, s * 0.4, s * 0.3);
    Pen(gc, wxColour(20, 90, 170), s / 10);
    Line(gc, s * 0.25, s * 0.4, s * 0.55, s * 0.4);
    if (plus) Line(gc, s * 0.4, s * 0.25, s * 0.4, s * 0.55);
}

void PaintZoomIn(wxGraphicsContext& gc, double s, bool pressed) { PaintMagnifier(gc, s, pressed, true); }
void PaintZoomOut(wxGraphicsContext& gc, double s, bool pressed) { PaintMagnifier(gc, s, pressed, false); }

void PaintRipple(wxGraphicsContext& gc, double s, bool) {
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Three rings of radius 0.12 s, 0.26 s and 0.40 s with alpha 255, 195 and 135 fade outward.
    // The transparent brush leaves them hollow.
    for (int i = 0; i < 3; ++i) {
        Pen(gc, wxColour(kWater.Red(), kWater.Green(), kWater.Blue(), 255 - 60 * i), s / 16);
        Circle(gc, s / 2, s / 2, s * (0.12 + 0.14 * i));
    }
    gc.SetBrush(wxBrush(kWater));
    gc.SetPen(*wxTRANSPARENT_PEN);
    Circle(gc, s / 2, s / 2, s * 0.05);
}

void PaintAddDelete(wxGraphicsContext& gc, double s, bool) {
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(250, 130, 40)));
    FishShape(gc, s * 0.25, s * 0.3, s * 0.55, s * 0.35);
    gc.SetBrush(wxBrush(kInk));
    Circle(gc, s * 0.68, s * 0.45, s * 0.04);
    // A green plus at the lower left and a red minus at the lower right flank the fish.
    Pen(gc, wxColour(30, 150, 60), s / 10);
    Line(gc, s * 0.08, s * 0.82, s * 0.32, s * 0.82);
    Line(gc, s * 0.2, s * 0.7, s * 0.2, s * 0.94);
    Pen(gc, wxColour(200, 40, 40), s / 10);
    Line(gc, s * 0.62, s * 0.85, s * 0.9, s * 0.85);
}

void PaintSettings(wxGraphicsContext& gc, double s, bool) {
    gc.SetBrush(wxBrush(wxColour(110, 120, 135)));
    gc.SetPen(*wxTRANSPARENT_PEN);
    const double cx = s / 2, cy = s / 2;
    // There are eight teeth at 45-degree steps, each drawn in its own saved state so the rotations
    // do not pile up. Each tooth reaches from 0.45 s to 0.25 s from the centre, so the body of
    // radius 0.3 s overlaps its inner end.
    for (int i = 0; i < 8; ++i) {
        gc.PushState();
        gc.Translate(cx, cy);
        gc.Rotate(i * M_PI / 4);
        gc.DrawRectangle(-s * 0.07, -s * 0.45, s * 0.14, s * 0.2);
        gc.PopState();
    }
    Circle(gc, cx, cy, s * 0.3);
    // The lighter disc forms the hole in the gear.
    gc.SetBrush(wxBrush(wxColour(231, 231, 235)));
    Circle(gc, cx, cy, s * 0.12);
}

void PaintMusic(wxGraphicsContext& gc, double s, bool) {
    gc.SetBrush(wxBrush(wxColour(120, 60, 170)));
    gc.SetPen(*wxTRANSPARENT_PEN);
    // Two note heads come first, then their stems, then a thicker beam joining the stem tops.
    gc.DrawEllipse(s * 0.12, s * 0.66, s * 0.26, s * 0.2);
    gc.DrawEllipse(s * 0.56, s * 0.56, s * 0.26, s * 0.2);
    Pen(gc, wxColour(120, 60, 170), s / 12);
    Line(gc, s * 0.36, s * 0.76, s * 0.36, s * 0.2);
    Line(gc, s * 0.8, s * 0.66, s * 0.8, s * 0.1);
    Pen(gc, wxColour(120, 60, 170), s / 7);
    Line(gc, s * 0.36, s * 0.22, s * 0.8, s * 0.12);
}

void PaintBackground(wxGraphicsContext& gc, double s, bool) {
    Pen(gc, kInk, s / 16);
    gc.SetBrush(wxBrush(wxColour(120, 190, 240)));
    gc.DrawRectangle(s * 0.1, s * 0.18, s * 0.8, s * 0.64);
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The ridge and the sun are drawn without a pen, so only the frame is outlined.
    gc.SetBrush(wxBrush(wxColour(40, 130, 70)));
    wxGraphicsPath p = gc.CreatePath();
    p.MoveToPoint(s * 0.13, s * 0.79);
    p.AddLineToPoint(s * 0.4, s * 0.42);
    p.AddLineToPoint(s * 0.58, s * 0.62);
    p.AddLineToPoint(s * 0.7, s * 0.5);
    p.AddLineToPoint(s * 0.87, s * 0.79);
    p.CloseSubpath();
    gc.FillPath(p);
    gc.SetBrush(wxBrush(wxColour(255, 220, 80)));
    Circle(gc, s * 0.72, s * 0.32, s * 0.07);
}

void PaintExit(wxGraphicsContext& gc, double s, bool) {
    Pen(gc, wxColour(200, 40, 40), s / 9);
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    wxGraphicsPath arc = gc.CreatePath();
    // The arc leaves a gap of 1.2 radians centred straight up (angle -π/2, with y pointing down).
    // The upright stroke from 0.12 s to 0.5 s fills that gap.
    arc.AddArc(s / 2, s * 0.54, s * 0.32, -M_PI / 2 + 0.6, 3 * M_PI / 2 - 0.6, true);
    gc.StrokePath(arc);
    Line(gc, s / 2, s * 0.12, s / 2, s * 0.5);
}

void PaintCameraPush(wxGraphicsContext& gc, double s, bool pressed) {
    Pen(gc, kInk, s / 12);
    // Pressed, the tail end of the shaft moves 0.05 s toward the arrow head, which stays put.
    const double d = pressed ? s * 0.05 : 0;
    Line(gc, s / 2, s * 0.15 + d, s / 2, s * 0.85);
    Line(gc, s * 0.3, s * 0.65, s / 2, s * 0.85);
    Line(gc, s * 0.7, s * 0.65, s / 2, s * 0.85);
}

void PaintCameraPull(wxGraphicsContext& gc, double s, bool pressed) {
    Pen(gc, kInk, s / 12);
    // As in PaintCameraPush, but the arrow head is at the top and the lower end of the shaft moves
    // up when pressed.
    const double d = pressed ? s * 0.05 : 0;
    Line(gc, s / 2, s * 0.15, s / 2, s * 0.85 - d);
    Line(gc, s * 0.3, s * 0.35, s / 2, s * 0.15);
    Line(gc, s * 0.7, s * 0.35, s / 2, s * 0.15);
}

wxImage Paint(Painter painter, int size, bool pressed) {
    // The painter receives the pixel size as its scale s.
    return Draw(size, size, [&](wxGraphicsContext& gc) { painter(gc, size, pressed); });
}

// What a table entry paints: the painter, whether it is drawn pressed, and the cursor hotspot.
struct Drawing {
    Painter painter;
    bool pressed;
    double hotX, hotY;  // fraction of the cursor size
};

const std::map<int, Drawing>& Icons() {
    // The table is built once, on the first call. Every icon is drawn unpressed and its hotspot is
    // unused.
    static const std::map<int, Drawing> icons = {
        {133, {PaintFeed, false, 0, 0}},       {160, {PaintTouch, false, 0, 0}},
        {232, {PaintRipple, false, 0, 0}},     {134, {PaintZoomIn, false, 0, 0}},
        {135, {PaintZoomOut, false, 0, 0}},    {180, {PaintAddDelete, false, 0, 0}},
        {137, {PaintSettings, false, 0, 0}},   {253, {PaintMusic, false, 0, 0}},
        {374, {PaintBackground, false, 0, 0}}, {175, {PaintExit, false, 0, 0}},
    };
    return icons;
}

const std::map<int, Drawing>& Cursors() {
    // Most tools have an unpressed and a pressed entry; the ripple has only one. The pressed Touch
    // hotspot sits lower, following the finger that is pushed down.
    static const std::map<int, Drawing> cursors = {
        {158, {PaintTouch, false, 0.4, 0.05}},   {159, {PaintTouch, true, 0.4, 0.13}},
        {163, {PaintFeed, false, 0.25, 0.45}},   {164, {PaintFeed, true, 0.25, 0.45}},
        {167, {PaintZoomIn, false, 0.4, 0.4}},   {177, {PaintZoomIn, true, 0.4, 0.4}},
        {169, {PaintZoomOut, false, 0.4, 0.4}},  {178, {PaintZoomOut, true, 0.4, 0.4}},
        {234, {PaintRipple, false, 0.5, 0.5}},   {252, {PaintCameraPush, false, 0.5, 0.5}},
        {249, {PaintCameraPush, true, 0.5, 0.5}}, {250, {PaintCameraPull, false, 0.5, 0.5}},
        {251, {PaintCameraPull, true, 0.5, 0.5}},
    };
    return cursors;
}

}  // namespace

wxImage Draw(int width, int height, const std::function<void(wxGraphicsContext&)>& painter) {
    wxImage img(width, height);
    img.InitAlpha();
    // A new wxImage starts black, and zeroing alpha makes every pixel fully transparent until it
    // is painted.
    std::fill(img.GetAlpha(), img.GetAlpha() + width * height, 0);
    {
        // The context writes its drawing back into the image when destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(img));
        // If no context can be made, the transparent image is returned unpainted.
        if (gc) {
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            painter(*gc);
        }
    }
    // Returned after the inner block, so the context has already been destroyed and its drawing is
    // in the image.
    return img;
}

wxBitmap MenuIcon(int id) {
    auto it = Icons().find(id);
    if (it == Icons().end()) return wxBitmap();
    return wxBitmap(Paint(it->second.painter, 24, it->second.pressed));
}

wxCursor ToolCursor(int id) {
    // The dialogs' hand (281) is the Touch tool's hand: one pointing hand
    // throughout the program.
    if (id == kHandCursorId) id = 158;
    auto it = Cursors().find(id);
    if (it == Cursors().end()) return wxCursor();
    const int size = 32;
    wxImage img = Paint(it->second.painter, size, it->second.pressed);
    // The hotspot fraction is scaled to the last pixel and truncated. For the Touch hand, 0.4 × 31
    // = 12.4 gives x 12 and 0.05 × 31 = 1.55 gives y 1. Pressed, 0.13 × 31 gives y 4, the finger
    // tip's new height of 0.13 s.
    img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, int(it->second.hotX * (size - 1)));
    img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, int(it->second.hotY * (size - 1)));
    return wxCursor(img);
}

}  // namespace art
