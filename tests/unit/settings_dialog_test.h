#pragma once

// For the Settings dialog's tests: the model in a fresh private folder, with
// its shared values held by the test and every volume it sets recorded. The
// global settings that its saves overwrite are put back afterwards.
#include <cstring>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "TempHome.h"
#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "settings/SettingsTable.h"
#include "ui/SettingsModel.h"

class GlobalSettingsGuard {
public:
    GlobalSettingsGuard() {
        for (const SettingKey& row : SettingKeys()) {
            if (!row.field) continue;
            if (int* const* i = std::get_if<int*>(&row.global)) m_saved.*row.field = **i;
            if (float* const* f = std::get_if<float*>(&row.global)) std::memcpy(&(m_saved.*row.field), *f, sizeof(float));
        }
    }
    ~GlobalSettingsGuard() { UpdateGlobalSettings(m_saved); }

private:
    SettingsValues m_saved{};
};

struct SettingsDialog {
    GlobalSettingsGuard globals;
    TempHome home;
    float lightPhase = 0.0f, backPhase = 0.0f;
    bool stopOwnImages = false;
    std::vector<int> volumes;
    CSettingsModel model{{lightPhase, backPhase, stopOwnImages, [this](int v) { volumes.push_back(v); }}};

    static std::string Path() { return SettingsPath(); }

    void WriteFile(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
    // The dialog's section holding `lines` ("key=value\n" ...).
    void WriteSection(const std::string& lines) const { WriteFile("[Aquarium Settings]\n" + lines); }
    std::string FileText() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Key(const char* key) const {
        return plat::ReadProfileString(Path(), "Aquarium Settings", key, "<missing>");
    }

    // As the view leaves the published pictures right after making the dialog.
    void Created() {
        model.OnInitDialog();
        model.m_nCurImage = 0;
        model.m_nPrevImage = 1;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) model.OnTimer();
    }
};
