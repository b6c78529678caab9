/*
 * Builds controls from a spec table in a hidden frame and checks each window's id, pixel place,
 * size, visibility and class.
 */
#include <gtest/gtest.h>

#include "PaintHelpers.h"
#include "ui/ControlTable.h"
#include "ui/HoverButton.h"
#include "ui/LedButton.h"
#include "ui/SkinSlider.h"

namespace {

TEST(ControlTable, BuildsEachControlAtItsPlaceAndHidesTheHiddenOnes) {
    Host host;
    // The slider row passes shown as false, so its window should come back hidden.
    const std::vector<ControlSpec> table = {
        {ControlSpec::Led, 1023, "Repeat One", 14, 203, 10, 9},
        {ControlSpec::Slider, 1030, nullptr, 179, 57, 12, 30, false, kSliderVert},
        {ControlSpec::HoverButton, 1007, "Add(&A)", 0, 246, 38, 12},
        {ControlSpec::Picture, 1069, nullptr, 602, 245, 26, 8, true, 0, 424},
        {ControlSpec::Edit, 1022, "10", 138, 220, 18, 12},
    };
    const std::vector<wxWindow*> built = BuildControls(host.frame, table);
    ASSERT_EQ(built.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const ControlSpec& c = table[i];
        ASSERT_NE(built[i], nullptr) << c.id;
        EXPECT_EQ(built[i]->GetId(), c.id);
        // Two pixels a unit, from the content's corner at (4, 26).
        EXPECT_EQ(built[i]->GetPosition(), wxPoint(4 + 2 * c.x, 26 + 2 * c.y)) << c.id;
        // For example, the LED at units (14, 203), 10 x 9, lands at (32, 432) sized 20 x 18.
        EXPECT_EQ(built[i]->GetSize(), wxSize(2 * c.w, 2 * c.h)) << c.id;
        EXPECT_EQ(built[i]->IsShown(), c.shown) << c.id;
    }
    // Each kind must yield its own class, and the button keeps its caption.
    EXPECT_NE(dynamic_cast<CLedButton*>(built[0]), nullptr);
    EXPECT_NE(dynamic_cast<CSkinSlider*>(built[1]), nullptr);
    EXPECT_NE(dynamic_cast<CHoverButton*>(built[2]), nullptr);
    EXPECT_EQ(built[2]->GetLabel(), "Add(&A)");
}

}  // namespace
