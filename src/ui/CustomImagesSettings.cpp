// Section "Custom Images" of the settings file: the LEDs, the interval as
// typed, and the list of picture paths.
#include <algorithm>
#include <cctype>
#include <map>

#include "app/Settings.h"
#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "ui/CustomBackgroundModel.h"

namespace {

constexpr const char* kListKey = "ImageList";

const char* Flag(bool on) { return on ? "1" : "0"; }

// The section's keys in one rewrite of the file.
// TODO: one call of the profile's many-key writer once it is there; until
// then one write per key, which keeps the order for new keys all the same.
void WriteSection(const std::string& path, const char* section, const plat::ProfileEntries& entries) {
    for (const auto& [key, value] : entries) plat::WriteProfileString(path, section, key, value);
}

std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The row number of a key "ImageList" + n with n written as SaveSettings
// writes it (no sign, no leading zero); -1 for any other key.
int ListKeyRow(const std::string& folded) {
    static const std::string prefix = Folded(kListKey);
    if (folded.compare(0, prefix.size(), prefix) != 0) return -1;
    const std::string digits = folded.substr(prefix.size());
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoi(digits);
}

}  // namespace

void CustomBackgroundModel::SaveSettings() const {
    plat::ProfileEntries entries = {
        {"RandomImage", Flag(m_bRandomLed)},
        {"CycImage", Flag(m_bRepeatAllLed)},
        {"RepeatImage", Flag(m_bRepeatOneLed)},
        {"OwnImage", Flag(m_bOwnImageLed)},
        {"ImageTime", m_strInterval},
        {"ImageSum", std::to_string(m_rows.size())},
    };
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        entries.emplace_back(kListKey + std::to_string(i), m_rows[i].path);
    if (m_nCurRow >= 0 && m_nCurRow < static_cast<int>(m_rows.size()) && !m_rows[m_nCurRow].path.empty())
        entries.emplace_back("CurImageNo", std::to_string(m_nCurRow));
    WriteSection(SettingsPath(), kSectionImages, entries);
}

void CustomBackgroundModel::SaveAtExit() const {
    if (m_bLoaded) SaveSettings();
}

void CustomBackgroundModel::LoadSettings() {
    OnRemoveAllImages();
    // One read of the file: keys by their folded names, and the rows that
    // have a list key, in order.
    std::map<std::string, std::string> values;
    std::map<int, std::string> listed;
    for (const auto& [key, value] : plat::ReadProfileSection(SettingsPath(), kSectionImages)) {
        const std::string folded = Folded(key);
        values.emplace(folded, value);
        if (const int row = ListKeyRow(folded); row >= 0) listed.emplace(row, value);
    }
    auto text = [&values](const char* key, const char* def) {
        const auto found = values.find(Folded(key));
        return found == values.end() ? std::string(def) : found->second;
    };
    auto on = [&text](const char* key) { return plat::ParseLeadingInt(text(key, "")) == 1; };

    m_bRandomLed = on("RandomImage");
    m_bRepeatAllLed = on("CycImage");
    m_bRepeatOneLed = on("RepeatImage");
    m_bOwnImageLed = on("OwnImage");
    const std::string time = text("ImageTime", "-1");
    m_strInterval = time == "-1" ? "10" : time;

    // A count beyond the last listed row reads nothing more: a damaged count
    // must not make start-up ask for millions of keys.
    const int lastListed = listed.empty() ? -1 : listed.rbegin()->first;
    const int count = std::min(plat::ParseLeadingInt(text("ImageSum", "")), lastListed + 1);
    for (const auto& [row, path] : listed) {
        if (row >= count) break;
        AddImageFile(path);
    }
    m_nCurRow = plat::ParseLeadingInt(text("CurImageNo", "-1"));

    if (!m_bRandomLed && !m_bRepeatAllLed && !m_bRepeatOneLed) m_bRepeatOneLed = true;
    if (m_bRandomLed) OnRandom();
    if (m_bRepeatAllLed) OnRepeatAll();
    if (m_bRepeatOneLed) OnRepeatOne();
    if (count > 0 && m_bOwnImageLed) StartShow();
    m_bLoaded = true;
    NotifyControls();
}
