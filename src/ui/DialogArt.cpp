/*
 * Paints every dialog picture in code from one fixed palette and a deterministic grain hash, and
 * hands the results out as bitmaps cached by id. PaintBitmap and Glyph map an id to its painter.
 * Raster pieces such as the caption band, frame tile and metal are set pixel by pixel, while
 * vector pieces go through Draw with a graphics context, and OverPaint lays such a drawing over a
 * raster band. Cached stores bitmaps under their id and icons under the negated id, so a bitmap
 * and an icon with the same number stay apart, and PictureCache empties the store when the GUI
 * library shuts down.
 */
#include "ui/DialogArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <wx/brush.h>
#include <wx/module.h>
#include <wx/pen.h>

#include "ui/Artwork.h"

namespace art {
namespace {

// One palette for every dialog picture: blue-grey steel and silver, with a
// sea-green accent for "on" and a coral red for "close" and "remove".
const wxColour kSteelDark(46, 58, 80);
const wxColour kSteel(96, 110, 136);
const wxColour kSilver(226, 230, 238);
const wxColour kGreen(40, 170, 80);
const wxColour kRed(205, 62, 48);
const wxColour kBlue(40, 110, 200);

// Rounds to the nearest integer, then clamps into 0..255, so Mix and Metal can overshoot without
// wrapping a byte: 257.4 gives 255 and -3.2 gives 0.
int Clamp8(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// A stable hash of two integers: the metal's grain, the same every build.
double Grain(std::uint32_t a, std::uint32_t b) {
    // All arithmetic is on 32-bit unsigned values, whose overflow wraps by definition, so the same
    // inputs give the same grain on every platform.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Only the low 16 bits are used: 0 maps to -1.0, 65535 to 1.0, and 32768 to just above 0.
    return (h & 0xFFFF) / 65535.0 * 2.0 - 1.0;  // -1 .. 1
}

// Sets only the colour channels; any alpha the image has is left as it was.
void Put(wxImage& img, int x, int y, const wxColour& c) { img.SetRGB(x, y, c.Red(), c.Green(), c.Blue()); }

// Linear blend per channel: t = 0 gives a and t = 1 gives b. Halfway between 0 and 255 is 127.5,
// which lround turns into 128.
wxColour Mix(const wxColour& a, const wxColour& b, double t) {
    return wxColour(Clamp8(a.Red() + (b.Red() - a.Red()) * t), Clamp8(a.Green() + (b.Green() - a.Green()) * t),
                     Clamp8(a.Blue() + (b.Blue() - a.Blue()) * t));
}

// The caption band's colour at row y (0..27): a dark top line, a bright
// glint, a glossy upper half, a deeper lower half and a dark seam.
wxColour BandRow(int y) {
    // Rows 0 and 27 are the dark edges and row 1 is the glint. Rows 2..13 ramp with t from 0 up to
    // 11/12, and rows 14..26 ramp with t from 0 up to exactly 1 at row 26.
    if (y == 0) return kSteel;
    if (y == 1) return wxColour(252, 253, 255);
    if (y == 27) return kSteel;
    if (y < 14) return Mix(wxColour(240, 243, 248), wxColour(218, 224, 234), (y - 2) / 12.0);
    return Mix(wxColour(204, 212, 226), wxColour(178, 190, 210), (y - 14) / 12.0);
}

wxImage Band(int width) {
    // Always 28 rows, matching the range BandRow handles.
    wxImage img(width, 28);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < width; ++x) Put(img, x, y, BandRow(y));
    return img;
}

// Rounds one top corner of a band end against the dark frame colour.
void RoundCorner(wxImage& img, bool left) {
    // Tests the centre of each pixel in the r x r corner against a circle centred at (r, r). Pixel
    // (0,0) lies 7.78 away and turns frame-dark, while pixel (5,0) lies 5.52 away, within the
    // 1.2-wide rim, and turns steel. Pixels inside the rim keep the band. The right end mirrors
    // the column through width - 1 - i.
    const int r = 6;
    for (int y = 0; y < r; ++y)
        for (int i = 0; i < r; ++i) {
            const double dx = r - i - 0.5, dy = r - y - 0.5;
            const double d = std::sqrt(dx * dx + dy * dy);
            const int x = left ? i : img.GetWidth() - 1 - i;
            if (d > r) Put(img, x, y, kSteelDark);
            else if (d > r - 1.2) Put(img, x, y, kSteel);
        }
}

void SideEdge(wxImage& img, int x) {
    // Starts at row 6, below the rounded corner, which draws its own outline.
    for (int y = 6; y < 28; ++y) Put(img, x, y, kSteel);
}

// The program's porthole: a round window onto blue water with a small fish.
void Porthole(wxGraphicsContext& gc, double cx, double cy, double r) {
    gc.SetPen(wxPen(kSteelDark, 1));
    // The gradient's light centre sits up and to the left of the disc's centre, so the glass looks
    // lit from the upper left.
    gc.SetBrush(gc.CreateRadialGradientBrush(cx - r * 0.3, cy - r * 0.4, cx, cy, r, wxColour(150, 215, 245), kBlue));
    gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(255, 160, 60)));
    wxGraphicsPath fish = gc.CreatePath();
    fish.MoveToPoint(cx - r * 0.55, cy);
    fish.AddCurveToPoint(cx - r * 0.2, cy - r * 0.45, cx + r * 0.3, cy - r * 0.35, cx + r * 0.45, cy);
    fish.AddCurveToPoint(cx + r * 0.3, cy + r * 0.35, cx - r * 0.2, cy + r * 0.45, cx - r * 0.55, cy);
    // The tail is a second subpath: a triangle that starts inside the body and fans out to the
    // right.
    fish.MoveToPoint(cx + r * 0.35, cy);
    fish.AddLineToPoint(cx + r * 0.7, cy - r * 0.3);
    fish.AddLineToPoint(cx + r * 0.7, cy + r * 0.3);
    fish.CloseSubpath();
    gc.FillPath(fish);
    // A translucent white ellipse near the top gives the glass its reflection.
    gc.SetBrush(wxBrush(wxColour(255, 255, 255, 150)));
    gc.DrawEllipse(cx - r * 0.6, cy - r * 0.75, r * 0.6, r * 0.35);
}

