/*
 * Paints the owner-drawn menu item, the LED button and the skin slider into off-screen images with
 * PaintInto and checks single pixels with At, or with Near where an exact match is not required.
 * At reports a colour as an "r,g,b" string. Each test renders a control, changes one piece of its
 * state and renders again, so the pixels before and after the change can be compared. Pressed and
 * dragged looks are forced through the ForPicture setters rather than by mouse events.
 */
#include <gtest/gtest.h>

#include "PaintHelpers.h"
#include "ui/Artwork.h"
#include "ui/LedButton.h"
#include "ui/OwnerDrawMenu.h"
#include "ui/SkinSlider.h"

namespace {

TEST(PaintMenuItem, SelectedPlainAndEmpty) {
    PopupMenuItem item;
    item.nIconId = item.nSelectedIconId = 133;
    item.strText = "  Feed Fish";
    const wxRect r(0, 0, 135, 40);
    // Drawn unselected: the grey strip runs down the left 25 columns, and the item background
    // fills the rest.
    const wxImage plain = PaintInto(135, 40, [&](wxDC& dc) { COwnerDrawMenu::DrawItem(dc, r, &item, false); });
    EXPECT_EQ(At(plain, 1, 1), "219,216,209") << "grey strip";
    EXPECT_EQ(At(plain, 24, 38), "219,216,209");
    EXPECT_EQ(At(plain, 25, 1), "231,231,235") << "item background";
    EXPECT_EQ(At(plain, 134, 39), "231,231,235");

    const wxImage selected = PaintInto(135, 40, [&](wxDC& dc) { COwnerDrawMenu::DrawItem(dc, r, &item, true); });
    // The selected frame is checked at all four corners and at the middle of the top edge.
    for (auto [x, y] : {std::pair{0, 0}, {134, 0}, {0, 39}, {134, 39}, {60, 0}})
        EXPECT_TRUE(Near(selected, x, y, 0, 0, 0)) << "frame at " << x << "," << y << ": " << At(selected, x, y);
    EXPECT_EQ(At(selected, 1, 1), "255,255,255") << "no grey strip when selected";
    EXPECT_EQ(At(selected, 133, 38), "255,255,255");

    // The icon's solid pixels, at (3, 3) plain and one pixel up and left
    // when selected.
    const wxImage icon = art::MenuIcon(133).ConvertToImage();
    int solid = 0;
    for (int y = 0; y < icon.GetHeight(); ++y)
        for (int x = 0; x < icon.GetWidth(); ++x) {
            // Pixels that are not fully opaque are skipped, because they blend with a background
            // that differs between the plain and the selected item.
            if (icon.GetAlpha(x, y) < 255) continue;
            ++solid;
            const std::string want = std::to_string(icon.GetRed(x, y)) + "," + std::to_string(icon.GetGreen(x, y)) +
                                     "," + std::to_string(icon.GetBlue(x, y));
            // For example, icon pixel (0, 0) is expected at (3, 3) plain and at (2, 2) selected.
            EXPECT_EQ(At(plain, 3 + x, 3 + y), want) << x << "," << y;
            EXPECT_EQ(At(selected, 2 + x, 2 + y), want) << x << "," << y;
        }
    // This keeps a transparent or missing icon from passing the loop with nothing compared.
    EXPECT_GT(solid, 20);

    // With a null item, the test's message says nothing is drawn, so the canvas keeps the colour
    // PaintInto gave it.
    const wxImage empty = PaintInto(135, 40, [&](wxDC& dc) { COwnerDrawMenu::DrawItem(dc, r, nullptr, true); });
    EXPECT_EQ(At(empty, 0, 0), "255,0,255");
    EXPECT_EQ(At(empty, 67, 20), "255,0,255") << "an item without data draws nothing";
}

TEST(PaintLedButton, LedColoursPressAndIcons) {
    Host host;
    auto* led = new CLedButton(host.frame, 1023, "", wxRect(0, 0, 100, 20));
    // Each call renders again, so every check sees the state set just before it.
    auto paint = [&] { return PaintInto(100, 20, [&](wxDC& dc) { led->Render(dc); }); };
    // The LED of a 100 x 20 button sits at (3, 2)..(18, 17): its centre (10, 9).
    EXPECT_EQ(At(paint(), 10, 9), "0,127,0") << "off by default";
    led->SetCheck(2);
    EXPECT_EQ(At(paint(), 10, 9), "0,255,0") << "on";
    // After this, the on colour is still green, and the off state draws black, as the next check
    // shows.
    led->SetLedColors(wxColour(0, 255, 0), wxColour(0, 0, 0));
    led->SetCheck(3);
    EXPECT_EQ(At(paint(), 10, 9), "0,0,0") << "off in the dialogs' black";
    EXPECT_TRUE(Near(paint(), 3, 9, 0, 0, 0)) << "outline at the left";

    led->SetCheck(1);
    // Forces the pressed look; the call at the end of this block puts it back so that later
    // renders are unpressed.
    led->SetStateForPicture(false, true);
    const wxImage pressed = paint();
    EXPECT_EQ(At(pressed, 11, 10), "0,255,0");
    // The black outline that was at x = 3 has shifted one pixel right along with the LED.
    EXPECT_FALSE(Near(pressed, 3, 10, 0, 0, 0)) << "a pressed LED moves right and down";
    led->SetStateForPicture(false, false);

    // A pair of icons replaces the LED; a pair with a missing icon does not.
    EXPECT_TRUE(led->SetIcons(184, 183));
    const wxImage icon = paint();
    EXPECT_NE(At(icon, 10, 9), "0,255,0");
    // A pair in which one id has no icon is refused and the LED drawing comes back.
    EXPECT_FALSE(led->SetIcons(184, 9999));
    EXPECT_EQ(At(paint(), 10, 9), "0,255,0") << "the LED form again";
}

TEST(PaintSkinSlider, DraggedThumbIsACheckerboard) {
    Host host;
    auto* slider = new CSkinSlider(host.frame, 1011, wxRect(0, 0, 222, 26));
    slider->SetRange(0, 100);
    slider->SetPos(37);
    // A separate model with the slider's range and position gives the thumb rectangle
    // independently of the control.
    SliderModel model;
    model.SetRange(0, 100);
    model.SetPos(37);
    const SliderGeometry g = LayoutSlider(0, 222, 26, model);
    const int cx = (g.thumb.left + g.thumb.right) / 2, cy = (g.thumb.top + g.thumb.bottom) / 2;

    const wxImage idle = PaintInto(222, 26, [&](wxDC& dc) { slider->Render(dc); });
    EXPECT_EQ(At(idle, cx, cy), "210,210,210");
    EXPECT_EQ(At(idle, cx + 1, cy), "210,210,210");

    slider->SetDraggingForPicture(true);
    const wxImage dragged = PaintInto(222, 26, [&](wxDC& dc) { slider->Render(dc); });
    // Grey where (x - right mod 8) + (y - top mod 8) is odd, green elsewhere.
    const int ox = g.thumb.right % 8, oy = g.thumb.top % 8;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            const bool grey = (((x - ox) + (y - oy)) & 1) != 0;
            EXPECT_EQ(At(dragged, x, y), grey ? "210,210,210" : "0,128,0") << x << "," << y;
        }
    // The end dots: white at the left, green at the right (top corners).
    EXPECT_EQ(At(dragged, 4, 4), "255,255,255");
    // 222 - 5 = 217 is the right-hand counterpart of x = 4.
    EXPECT_EQ(At(dragged, 222 - 5, 4), "0,128,0");
}

}  // namespace
