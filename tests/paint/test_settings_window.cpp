// The Settings window on a real display with the event loop not running,
// so its 200 ms timer cannot save behind a test's back: the close box hides
// and saves at once, Esc and Enter only hide; the LEDs show the mode and
// the light-colour formula that clicks choose.
#include <gtest/gtest.h>
#include <regex>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include "../unit/FileText.h"
#include "../unit/TempHome.h"
#include "platform/TempDir.h"
#include "InkBox.h"
#include "PaintHelpers.h"
#include "settings/Settings.h"
#include "ui/LedButton.h"
#include "ui/SettingsDlg.h"
#include "ui/SettingsThumbnails.h"

namespace {

constexpr int kPulseLed = 1028;
constexpr int kModeLeds[] = {1023, 1024, 1025};     // Repeat One, Repeat All, Random
constexpr int kFormulaLeds[] = {1027, 1028, 1029};  // Rainbow, Pulse, White Noise
constexpr int kImageNumber = 1026;

std::string SavedValue(const std::string& key) {
    std::smatch found;
    const std::string text = ReadAll(SettingsPath());
    return std::regex_search(text, found, std::regex("\n" + key + "=([^\r\n]*)")) ? found[1].str() : "";
}

TEST(SettingsWindow, CloseBoxSavesAtOnceEscAndEnterOnlyHide) {
    enum How { kCloseBox, kEsc, kEnter };
    const struct {
        How how;
        const char* name;
        const char* savedFormula;
    } cases[] = {{kCloseBox, "close box", "1"}, {kEsc, "Esc", "0"}, {kEnter, "Enter", "0"}};
    for (const auto& c : cases) {
        TempHome home;
        LoadSettings(SettingsPath());  // a first-run file: Rainbow, "GradientType=0"
        float lightPhase = 0, backPhase = 0;
        bool stopOwnImages = false;
        auto* dlg = new CSettingsDlg({lightPhase, backPhase, stopOwnImages, nullptr});
        dlg->Show();
        wxCommandEvent pulse(wxEVT_BUTTON, kPulseLed);
        dlg->ProcessWindowEvent(pulse);
        if (c.how == kCloseBox) {
            dlg->Close();
        } else {
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = c.how == kEsc ? WXK_ESCAPE : WXK_RETURN;
            dlg->ProcessWindowEvent(key);
        }
        EXPECT_FALSE(dlg->IsShown()) << c.name;
        EXPECT_EQ(SavedValue("GradientType"), c.savedFormula) << c.name;
        dlg->Destroy();
    }
}

// A press and release in the middle of the control, and what it posts.
void Click(wxWindow* control) {
    const wxSize size = control->GetClientSize();
    const wxPoint middle(size.x / 2, size.y / 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent e(type);
        e.SetPosition(middle);
        control->ProcessWindowEvent(e);
    }
    wxTheApp->ProcessPendingEvents();
}

// Which LEDs of a group are drawn lit (filled with the on colour), e.g. "010".
std::string LitLeds(wxWindow* dlg, const int (&ids)[3]) {
    std::string lit;
    for (int id : ids) {
        auto* led = static_cast<CLedButton*>(dlg->FindWindow(id));
        const wxSize size = led->GetClientSize();
        const wxImage image = PaintInto(size.x, size.y, [&](wxDC& dc) { led->Render(dc); });
        lit += InkCount(image, wxRect(size), NearColour(wxColour(0, 255, 0), 8)) > 20 ? '1' : '0';
    }
    return lit;
}

struct ShownSettings {
    TempHome home;
    float lightPhase = 0, backPhase = 0;
    bool stopOwnImages = false;
    CSettingsDlg* dlg;
    ShownSettings() {
        LoadSettings(SettingsPath());
        dlg = new CSettingsDlg({lightPhase, backPhase, stopOwnImages, nullptr});
        dlg->Show();
    }
    ~ShownSettings() { dlg->Destroy(); }
};

TEST(SettingsWindow, EachThumbnailLightsRepeatOneAlone) {
    ShownSettings s;
    for (int k = 0; k < kThumbnailCount; ++k) {
        const int before = kModeLeds[1 + k % 2];  // Repeat All or Random
        Click(s.dlg->FindWindow(before));
        ASSERT_EQ(LitLeds(s.dlg, kModeLeds), k % 2 ? "001" : "010") << "before thumbnail " << k + 1;
        Click(s.dlg->FindWindow(kThumbnailPlaces[k].id));
        EXPECT_EQ(LitLeds(s.dlg, kModeLeds), "100") << "thumbnail " << k + 1;
        EXPECT_EQ(static_cast<wxTextCtrl*>(s.dlg->FindWindow(kImageNumber))->GetValue(), std::to_string(k + 1));
    }
}

TEST(SettingsWindow, ModeAndFormulaClicksLightTheirLedAlone) {
    ShownSettings s;
    for (const auto* group : {&kModeLeds, &kFormulaLeds})
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to) {
                Click(s.dlg->FindWindow((*group)[from]));
                // A click on the LED already lit leaves it lit.
                Click(s.dlg->FindWindow((*group)[to]));
                std::string want = "000";
                want[to] = '1';
                EXPECT_EQ(LitLeds(s.dlg, *group), want) << "LED " << (*group)[from] << " then " << (*group)[to];
            }
}

}  // namespace