// Draws the painter at the base's size. Each drawn pixel is then mixed over a copy of the base by
// its own alpha: alpha 0 leaves the band untouched, and alpha 255 replaces it.
wxImage OverPaint(const wxImage& base, const std::function<void(wxGraphicsContext&)>& painter) {
    wxImage top = Draw(base.GetWidth(), base.GetHeight(), painter);
    wxImage out = base.Copy();
    for (int y = 0; y < out.GetHeight(); ++y)
        for (int x = 0; x < out.GetWidth(); ++x) {
            const double a = top.GetAlpha(x, y) / 255.0;
            if (a <= 0) continue;
            // The drawing is stored premultiplied-free: blend it over the band.
            const wxColour under(out.GetRed(x, y), out.GetGreen(x, y), out.GetBlue(x, y));
            Put(out, x, y, Mix(under, wxColour(top.GetRed(x, y), top.GetGreen(x, y), top.GetBlue(x, y)), a));
        }
    return out;
}

wxImage CaptionLeft() {
    wxImage img = Band(55);
    RoundCorner(img, true);
    SideEdge(img, 0);
    // A radius of 10 at y = 14 keeps the porthole within rows 4..24, clear of the band's dark top
    // and bottom lines.
    return OverPaint(img, [](wxGraphicsContext& gc) { Porthole(gc, 26, 14, 10); });
}

wxImage CaptionRight() {
    wxImage img = Band(129);
    RoundCorner(img, false);
    // Column 128 is the last of the 129, so this outlines the right end.
    SideEdge(img, 128);
    return img;
}

