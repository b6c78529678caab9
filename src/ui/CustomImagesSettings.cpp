// Section "Custom Images" of the settings file: the LEDs, the interval as
// typed, and the list of picture paths.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "settings/Settings.h"
#include "ui/CustomBackgroundModel.h"

namespace {

constexpr const char* kListKey = "ImageList";

const char* Flag(bool on) { return on ? "1" : "0"; }

// The row number of a key "ImageList" + n (in any letter case) with n
// written as SaveSettings writes it: no sign, no leading zero. -1 for any
// other key.
int ListKeyRow(const std::string& key) {
    const std::size_t prefix = std::char_traits<char>::length(kListKey);
    if (key.size() <= prefix || key.size() > prefix + 9) return -1;
    for (std::size_t i = 0; i < prefix; ++i)
        if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(kListKey[i])))
            return -1;
    const std::string digits = key.substr(prefix);
    if (digits.size() > 1 && digits[0] == '0') return -1;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoi(digits);
}

// The list's paths in row order, and the count the list says it has. Only
// the list keys present are read, and none past the last of them: a damaged
// count must not make start-up ask for millions of keys.
std::vector<std::string> ListedPaths(const plat::ProfileDocument& document, int& count) {
    std::map<int, std::string> listed;
    for (const auto& [key, value] : document.Entries(kSectionImages))
        if (const int row = ListKeyRow(key); row >= 0) listed.emplace(row, value);
    const int lastListed = listed.empty() ? -1 : listed.rbegin()->first;
    count = std::min(
        plat::ParseLeadingInt(document.Get(kSectionImages, "ImageSum").value_or("")), lastListed + 1);
    std::vector<std::string> paths;
    for (const auto& [row, path] : listed) {
        if (row >= count) break;
        paths.push_back(path);
    }
    return paths;
}

}  // namespace

std::vector<std::string> RestoredImagePaths() {
    plat::ProfileDocument document;
    plat::LoadProfile(SettingsPath(), document);
    int count = 0;
    return ListedPaths(document, count);
}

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
    plat::WriteProfileKeys(SettingsPath(), kSectionImages, entries);
}

void CustomBackgroundModel::SaveAtExit() const {
    if (m_bLoaded) SaveSettings();
}

void CustomBackgroundModel::LoadSettings() {
    OnRemoveAllImages();
    plat::ProfileDocument document;
    plat::LoadProfile(SettingsPath(), document);
    auto text = [&document](const char* key, const char* def) {
        return document.Get(kSectionImages, key).value_or(def);
    };
    auto on = [&text](const char* key) { return plat::ParseLeadingInt(text(key, "")) == 1; };

    m_bRandomLed = on("RandomImage");
    m_bRepeatAllLed = on("CycImage");
    m_bRepeatOneLed = on("RepeatImage");
    m_bOwnImageLed = on("OwnImage");
    const std::string time = text("ImageTime", "-1");
    m_strInterval = time == "-1" ? "10" : time;

    int count = 0;
    const std::vector<std::string> paths = ListedPaths(document, count);
    for (const std::string& path : paths) AddImageFile(path);
    m_nCurRow = plat::ParseLeadingInt(text("CurImageNo", "-1"));

    if (!m_bRandomLed && !m_bRepeatAllLed && !m_bRepeatOneLed) m_bRepeatOneLed = true;
    if (m_bRandomLed) OnRandom();
    if (m_bRepeatAllLed) OnRepeatAll();
    if (m_bRepeatOneLed) OnRepeatOne();
    if (count > 0 && m_bOwnImageLed) StartShow();
    m_bLoaded = true;
    NotifyControls();
}
