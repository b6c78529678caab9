// The push button's face as the dialogs show it, measured in its pixels:
// where the caption and the icon go, how a disabled caption looks, and
// which border hover and focus draw.
#include <gtest/gtest.h>

#include "InkBox.h"
#include "PaintHelpers.h"
#include "ui/DialogArt.h"
#include "ui/HoverButton.h"

namespace {

// The face lies inside the button by the system edge (2 pixels) all round.
constexpr int kEdge = 2;

struct ButtonState {
    const char* caption;
    int w, h;
    int icon;  // 0 for none; icons are square
    int iconSize;
    bool hover, focused, enabled;
};

wxImage Paint(Host& host, const ButtonState& s) {
    auto* button = new CHoverButton(host.frame, wxID_ANY, s.caption, wxRect(0, 0, s.w, s.h));
    button->SetStateForPicture(s.hover, false, s.focused);
    button->Enable(s.enabled);
    if (s.icon) button->SetIcon(s.icon, s.icon, s.iconSize, s.iconSize);
    const wxImage image = PaintInto(s.w, s.h, [&](wxDC& dc) { button->Render(dc); });
    button->Destroy();
    return image;
}

wxRect Face(const ButtonState& s) { return wxRect(kEdge, kEdge, s.w - 2 * kEdge, s.h - 2 * kEdge); }

// Black caption text, its smoothed edges included; the face is a light
// grey-blue and the borders are bright.
bool Dark(unsigned char r, unsigned char g, unsigned char b) { return r < 110 && g < 110 && b < 110; }

// Where the caption may be: the face right of an icon at its left edge.
wxRect CaptionArea(const ButtonState& s) {
    wxRect area = Face(s);
    if (s.icon) {
        const int skip = s.iconSize + 2;
        area.x += skip;
        area.width -= skip;
    }
    return area;
}

wxRect CaptionInk(const wxImage& image, const ButtonState& s) { return InkBox(image, CaptionArea(s), Dark); }

std::string Name(const ButtonState& s) {
    return std::string("\"") + s.caption + "\" " + std::to_string(s.w) + "x" + std::to_string(s.h) +
           (s.icon ? " icon" : "") + (s.hover ? " hover" : "") + (s.focused ? " focused" : "");
}

TEST(PaintHoverButton, CaptionIsCentredFifteenPixelsRightOfTheMiddle) {
    Host host;
    const ButtonState cases[] = {
        {"Add(&A)", 120, 24, 0, 0, false, false, true},
        {"Remove All", 140, 24, 0, 0, true, false, true},
        {"Random(&R)", 121, 25, 0, 0, false, true, true},
        {"Add Music", 160, 40, 389, 32, false, false, true},
        {"Play", 120, 40, 392, 32, true, true, true},
    };
    for (const ButtonState& s : cases) {
        const wxImage image = Paint(host, s);
        const wxRect ink = CaptionInk(image, s);
        ASSERT_FALSE(ink.IsEmpty()) << Name(s);
        const wxRect face = Face(s);
        const int middle = (face.GetLeft() + face.GetRight() + 1) / 2;
        // Measured in half pixels: the ink's centre within 2 pixels of its place.
        EXPECT_NEAR(CentreX2(ink), 2 * (middle + 15), 4) << Name(s) << ": ink " << ink.x << ".." << ink.GetRight();
        EXPECT_NEAR(CentreY2(ink), CentreY2(face), 6) << Name(s) << ": ink " << ink.y << ".." << ink.GetBottom();
        EXPECT_TRUE(face.Contains(ink)) << Name(s);
    }
}

TEST(PaintHoverButton, IconCentredWithoutCaptionAtTheLeftEdgeWithOne) {
    Host host;
    const ButtonState cases[] = {
        {"", 44, 30, 138, 16, false, false, true},
        {"", 120, 40, 392, 32, false, false, true},
        {"", 121, 41, 392, 32, true, false, true},
        {"", 120, 40, 392, 32, false, true, true},
        {"about", 44, 30, 138, 16, false, false, true},
        {"Add Music", 160, 40, 389, 32, true, true, true},
        {"", 120, 40, 393, 32, false, false, false},  // disabled: drawn as it is
    };
    for (const ButtonState& s : cases) {
        const wxImage image = Paint(host, s);
        const wxRect face = Face(s);
        const int right = face.GetRight() + 1, bottom = face.GetBottom() + 1;
        int left = *s.caption ? face.x : face.x + (right - s.iconSize - face.x) / 2;
        int top = face.y + (bottom - s.iconSize - face.y) / 2 + 2;
        if (s.focused) ++left, ++top;
        // Every solid pixel of the icon, at its place.
        const wxImage icon = art::DialogIcon(s.icon).ConvertToImage();
        ASSERT_EQ(icon.GetWidth(), s.iconSize);
        int solid = 0, misplaced = 0;
        for (int y = 0; y < icon.GetHeight(); ++y)
            for (int x = 0; x < icon.GetWidth(); ++x) {
                if (icon.HasAlpha() && icon.GetAlpha(x, y) < 255) continue;
                ++solid;
                misplaced += !Near(image, left + x, top + y, icon.GetRed(x, y), icon.GetGreen(x, y), icon.GetBlue(x, y), 2);
            }
        EXPECT_GT(solid, s.iconSize * s.iconSize / 4) << Name(s);
        EXPECT_EQ(misplaced, 0) << Name(s) << ": icon expected at " << left << "," << top;
    }
}

TEST(PaintHoverButton, DisabledCaptionIsEmbossedGreyInTheSamePlace) {
    Host host;
    const ButtonState cases[] = {
        {"Prev(&P)", 120, 24, 0, 0, false, false, true},
        {"Remove All", 140, 24, 0, 0, false, true, true},
        {"Stop", 120, 40, 393, 32, false, false, true},
    };
    for (ButtonState s : cases) {
        const wxImage enabled = Paint(host, s);
        s.enabled = false;
        const wxImage disabled = Paint(host, s);
        // The face alone, for what lies behind the caption.
        const wxImage bare = Paint(host, {"", s.w, s.h, 0, 0, s.hover, s.focused, false});
        const wxRect ink = CaptionInk(enabled, s);
        ASSERT_FALSE(ink.IsEmpty()) << Name(s);
        // No black left; where the text's strokes are solid, a grey clearly
        // darker than the face; a lighter copy one pixel right and down.
        EXPECT_EQ(InkCount(disabled, CaptionArea(s), Dark), 0) << Name(s);
        int core = 0, grey = 0, lighter = 0;
        for (int y = ink.y; y <= ink.GetBottom(); ++y)
            for (int x = ink.x; x <= ink.GetRight(); ++x) {
                const int back = bare.GetGreen(x, y), r = disabled.GetRed(x, y), g = disabled.GetGreen(x, y),
                          b = disabled.GetBlue(x, y);
                if (disabled.GetGreen(x + 1, y + 1) >= back + 25) ++lighter;
                if (enabled.GetGreen(x, y) > 60) continue;
                ++core;
                grey += std::max({r, g, b}) - std::min({r, g, b}) <= 12 && g >= 90 && g <= back - 30;
            }
        ASSERT_GT(core, 15) << Name(s);
        EXPECT_GE(grey, core * 9 / 10) << Name(s) << ": " << grey << " of " << core << " stroke pixels grey";
        EXPECT_GE(lighter, core / 3) << Name(s) << ": the light copy";
    }
}

TEST(PaintHoverButton, HoverDrawsTheOrangeBorderFocusAloneTheBlue) {
    Host host;
    struct Pens {
        wxColour left, right, top, bottom;
    };
    const Pens orange{{250, 196, 88}, {251, 202, 106}, {252, 210, 121}, {229, 151, 0}};
    const Pens blue{{153, 198, 252}, {162, 189, 252}, {162, 201, 255}, {162, 201, 255}};
    const struct {
        bool hover, focused;
        const Pens* border;  // none when null
    } cases[] = {{false, false, nullptr}, {false, true, &blue}, {true, false, &orange}, {true, true, &orange}};
    for (const auto& c : cases) {
        const ButtonState s{"Add(&A)", 120, 30, 0, 0, c.hover, c.focused, true};
        const wxImage image = Paint(host, s);
        const wxRect face = Face(s);
        const int midY = face.y + face.height / 2, x = face.x + 6;
        // Each side on its line: left and right at the face's edge columns,
        // top on its first row, bottom on the row below the face.
        const struct {
            const char* side;
            int x, y;
            wxColour Pens::*pen;
        } sides[] = {{"left", face.x, midY, &Pens::left},
                     {"right", face.GetRight(), midY, &Pens::right},
                     {"top", x, face.y, &Pens::top},
                     {"bottom", x, face.GetBottom() + 1, &Pens::bottom}};
        for (const auto& side : sides) {
            const std::string where = Name(s) + " " + side.side + " at " + At(image, side.x, side.y);
            for (const Pens* pens : {&orange, &blue}) {
                const wxColour& want = pens->*side.pen;
                EXPECT_EQ(Near(image, side.x, side.y, want.Red(), want.Green(), want.Blue(), 6), pens == c.border)
                    << where << (pens == &orange ? " (orange)" : " (blue)");
            }
        }
    }
}

}  // namespace