// A rounded steel bar with the close cross in a coral disc at its right.
wxImage CloseBar() {
    // A 60 x 21 bar. The coral disc covers x 41..57, and the two white strokes cross inside it.
    return Draw(60, 21, [](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(kSteel, 1));
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 1, 0, 20, wxColour(214, 221, 233), wxColour(150, 164, 188)));
        gc.DrawRoundedRectangle(0.5, 1.5, 59, 18, 9);
        gc.SetPen(wxPen(wxColour(140, 30, 24), 1));
        gc.SetBrush(gc.CreateRadialGradientBrush(46, 7, 49, 10.5, 9, wxColour(250, 140, 120), kRed));
        gc.DrawEllipse(41, 3, 16, 16);
        gc.SetPen(wxPen(*wxWHITE, 2));
        gc.StrokeLine(45.5, 7.5, 52.5, 14.5);
        gc.StrokeLine(52.5, 7.5, 45.5, 14.5);
    });
}

// The frame tile. Copied one pixel apart down the sides, only its top row
// shows there: the rail's profile, dark at both edges so the left rail and
// the right one (whose last column falls outside the window) match. Copied
// two apart along the bottom, its first two columns show: so every row is
// one colour there, making the bottom rail.
wxImage FrameTile() {
    // The nine rail colours are symmetric about the middle column, light at the centre and dark at
    // both edges.
    static const wxColour rail[9] = {kSteelDark,           kSteelDark,
                                     kSteel,               wxColour(176, 186, 204),
                                     wxColour(210, 218, 230), wxColour(176, 186, 204),
                                     kSteel,               kSteelDark,
                                     kSteelDark};
    static const wxColour bottom[4] = {kSteelDark, wxColour(196, 204, 220), kSteel, kSteelDark};
    wxImage img(9, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) Put(img, x, y, y == 0 ? rail[x] : bottom[y]);
    return img;
}

// Brushed metal: long horizontal streaks over a light blue-grey that is a
// little lighter at the top.
wxImage Metal() {
    // Each row gets a constant offset (row), a streak that blends two grain values linearly across
    // each 48-pixel segment, and fine per-pixel noise. The base is 200, up to 8 lighter at the
    // top.
    const int w = 1500, h = 512, seg = 48;
    wxImage img(w, h);
    // Writes straight into wxImage's RGB buffer of three bytes per pixel, in row order, matching
    // the loop order.
    unsigned char* p = img.GetData();
    for (int y = 0; y < h; ++y) {
        const double row = 3.0 * Grain(y, 1) + 2.0 * Grain(y / 3, 2);
        for (int x = 0; x < w; ++x) {
            const int s = x / seg;
            const double t = double(x % seg) / seg;
            const double streak = 4.0 * ((1 - t) * Grain(y, s + 100) + t * Grain(y, s + 101));
            const double v = 200 + 8.0 * (1.0 - double(y) / h) + row + streak + 1.5 * Grain(x, y + 7000);
            *p++ = Clamp8(v - 6);
            *p++ = Clamp8(v - 2);
            *p++ = Clamp8(v + 6);
        }
    }
    return img;
}

wxImage CheckBox(bool ticked) {
    return Draw(16, 16, [ticked](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(kSteel, 1));
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 1, 0, 15, *wxWHITE, wxColour(208, 214, 224)));
        gc.DrawRoundedRectangle(1.5, 1.5, 13, 13, 2.5);
        // An empty box stops after the frame, and only a ticked one gets the green stroke.
        if (!ticked) return;
        gc.SetPen(wxPen(kGreen.ChangeLightness(80), 2.4));
        wxGraphicsPath tick = gc.CreatePath();
        tick.MoveToPoint(4.2, 8.2);
        tick.AddLineToPoint(7, 11.2);
        tick.AddLineToPoint(12, 4.6);
        gc.StrokePath(tick);
    });
}

