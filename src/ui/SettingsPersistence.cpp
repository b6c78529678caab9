// Section "Aquarium Settings" as the Settings dialog writes and reads it:
// its 32 rows of the settings table, in the dialog's own order.
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "settings/SettingsTable.h"
#include "ui/SettingsModel.h"

namespace {

float& PhaseOf(const SettingKey& row, SettingsDlgLinks& links) {
    return row.field == &SettingsValues::nLockFrontRot ? links.lightPhase : links.backColorPhase;
}

// A phase is a float: a number beyond its range, or not a number, reads as 0.
float PhaseFromText(const std::string& text) {
    const double phase = ParsePhase(text);
    return std::isfinite(phase) && std::fabs(phase) <= FLT_MAX ? static_cast<float>(phase) : 0.0f;
}

// The interval as the dialog shows it: a stored value whose number is not
// 1..9999 shows the default.
std::string IntervalShown(const std::string& text) {
    const int seconds = plat::ParseLeadingInt(text);
    return seconds >= 1 && seconds <= 9999 ? text : "10";
}

}  // namespace

void CSettingsModel::SaveSettings() {
    const SettingsValues record = Record();
    plat::ProfileEntries entries;
    for (const SettingKey* row : SettingsDialogKeys()) {
        std::string text;
        switch (row->kind) {
            case SettingKind::Phase: text = FormatPhase(PhaseOf(*row, m_links)); break;
            case SettingKind::Text: text = m_strImageTime; break;
            default: text = std::to_string(record.*row->field); break;
        }
        entries.emplace_back(row->key, std::move(text));
    }
    plat::WriteProfileKeys(SettingsPath(), kSectionAquarium, entries);
    UpdateGlobalSettings(record);
}

void CSettingsModel::LoadSettings() {
    plat::ProfileDocument document;
    plat::LoadProfile(SettingsPath(), document);
    SettingsValues loaded{};
    for (const SettingKey* row : SettingsDialogKeys()) {
        const std::string text = document.Get(row->section, row->key).value_or("");
        switch (row->kind) {
            case SettingKind::Phase: PhaseOf(*row, m_links) = PhaseFromText(text); break;
            case SettingKind::Text: m_strImageTime = IntervalShown(text); break;
            default: loaded.*row->field = plat::ParseLeadingInt(text); break;
        }
    }
    ApplyLoaded(loaded);
}
