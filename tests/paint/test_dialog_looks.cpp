#include <gtest/gtest.h>

#include "PaintHelpers.h"
#include "ui/OwnerDrawMenu.h"

namespace {

// The rightmost column of the item that holds a dark (text) pixel.
int RightmostInk(const wxImage& img) {
    for (int x = img.GetWidth() - 1; x >= 0; --x)
        for (int y = 0; y < img.GetHeight(); ++y)
            if (img.GetRed(x, y) < 128 && img.GetGreen(x, y) < 128 && img.GetBlue(x, y) < 128) return x;
    return -1;
}

TEST(PaintMenuLabels, LongestLabelsKeepAMarginOnTheRight) {
    const wxRect r(0, 0, COwnerDrawMenu::kItemWidth, COwnerDrawMenu::kItemHeight);
    for (const char* label : {"  Custom Background", "  Aquarium Settings", "  Add/Delete Fish"}) {
        PopupMenuItem item;
        item.strText = label;
        const wxImage plain = PaintInto(r.width, r.height, [&](wxDC& dc) { COwnerDrawMenu::DrawItem(dc, r, &item, false); });
        EXPECT_LE(RightmostInk(plain), r.width - 1 - 4) << "\"" << label << "\"";
    }
}

}  // namespace
