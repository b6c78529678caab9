// The dialog kit's rules that need no display: caption geometry, LED and
// slider layout, list colours, hover shades and borders, link texts.
#include <gtest/gtest.h>

#include <wx/defs.h>

#include "platform/OpenUrl.h"
#include "ui/HoverButton.h"
#include "ui/LedButton.h"
#include "ui/SkinCaption.h"
#include "ui/SkinListCtrl.h"
#include "ui/SliderModel.h"

namespace {

// Formats a rectangle as "left,top,right,bottom", so a failed comparison prints all four edges in
// one string.
std::string Str(const WinRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST(SkinCaption, BandFillsEveryDialogAndEndsAtTheRightEdge) {
    struct Row {
        const char* dialog;
        int cw, ch;
    };
    // Client sizes of the five dialogs. WindowSize must add 8 to the width and 30 to the height of
    // each.
    const Row rows[] = {{"Settings", 1268, 510}, {"Custom Backgrounds", 610, 286}, {"Add/Delete Fish", 512, 540},
                        {"Custom Music", 618, 298}, {"About", 434, 240}};
    for (const Row& r : rows) {
        const wxSize size = skin::WindowSize(r.cw, r.ch);
        ASSERT_EQ(size, wxSize(r.cw + 8, r.ch + 30)) << r.dialog;
        const skin::CaptionLayout l = skin::LayoutCaption(size.x, size.y);
        // The buttons are measured from w, 4 inside the right edge. For About, 434 + 8 = 442 wide,
        // w = 438, and the buttons come to 378,6,396,24.
        const int w = size.x - 4;
        EXPECT_EQ(Str(l.buttons), Str({w - 60, 6, w - 42, 24})) << r.dialog;
        EXPECT_EQ(l.band.front().x, 0) << r.dialog;
        // The right end (129 wide) closes the band flush with the window.
        EXPECT_GE(l.band.back().x + 129, size.x) << r.dialog;
        // The band may overshoot the window by one pixel but must never stop short of its right
        // edge.
        EXPECT_LE(l.band.back().x + 129, size.x + 1) << r.dialog;
        // The close bar sits 6 left of and 2 above the buttons. For Settings, w = 1272 and
        // buttons.left = 1212, so the bar starts at x 1206, y 4.
        EXPECT_EQ(l.closeBar.x, l.buttons.left - 6) << r.dialog;
        EXPECT_EQ(l.closeBar.y, l.buttons.top - 2) << r.dialog;
        // The close box must stay inside the window and start more than 30 past the bar's left
        // edge.
        EXPECT_TRUE(l.closeBox.right <= size.x && l.closeBox.left > l.closeBar.x + 30) << r.dialog;
    }
}

TEST(SkinCaption, NarrowWindowPutsTheRightEndAfterTheLeftEnd) {
    // B.left - 66 < 55: no middle tile, the right end at fx + 51.
    for (int width : {100, 180, 184}) {
        const skin::CaptionLayout l = skin::LayoutCaption(width, 100);
        ASSERT_EQ(l.band.size(), 2u) << width;
        EXPECT_EQ(l.band.back().x, 55) << width;
    }
    // At 185, w = 181 and buttons.left = 121, so 121 − 66 = 55 is no longer under 55 and a middle
    // tile joins the two ends. At 184 the same sum is 54.
    EXPECT_EQ(skin::LayoutCaption(185, 100).band.size(), 3u);
}

TEST(SkinCaption, FrameCoversSidesAndBottom) {
    const skin::CaptionLayout l = skin::LayoutCaption(442, 270);  // About
    int left = 0, right = 0, bottom = 0;
    // Blits are sorted by where they sit. Column 0 is the left side. Column 434 is the right side,
    // except its copy at y 266, which falls into the bottom row with everything else.
    for (const skin::Blit& b : l.frame) {
        if (b.x == 0) {
            ++left;
            EXPECT_GE(b.y, 26);
        } else if (b.x == 434 && b.y != 266) {
            ++right;
        } else {
            ++bottom;
            EXPECT_EQ(b.y, 266);
        }
    }
    // Left: y 26 .. 269; right: y 25 .. 267 (ch + 27); bottom: x 9, 11 .. 433.
    EXPECT_EQ(left, 270 - 26);
    EXPECT_EQ(right, 267 - 25 + 1 - 1);  // the copy at y 266 counted with the bottom
    // x 11 .. 433 in steps of 2 gives (433 − 11) / 2 + 1 = 212 blits. The one at x 9 makes 213 and
    // the right-side copy at y 266 makes 214, which is what (434 − 9) / 2 + 1 + 1 evaluates to.
    EXPECT_EQ(bottom, (434 - 9) / 2 + 1 + 1);
}

TEST(LedButton, IndicatorAndTextRectangles) {
    // A 100 x 20 item. The focus rectangle is inset by 2 on every side, 2,2,98,18, in every row.
    const WinRect item{0, 0, 100, 20};
    struct Row {
        long style;
        bool icon, pressed;
        int size;
        const char *indicator, *text;
    };
    // Pressing shifts the indicator one pixel right and down (3,2 → 4,3). kLedLeftText moves it to
    // the right end, 97 − 15 = 82, and the text to 3 .. 79. A 16-pixel icon starts at top 0 and
    // pushes the text start to 22, three past its right edge of 19.
    const Row rows[] = {
        {0, false, false, 15, "3,2,18,17", "21,3,97,17"},  // top (17 - 15 - 3) / 2 + 2 truncates to 2
        {kLedLeftText, false, false, 15, "82,2,97,17", "3,3,79,17"},
        {0, false, true, 15, "4,3,19,18", "21,3,97,17"},
        {kLedLeftText | kLedCentre, false, true, 15, "83,3,98,18", "3,3,79,17"},
        {0, true, false, 16, "3,0,19,16", "22,3,97,17"},
        {0, true, true, 16, "4,1,20,17", "22,3,97,17"},
    };
    for (const Row& r : rows) {
        const LedGeometry g = LayoutLed(item, r.style, r.size, r.icon, r.pressed);
        EXPECT_EQ(Str(g.indicator), r.indicator) << "style " << r.style << " icon " << r.icon << " pressed " << r.pressed;
        EXPECT_EQ(Str(g.text), r.text) << "style " << r.style;
        EXPECT_EQ(Str(g.focus), "2,2,98,18");
    }
}

TEST(LedButton, CheckRequests) {
    // Requests 1 and 2 both give state 1; every other value tried here gives 0, including 3, −1
    // and 255.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {-1, 0}, {255, 0}};
    for (auto [request, state] : rows) EXPECT_EQ(CheckFromRequest(request), state) << request;
}

TEST(SkinSlider, EndDotsForTheFourStyles) {
    struct Row {
        long style;
        const char *a, *b;
    };
    // Dots are 7 x 7 with a one-pixel margin in a 100 x 31 slider, so the far ones start at 100 −
    // 1 − 7 = 92 and 31 − 1 − 7 = 23. kSliderTop moves both horizontal dots to y 23. kSliderVert
    // stacks them in one column at x 1, and adding kSliderLeft shifts that column to x 92.
    const Row rows[] = {{0, "1,1,8,8", "92,1,99,8"},
                        {kSliderTop, "1,23,8,30", "92,23,99,30"},
                        {kSliderVert, "1,1,8,8", "1,23,8,30"},
                        {kSliderVert | kSliderLeft, "92,1,99,8", "92,23,99,30"}};
    for (const Row& r : rows) {
        const auto dots = SliderEndDots(r.style, 100, 31);
        EXPECT_EQ(Str(dots.first), r.a) << "style " << r.style;
        EXPECT_EQ(Str(dots.second), r.b) << "style " << r.style;
    }
}

TEST(SkinSlider, PositionsClampAndKeysStep) {
    SliderModel m;
    m.SetRange(10, 50);
    // SetPos clamps into the range: −5 becomes 10 and 99 becomes 50.
    m.SetPos(-5);
    EXPECT_EQ(m.GetPos(), 10);
    m.SetPos(99);
    EXPECT_EQ(m.GetPos(), 50);
    m.SetRange(0, 1000);  // a narrower position stays, a page is a fifth
    EXPECT_EQ(m.GetPos(), 50);
    // The page size follows the new range: (1000 − 0) / 5 = 200.
    EXPECT_EQ(m.GetPageSize(), 200);
    struct Row {
        int key, from, to;
        bool moved;
    };
    // Apply returns whether the position changed. Up at 0 and End at 1000 stay put and return
    // false. PageDown from 900 and PageUp from 150 are clamped to the ends. A letter key moves
    // nothing.
    const Row rows[] = {{WXK_RIGHT, 50, 51, true},  {WXK_DOWN, 50, 51, true},     {WXK_LEFT, 50, 49, true},
                        {WXK_UP, 0, 0, false},      {WXK_PAGEDOWN, 900, 1000, true}, {WXK_PAGEUP, 150, 0, true},
                        {WXK_HOME, 500, 0, true},   {WXK_END, 500, 1000, true},   {WXK_END, 1000, 1000, false},
                        {'A', 500, 500, false}};
    for (const Row& r : rows) {
        // Each row sets its own start, so no row depends on where the one before it ended.
        m.SetPos(r.from);
        EXPECT_EQ(m.Apply(MoveForKey(r.key)), r.moved) << "key " << r.key;
        EXPECT_EQ(m.GetPos(), r.to) << "key " << r.key;
    }
}

TEST(SkinSlider, ThumbFollowsThePositionAndThePointerMapsBack) {
    SliderModel m;
    m.SetRange(0, 100);
    for (int pos : {0, 37, 100}) {
        m.SetPos(pos);
        const SliderGeometry g = LayoutSlider(0, 222, 26, m);
        // The thumb's centre, fed back through SliderPosAt, must land within 1 of the position
        // that placed it, at both ends and in between.
        const int centre = (g.thumb.left + g.thumb.right) / 2;
        EXPECT_NEAR(SliderPosAt(0, 222, 26, m, centre), pos, 1) << pos;
        const SliderGeometry v = LayoutSlider(kSliderVert, 24, 60, m);
        // In a 24 x 60 vertical slider the thumb must come out wider than it is tall.
        EXPECT_EQ(v.thumb.Width() > v.thumb.Height(), true) << pos;
    }
    // Pointer positions before or past the track clamp to the range ends, 0 and 100.
    EXPECT_EQ(SliderPosAt(0, 222, 26, m, -50), 0);
    EXPECT_EQ(SliderPosAt(0, 222, 26, m, 5000), 100);
}

TEST(SkinListCtrl, RowColoursByListRowAndCurrentRow) {
    const wxColour sand(196, 184, 130), green(200, 255, 200);
    struct Row {
        int id;
        long row;
        int curImage, curMusic;
        bool skinned;
        wxColour back;
    };
    // List 1015 turns green on the row equal to curImage, and 1016 on the row equal to curMusic;
    // every other row stays sand, as row 9 against current row 12 shows. Id 1017 is not skinned,
    // so SkinRowColours returns false and c is not checked.
    const Row rows[] = {{1015, 0, -1, 0, true, sand},  {1015, 2, 2, -1, true, green}, {1015, 2, -1, 2, true, sand},
                        {1016, 3, 3, -1, true, sand},  {1016, 3, -1, 3, true, green}, {1015, 9, 12, -1, true, sand},
                        {1017, 0, 0, 0, false, sand}};
    for (const Row& r : rows) {
        RowColours c;
        ASSERT_EQ(SkinRowColours(r.id, r.row, r.curImage, r.curMusic, &c), r.skinned) << r.id;
        if (!r.skinned) continue;
        EXPECT_EQ(c.back, r.back) << "id " << r.id << " row " << r.row;
        EXPECT_EQ(c.text, *wxBLACK);
    }
}

TEST(HoverButton, BottomRowShadeInTheFourStates) {
    struct Row {
        bool hover, highlight;
        wxColour top, bottom;
    };
    const Row rows[] = {{true, true, {205, 205, 205}, {190, 190, 184}},
                        {true, false, {205, 205, 205}, {190, 190, 193}},
                        {false, true, {205, 205, 205}, {184, 184, 190}},
                        {false, false, {205, 205, 205}, {184, 184, 193}}};
    for (const Row& r : rows) {
        // Row 0 of a 17-high face is 205 grey in all four states. The bottom row differs by state:
        // hover sets red and green to 190 instead of 184, and blue is 193 unless highlighted, then
        // 184 with hover and 190 without.
        EXPECT_EQ(HoverShade(HoverRowShade(0, 17), r.hover, r.highlight), r.top) << r.hover << r.highlight;
        EXPECT_EQ(HoverShade(HoverRowShade(17, 17), r.hover, r.highlight), r.bottom) << r.hover << r.highlight;
    }
    EXPECT_EQ(HoverRowShade(1, 63), 1);
    // Height 0 and negative heights both give −1 rather than a row shade.
    EXPECT_EQ(HoverRowShade(0, 0), -1);  // a face without height has no gradient
    EXPECT_EQ(HoverRowShade(0, -3), -1);
}

TEST(HoverButton, BorderChoice) {
    // Hover outranks focus: the focus border appears only while the pointer is not over the
    // button.
    EXPECT_EQ(HoverBorderFor(false, false), HoverBorder::None);
    EXPECT_EQ(HoverBorderFor(false, true), HoverBorder::Focus);
    EXPECT_EQ(HoverBorderFor(true, false), HoverBorder::Hover);
    EXPECT_EQ(HoverBorderFor(true, true), HoverBorder::Hover);
}

TEST(HyperLink, ErrorTexts) {
    // Codes 31, 2 and 26 have fixed texts, and 26's keeps its trailing space. Any other code,
    // negative ones included, is printed inside "Unknown Error (n) occurred.".
    EXPECT_EQ(plat::HyperlinkErrorText(31), "There is no application associated\nwith the given filename extension.");
    EXPECT_EQ(plat::HyperlinkErrorText(2), "The specified file was not found.");
    EXPECT_EQ(plat::HyperlinkErrorText(26), "A sharing violation occurred. ");
    EXPECT_EQ(plat::HyperlinkErrorText(4), "Unknown Error (4) occurred.");
    EXPECT_EQ(plat::HyperlinkErrorText(-7), "Unknown Error (-7) occurred.");
}

TEST(HyperLink, OnlyWebAddressesAndExistingLocalFilesOpen) {
    // A file URL to a file that exists, built from the source-tree macro, so the accepted local
    // case holds on any checkout.
    const std::string readme = "file://" + std::string(VANTREL_SOURCE_DIR) + "/README.md";
    struct Row {
        std::string url;
        bool ok;
    };
    const Row rows[] = {{"https://example.org/x?a=1&b=2", true},
                        {"http://example.org", true},
                        {readme, true},
                        {"file://" + std::string(VANTREL_SOURCE_DIR), false},  // a directory
                        {"file:///no/such/file.md", false},
                        {"ftp://example.org", false},
                        {"javascript:alert(1)", false},
                        {"https://", false},
                        {"https://example.org/\nX=1", false},
                        {"-e /bin/sh", false}};
    for (const Row& r : rows) EXPECT_EQ(plat::IsOpenableUrl(r.url), r.ok) << r.url;
    // ftp, which IsOpenableUrl rejects above, makes OpenUrl return kNoAssociation.
    EXPECT_EQ(plat::OpenUrl("ftp://example.org"), plat::kNoAssociation);
}

}  // namespace
