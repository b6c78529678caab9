// How the dialogs' controls look where they once departed from their
// design: the menu's longest labels, a button disabled under the pointer,
// the Settings sliders on their metal.
#include <gtest/gtest.h>

#include <map>

#include "../unit/TempHome.h"
#include "PaintHelpers.h"
#include "platform/TempDir.h"
#include "settings/Settings.h"
#include "ui/HoverButton.h"
#include "ui/OwnerDrawMenu.h"
#include "ui/SettingsDlg.h"
#include "ui/SkinSlider.h"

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
        const wxImage plain =
            PaintInto(r.width, r.height, [&](wxDC& dc) { COwnerDrawMenu::DrawItem(dc, r, &item, false); });
        EXPECT_LE(RightmostInk(plain), r.width - 1 - 4) << "\"" << label << "\"";
    }
}

// Pixels of the hover border's orange (its four sides' pens).
int OrangePixels(const wxImage& img) {
    int n = 0;
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x)
            for (const wxColour& c : {wxColour(250, 196, 88), wxColour(251, 202, 106), wxColour(252, 210, 121),
                                      wxColour(229, 151, 0)})
                if (Near(img, x, y, c.Red(), c.Green(), c.Blue(), 2)) ++n;
    return n;
}

// Add/Delete Fish's Next, hovered when the click on it turns to the last
// page and disables it: the pointer's leaving never reaches a disabled
// button, so the hover must go with the disabling.
TEST(PaintHoverButton, DisabledUnderThePointerShowsNoHover) {
    Host host;
    auto* next = new CHoverButton(host.frame, 1020, "Next(&N)", wxRect(0, 0, 76, 24));
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(wxPoint(38, 12));
    move.SetEventObject(next);
    next->ProcessWindowEvent(move);
    const auto paint = [&] { return PaintInto(76, 24, [&](wxDC& dc) { next->Render(dc); }); };
    ASSERT_TRUE(next->IsHover());
    EXPECT_GT(OrangePixels(paint()), 50) << "hovered: the orange border";
    next->Disable();
    EXPECT_FALSE(next->IsHover());
    EXPECT_EQ(OrangePixels(paint()), 0) << "disabled: no border";
    next->Enable();
    EXPECT_EQ(OrangePixels(paint()), 0) << "enabled again, the pointer not moved yet";
}

// Each shown slider of Aquarium Settings stands on its group's metal: the
// dialog's pixels in a band around the slider average the slider's own
// background (the grain of the metal aside), the slider paints that colour
// behind its channel and keeps its grey thumb.
TEST(PaintSettingsSliders, EachStandsOnMetalOfItsOwnColour) {
    TempHome home;
    LoadSettings(SettingsPath());
    float lightPhase = 0, backPhase = 0;
    bool stopOwnImages = false;
    auto* dlg = new CSettingsDlg({lightPhase, backPhase, stopOwnImages, nullptr});
    const wxSize size = dlg->GetClientSize();
    const wxImage dialog = PaintInto(size.x, size.y, [&](wxDC& dc) { dlg->Render(dc); });
    const struct {
        int id;
        const char* name;
        int r, g, b;
    } sliders[] = {{1010, "volume", 152, 157, 171}, {1011, "light intensity", 172, 176, 187},
                   {1009, "bubbles", 161, 164, 178}, {1012, "wide", 161, 164, 178}, {1013, "height", 161, 164, 178}};
    for (const auto& s : sliders) {
        auto* slider = static_cast<CSkinSlider*>(dlg->FindWindow(s.id));
        ASSERT_TRUE(slider) << s.name;
        const wxRect at = slider->GetRect();
        // The dialog around the slider: a band 3 pixels wide.
        long sum[3] = {0, 0, 0}, count = 0;
        int worst = 0;
        for (int y = at.y - 3; y < at.GetBottom() + 4; ++y)
            for (int x = at.x - 3; x < at.GetRight() + 4; ++x) {
                if (at.Contains(x, y)) continue;
                const int c[3] = {dialog.GetRed(x, y), dialog.GetGreen(x, y), dialog.GetBlue(x, y)};
                const int want[3] = {s.r, s.g, s.b};
                for (int k = 0; k < 3; ++k) {
                    sum[k] += c[k];
                    worst = std::max(worst, std::abs(c[k] - want[k]));
                }
                ++count;
            }
        EXPECT_NEAR(sum[0] / double(count), s.r, 4.0) << s.name;
        EXPECT_NEAR(sum[1] / double(count), s.g, 4.0) << s.name;
        EXPECT_NEAR(sum[2] / double(count), s.b, 4.0) << s.name;
        EXPECT_LE(worst, 16) << s.name << ": the metal's grain goes no further";

        // The slider itself: its colour is what it shows most, the thumb grey.
        const wxImage own = PaintInto(at.width, at.height, [&](wxDC& dc) { slider->Render(dc); });
        std::map<std::string, int> seen;
        for (int y = 0; y < at.height; ++y)
            for (int x = 0; x < at.width; ++x) ++seen[At(own, x, y)];
        const auto most = std::max_element(seen.begin(), seen.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(most->first, std::to_string(s.r) + "," + std::to_string(s.g) + "," + std::to_string(s.b)) << s.name;
        SliderModel model;
        model.SetRange(slider->GetRangeMin(), slider->GetRangeMax());
        model.SetPos(slider->GetPos());
        const SliderGeometry g = LayoutSlider(0, at.width, at.height, model);
        EXPECT_EQ(At(own, (g.thumb.left + g.thumb.right) / 2, (g.thumb.top + g.thumb.bottom) / 2), "210,210,210")
            << s.name;
    }
    dlg->Destroy();
}

}  // namespace
