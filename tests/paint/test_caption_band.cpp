// The title each skinned dialog paints on its caption band, found by its
// colour in the dialog's own picture: whole, at the dialog's x, 10 down.
#include <gtest/gtest.h>
#include <functional>

#include "../unit/TempHome.h"
#include "InkBox.h"
#include "PaintHelpers.h"
#include "ui/AboutInfoDlg.h"
#include "ui/AddFishDlg.h"
#include "ui/CustomBackgroundDlg.h"
#include "ui/CustomMusicDlg.h"
#include "ui/SettingsDlg.h"

namespace {

// The title's blue, its smoothed edges included; the band and the close
// bar are steel greys, the close cross coral.
bool TitleBlue(unsigned char r, unsigned char g, unsigned char b) { return b >= 140 && b >= r + 80 && b >= g + 80; }

// The band's rows, right of the porthole in the band's left end.
constexpr int kBandTop = 0, kBandBottom = 27, kPastPorthole = 38;

struct Links {
    float lightPhase = 0, backPhase = 0;
    bool stopOwnImages = false;
};

TEST(PaintCaptionBand, EachDialogDrawsItsWholeTitleAtItsX) {
    TempHome home;
    Links links;
    const struct {
        const char* title;
        int x;
        std::function<CSkinnedDialog*()> make;
    } cases[] = {
        {" About ", 60, [] { return new CAboutInfoDlg(); }},
        {" Add/Delete Fish(V2.0)", 60, [] { return new CAddFishDlg(); }},
        {"Custom Backgrounds(V2.0)", 50, [] { return new CCustomBackgroundDlg(nullptr); }},
        {"Custom Music(V2.0)", 50, [] { return new CCustomMusicDlg(); }},
        {" Settings(V2.0)", 50,
         [&] { return new CSettingsDlg({links.lightPhase, links.backPhase, links.stopOwnImages, nullptr}); }},
    };
    for (const auto& c : cases) {
        CSkinnedDialog* dlg = c.make();
        const wxSize size = dlg->GetClientSize();
        const wxImage image = PaintInto(size.x, size.y, [&](wxDC& dc) { dlg->Render(dc); });
        dlg->Destroy();

        // Where the ink should start and end: after the leading blanks, and
        // at the end of the last letter.
        const wxString title = c.title, letters = wxString(c.title).Strip(wxString::both);
        const wxString leading = title.Left(title.find_first_not_of(' '));
        int lead = 0, through = 0;
        PaintInto(1, 1, [&](wxDC& dc) {
            dc.SetFont(skin::TitleFont());
            lead = leading.empty() ? 0 : dc.GetTextExtent(leading).x;
            through = dc.GetTextExtent(title.Left(leading.size() + letters.size())).x;
        });
        const wxRect band(kPastPorthole, kBandTop, size.x - kPastPorthole, kBandBottom - kBandTop + 1);
        const wxRect ink = InkBox(image, band, TitleBlue);
        ASSERT_FALSE(ink.IsEmpty()) << c.title;
        EXPECT_GE(ink.x, c.x + lead) << c.title;
        EXPECT_LE(ink.x, c.x + lead + 3) << c.title;
        EXPECT_LE(ink.GetRight(), c.x + through) << c.title;
        EXPECT_GE(ink.GetRight(), c.x + through - 4) << c.title << ": the whole title";
        EXPECT_GE(ink.y, 10) << c.title;
        EXPECT_LE(ink.y, 15) << c.title;
        EXPECT_LE(ink.GetBottom(), kBandBottom) << c.title;
    }
}

}  // namespace