wxImage Radio(bool on) {
    return Draw(16, 16, [on](wxGraphicsContext& gc) {
        // Green when on and grey when off. The outline is a darker and the gradient centre a
        // lighter variant of the same face.
        const wxColour face = on ? kGreen : wxColour(168, 174, 186);
        gc.SetPen(wxPen(face.ChangeLightness(60), 1));
        gc.SetBrush(gc.CreateRadialGradientBrush(6, 5.5, 8, 8, 7, face.ChangeLightness(165), face));
        gc.DrawEllipse(1.5, 1.5, 13, 13);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(255, 255, 255, 170)));
        gc.DrawEllipse(4.5, 3.5, 5, 3);
    });
}

wxImage AboutLabel() {
    return Draw(52, 16, [](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(kSteel, 1));
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, 16, kSilver, wxColour(176, 188, 208)));
        gc.DrawRoundedRectangle(0.5, 0.5, 51, 15, 7.5);
        wxFont font(wxFontInfo(wxSize(0, 11)).Family(wxFONTFAMILY_SWISS).Bold());
        gc.SetFont(font, kSteelDark);
        double tw, th;
        gc.GetTextExtent("about", &tw, &th);
        // The label is centred from its measured extent, so it stays centred whatever size the
        // font renders at.
        gc.DrawText("about", (52 - tw) / 2, (16 - th) / 2);
    });
}

