/*
 * Loads the settings profile into globals and takes the dialogs' updates back into them.
 * LoadSettings walks the table from SettingsTable, parsing each row that has a global, and then
 * fills the fish counts. The path overload saves only when the document reports a change.
 * UpdateGlobalSettings and UpdateFishCounts copy the dialogs' values straight into the same
 * globals.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <cstring>

#include "platform/Profile.h"
#include "platform/Random.h"
#include "settings/SettingsTable.h"

namespace {

// The read-or-default rule, then the row's range.
int LoadValue(plat::ProfileDocument& document, const SettingKey& row) {
    std::string text = document.Get(row.section, row.key).value_or("");
    // A missing or empty key takes the row's first-run text, and that text is also written into
    // the document. Rows with a null firstRun stay empty.
    if (text.empty() && row.firstRun) {
        document.Set(row.section, row.key, row.firstRun);
        text = row.firstRun;
    }
    const int value = plat::ParseLeadingInt(text);
    if (value >= row.lo && value <= row.hi) return value;
    if (row.outside == OutOfRange::Clamp) return std::clamp(value, row.lo, row.hi);
    // For FirstRun rows, a WIDENUM read as 5 is below 10, so "10" is written back and 10 is
    // returned.
    document.Set(row.section, row.key, row.firstRun);
    return plat::ParseLeadingInt(row.firstRun);
}

void Store(const SettingKey& row, int value) {
    if (int* const* i = std::get_if<int*>(&row.global)) **i = value;
    if (float* const* f = std::get_if<float*>(&row.global)) **f = static_cast<float>(value);
    // Only exactly 1 sets a flag, so 2 or -1 read as false.
    if (bool* const* b = std::get_if<bool*>(&row.global)) **b = value == 1;
}

// A missing count is 0 or 1 fish, drawn from the program's generator and
// written back; a count outside 0..50 is capped, the file keeps its text.
void LoadFishCounts(plat::ProfileDocument& document) {
    for (int s = 0; s < kSpeciesCount; ++s) {
        const std::string text = document.Get(kSectionFish, FishKey(s)).value_or("");
        int count;
        if (!text.empty()) {
            count = plat::ParseLeadingInt(text);
        } else {
            // Writing the drawn count back keeps that species' count the same on the next start.
            count = plat::rand() % 2;
            document.Set(kSectionFish, FishKey(s), std::to_string(count));
        }
        g_nFishCount[s] = std::clamp(count, 0, kMaxFishPerSpecies);
    }
}

}  // namespace

std::string FishKey(int species) { return "Fish" + std::to_string(species); }

void LoadSettings(plat::ProfileDocument& document) {
    for (const SettingKey& row : SettingKeys())
        if (!std::holds_alternative<std::monostate>(row.global)) Store(row, LoadValue(document, row));
    LoadFishCounts(document);
}

void LoadSettings(const std::string& path) {
    plat::ProfileDocument document;
    const plat::ProfileRead read = plat::LoadProfile(path, document);
    LoadSettings(document);
    // An unreadable file is never overwritten; otherwise the file is rewritten only when the
    // document reports a change.
    if (read != plat::ProfileRead::Unreadable && document.Changed()) plat::SaveProfile(path, document);
}

void UpdateGlobalSettings(SettingsValues values) {
    for (const SettingKey& row : SettingKeys()) {
        if (!row.field) continue;
        if (int* const* i = std::get_if<int*>(&row.global)) **i = values.*row.field;
        // The record carries a phase as the bits of a float.
        if (float* const* f = std::get_if<float*>(&row.global)) std::memcpy(*f, &(values.*row.field), sizeof(float));
    }
}

void UpdateFishCounts(const int counts[kSpeciesCount]) {
    for (int s = 0; s < kSpeciesCount; ++s) {
        // The comparison uses the uncapped value, so 60 against a held 50 still marks the species.
        if (g_nFishCount[s] != counts[s]) g_bFishCountChanged[s] = true;
        g_nFishCount[s] = std::clamp(counts[s], 0, kMaxFishPerSpecies);
    }
}
