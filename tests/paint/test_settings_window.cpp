// The Settings window's own close and key paths, on a real display with the
// event loop not running, so its 200 ms timer cannot save behind a test's
// back: the close box hides and saves at once; Esc and Enter only hide.
#include <gtest/gtest.h>
#include <regex>
#include <wx/event.h>

#include "../unit/FileText.h"
#include "../unit/TempHome.h"
#include "platform/TempDir.h"
#include "settings/Settings.h"
#include "ui/SettingsDlg.h"

namespace {

constexpr int kPulseLed = 1028;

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

}  // namespace
