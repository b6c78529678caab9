#include "ui/SkinCaption.h"

#include <wx/font.h>

#include "ui/DialogArt.h"

namespace skin {
namespace {

constexpr int kBandEndWidth = 55;
constexpr int kMiddleWidth = 2;
constexpr int kTileHeight = 4;
// The cross sits at the right end of the close bar.
const WinRect kCrossInCloseBar{40, 2, 58, 20};

}  // namespace

CaptionLayout LayoutCaption(int width, int height) {
    const int fx = kFrame, fy = kFrame;
    const int w = width - fx;
    const int cw = width - 2 * fx, ch = height - kContentTop - fy;
    CaptionLayout out;
    out.buttons = {w - 60, fy + 2, w - 42, fy + 20};

    out.band.push_back({kBandLeftId, fx - 4, fy - 4});
    int x = fx - 4 + kBandEndWidth;
    // The test comes before each copy: a narrow window gets no middle tile.
    while (x <= out.buttons.left - 66) {
        out.band.push_back({kBandMiddleId, x, fy - 4});
        x += kMiddleWidth;
    }
    out.band.push_back({kBandRightId, x, fy - 4});
    out.closeBar = {kCloseBarId, out.buttons.left - 6, out.buttons.top - 2};
    out.closeBox = kCrossInCloseBar.Offset(out.closeBar.x, out.closeBar.y);

    // Copies one pixel apart down the sides, two apart along the bottom.
    const int step = kTileHeight - 3;
    for (int y = out.buttons.top + 20; y < height; y += step) out.frame.push_back({kFrameTileId, 0, y});
    for (int y = 25; y <= ch + 27; y += step) out.frame.push_back({kFrameTileId, cw, y});
    for (int bx = 9; bx <= cw; bx += 2) out.frame.push_back({kFrameTileId, bx, ch + 26});
    return out;
}

wxFont TitleFont() {
    return wxFont(wxFontInfo(wxSize(0, 15)).Family(wxFONTFAMILY_SWISS).Bold());
}

void DrawSkinCaption(wxDC& dc, const CaptionLayout& layout, const std::string& title, int titleX) {
    auto blit = [&dc](const Blit& b) {
        const wxBitmap bmp = art::DialogBitmap(b.bitmapId);
        if (bmp.IsOk()) dc.DrawBitmap(bmp, b.x, b.y, true);
    };
    for (const Blit& b : layout.band) blit(b);
    blit(layout.closeBar);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(TitleFont());
    dc.SetTextForeground(kTitleColour);
    dc.DrawText(wxString::FromUTF8(title.c_str()), titleX, kTitleY);

    for (const Blit& b : layout.frame) blit(b);
}

}  // namespace skin
