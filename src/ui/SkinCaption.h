#pragma once

#include <string>
#include <vector>
#include <wx/dc.h>

#include "ui/WinRect.h"

// The skinned caption band and frame that five dialogs paint over their
// whole window: band ends and middle tiles, the close bar, the title, and
// the frame tile down the sides and along the bottom. The window has no
// system decorations; the frame is fx = fy = 4 pixels and the content area
// starts at (4, 26).
namespace skin {

inline constexpr int kFrame = 4;          // fx and fy
inline constexpr int kContentTop = 26;    // the band is 28 high, over the content by 2
inline constexpr int kTitleY = 10;
inline constexpr int kBandLeftId = 143, kBandMiddleId = 144, kBandRightId = 147;
inline constexpr int kCloseBarId = 142, kFrameTileId = 148;

// The window size for a content area of cw x ch pixels.
inline wxSize WindowSize(int cw, int ch) { return wxSize(cw + 2 * kFrame, ch + kContentTop + kFrame); }

struct Blit {
    int bitmapId;
    int x, y;
};

// Where every picture of the skin goes for a window of `width` x `height`
// pixels, in painting order (band, close bar, then the frame), and the
// caption-button rectangle B.
struct CaptionLayout {
    WinRect buttons;            // m_rcCaptionButtons
    std::vector<Blit> band;     // left end, middle tiles, right end
    Blit closeBar;
    std::vector<Blit> frame;    // left, right and bottom edges
    WinRect closeBox;           // the cross, in window coordinates
};

CaptionLayout LayoutCaption(int width, int height);

// The title's look: a bold sans-serif 15 pixels high in RGB(0, 0, 210).
wxFont TitleFont();
inline const wxColour kTitleColour(0, 0, 210);

// Paints the whole skin for a window of the given size with `title` at
// (titleX, kTitleY). Missing pictures are skipped.
void DrawSkinCaption(wxDC& dc, const CaptionLayout& layout, const std::string& title, int titleX);

}  // namespace skin
