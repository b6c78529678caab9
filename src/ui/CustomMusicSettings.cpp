// The "Custom Settings" section of the settings file: the Custom Music
// dialog's list, mode and switch.
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "ui/CustomMusicModel.h"

namespace {

constexpr const char* kSection = "Custom Settings";
constexpr const char* kListKey = "MusicList";

// The row number of a "MusicList<n>" key (in any letter case), or -1.
int ListIndex(const std::string& key) {
    const std::size_t prefix = std::char_traits<char>::length(kListKey);
    if (key.size() <= prefix || key.size() > prefix + 9) return -1;
    for (std::size_t i = 0; i < prefix; ++i)
        if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(kListKey[i])))
            return -1;
    if (!std::all_of(key.begin() + prefix, key.end(), [](unsigned char c) { return std::isdigit(c); })) return -1;
    return std::stoi(key.substr(prefix));
}

// The rows below `count` whose "MusicList" key is present, in order. A key
// that is missing names no file, so only the present ones are read: a
// garbage "MusicSum" never sets the loader looking for millions of rows.
std::vector<int> ListedRows(const plat::ProfileDocument& settings, int count) {
    std::vector<int> rows;
    for (const auto& [key, value] : settings.Entries(kSection))
        if (const int row = ListIndex(key); row >= 0 && row < count) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

void CCustomMusicModel::LoadSettings() {
    OnRemoveAllMusic();
    plat::ProfileDocument settings;
    plat::LoadProfile(SettingsPath(), settings);
    const auto text = [&](const std::string& key) { return settings.Get(kSection, key).value_or(""); };
    const auto isOne = [&](const std::string& key) { return plat::ParseLeadingInt(text(key)) == 1; };
    m_bRandom = isOne("RandomMusic");
    m_bRepeatAll = isOne("CycMusic");
    m_bRepeatOne = text("RepeatMusic").empty() || isOne("RepeatMusic");
    m_bOwnMusic = isOne("OwnMusic");
    for (const int row : ListedRows(settings, plat::ParseLeadingInt(text("MusicSum"))))
        AddMusicFile(text(kListKey + std::to_string(row)));
    m_nCurRow = plat::ParseLeadingInt(settings.Get(kSection, "CurMusicNo").value_or("-1"));
    // Applied in this order from the flags as read, so the last one set wins.
    const bool random = m_bRandom, repeatAll = m_bRepeatAll, repeatOne = m_bRepeatOne;
    if (random) OnMusicRandom();
    if (repeatAll) OnMusicRepeatAll();
    if (repeatOne) OnMusicRepeatOne();
    if (m_bOwnMusic) OnPlay();  // an empty list plays nothing
}

void CCustomMusicModel::SaveSettings() const {
    plat::ProfileEntries entries = {{"RandomMusic", Flag(m_bRandom)},
                                    {"CycMusic", Flag(m_bRepeatAll)},
                                    {"RepeatMusic", Flag(m_bRepeatOne)},
                                    {"OwnMusic", Flag(m_bOwnMusic)},
                                    {"MusicSum", std::to_string(m_rows.size())}};
    for (std::size_t i = 0; i < m_rows.size(); ++i) entries.emplace_back(kListKey + std::to_string(i), m_rows[i]);
    if (m_nCurRow >= 0 && m_nCurRow < RowCount() && !m_rows[m_nCurRow].empty())
        entries.emplace_back("CurMusicNo", std::to_string(m_nCurRow));
    plat::WriteProfileKeys(SettingsPath(), kSection, entries);
}