// The round glossy disc every dialog icon is drawn on, with its glyph.
void Disc(wxGraphicsContext& gc, double s, const wxColour& face) {
    // The outline width grows with the size but never drops below 1. The function ends with a
    // white pen and brush, so a glyph stroked or filled right after is white. At s = 32, the
    // outline is 1.33 wide and the glyph pen 3.56.
    gc.SetPen(wxPen(face.ChangeLightness(60), std::max(1.0, s / 24)));
    gc.SetBrush(gc.CreateRadialGradientBrush(s * 0.38, s * 0.32, s / 2, s / 2, s * 0.5, face.ChangeLightness(160), face));
    gc.DrawEllipse(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    gc.SetPen(wxPen(*wxWHITE, std::max(1.5, s / 9)));
    gc.SetBrush(*wxWHITE_BRUSH);
}

wxImage Glyph(int id, int s) {
    return Draw(s, s, [id, s](wxGraphicsContext& gc) {
        // At s = 32, a = 9.6, b = 22.4 and m = 16: the strokes span the middle 40% of the icon.
        const double a = s * 0.3, b = s * 0.7, m = s * 0.5;
        switch (id) {
            case 138:
                Disc(gc, s, kBlue);
                gc.SetPen(*wxTRANSPARENT_PEN);
                gc.DrawEllipse(m - s * 0.07, s * 0.2, s * 0.14, s * 0.14);
                gc.DrawRectangle(m - s * 0.06, s * 0.42, s * 0.12, s * 0.36);
                break;
            case 389:
                Disc(gc, s, kGreen);
                gc.StrokeLine(a, m, b, m);
                gc.StrokeLine(m, a, m, b);
                break;
            case 390:
                Disc(gc, s, kRed);
                gc.StrokeLine(a, m, b, m);
                break;
            case 391:
                Disc(gc, s, kRed);
                gc.StrokeLine(a, a, b, b);
                gc.StrokeLine(a, b, b, a);
                break;
            case 392: {
                Disc(gc, s, kGreen);
                gc.SetPen(*wxTRANSPARENT_PEN);
                wxGraphicsPath p = gc.CreatePath();
                p.MoveToPoint(s * 0.38, s * 0.28);
                p.AddLineToPoint(s * 0.74, m);
                p.AddLineToPoint(s * 0.38, s * 0.72);
                p.CloseSubpath();
                gc.FillPath(p);
                break;
            }
            case 393:
                Disc(gc, s, kRed);
                gc.SetPen(*wxTRANSPARENT_PEN);
                gc.DrawRectangle(s * 0.33, s * 0.33, s * 0.34, s * 0.34);
                break;
            // These two are not on a disc. Only the colours differ between off (183) and on (184).
            case 183:
            case 184:
                // Own picture: a framed landscape, in colour when on.
                gc.SetPen(wxPen(kSteelDark, 1));
                gc.SetBrush(wxBrush(id == 184 ? wxColour(150, 210, 245) : wxColour(200, 204, 212)));
                gc.DrawRectangle(1.5, 2.5, s - 3, s - 5);
                gc.SetPen(*wxTRANSPARENT_PEN);
                gc.SetBrush(wxBrush(id == 184 ? kGreen : wxColour(140, 146, 158)));
                {
                    wxGraphicsPath hill = gc.CreatePath();
                    hill.MoveToPoint(2, s - 3);
                    hill.AddLineToPoint(s * 0.4, s * 0.45);
                    hill.AddLineToPoint(s * 0.65, s * 0.7);
                    hill.AddLineToPoint(s * 0.8, s * 0.55);
                    hill.AddLineToPoint(s - 2, s - 3);
                    hill.CloseSubpath();
                    gc.FillPath(hill);
                }
                gc.SetBrush(wxBrush(id == 184 ? wxColour(255, 210, 60) : wxColour(236, 236, 236)));
                gc.DrawEllipse(s * 0.66, s * 0.2, s * 0.18, s * 0.18);
                break;
            // Any other id draws nothing, leaving an empty image of size s.
            default: break;
        }
    });
}

// Ids 389..393 are 32 pixels and the rest 16.
int IconSize(int id) { return id >= 389 && id <= 393 ? 32 : 16; }

wxImage PaintBitmap(int id) {
    switch (id) {
        case 142: return CloseBar();
        case 143: return CaptionLeft();
        case 144: return Band(2);
        case 147: return CaptionRight();
        case 148: return FrameTile();
        case 272: return Metal();
        case 274: return CheckBox(false);
        case 275: return CheckBox(true);
        case 276: return Radio(true);
        case 277: return Radio(false);
        case 424: return AboutLabel();
        default: return wxImage();
    }
}

bool IsIcon(int id) { return id == 138 || id == 183 || id == 184 || (id >= 389 && id <= 393); }

// The pictures live until the GUI library shuts down, then go with it.
class PictureCache : public wxModule {
public:
    // A function-local static, so the map exists as soon as it is first asked for.
    static std::map<int, wxBitmap>& Map() {
        static std::map<int, wxBitmap> map;
        return map;
    }
    bool OnInit() override { return true; }
    // Releases every bitmap while the GUI library is still running.
    void OnExit() override { Map().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(PictureCache);
};
// Registers the class so the library creates the module and calls OnInit and OnExit.
wxIMPLEMENT_DYNAMIC_CLASS(PictureCache, wxModule);

// The first request paints and stores the result. A painter that gives an invalid image stores an
// invalid bitmap, so that id is not painted again.
wxBitmap Cached(int key, const std::function<wxImage()>& paint) {
    auto& map = PictureCache::Map();
    auto it = map.find(key);
    if (it != map.end()) return it->second;
    const wxImage img = paint();
    return map.emplace(key, img.IsOk() ? wxBitmap(img) : wxBitmap()).first->second;
}

}  // namespace

wxBitmap DialogBitmap(int id) { return Cached(id, [id] { return PaintBitmap(id); }); }

wxBitmap DialogIcon(int id) {
    // Ids outside the icon set return an invalid bitmap without touching the cache.
    if (!IsIcon(id)) return wxBitmap();
    // Negated key, so icon 138 never finds a bitmap stored under 138.
    return Cached(-id, [id] { return Glyph(id, IconSize(id)); });
}

}  // namespace art
