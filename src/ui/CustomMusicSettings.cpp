// The "Custom Settings" section of the settings file: the Custom Music
// dialog's list, mode and switch.
#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "ui/CustomMusicModel.h"

namespace {

constexpr const char* kSection = "Custom Settings";
constexpr const char* kListKey = "MusicList";
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The section read in one pass; keys match without regard to case and the
// first of a repeated key counts, as for single look-ups.
class SectionValues {
public:
    explicit SectionValues(const Entries& entries) {
        for (const auto& [key, value] : entries) {
            m_values.emplace(Folded(key), value);
            m_listKeys = std::max(m_listKeys, ListIndex(key) + 1);
        }
    }

    std::optional<std::string> Get(const std::string& key) const {
        const auto it = m_values.find(Folded(key));
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }
    std::string Text(const std::string& key) const { return Get(key).value_or(""); }
    bool IsOne(const std::string& key) const { return plat::ParseLeadingInt(Text(key)) == 1; }

    // One past the highest row number among the "MusicList" keys present,
    // so a garbage count never makes the loader go on reading nothing.
    int ListKeys() const { return m_listKeys; }

private:
    // The row number of a "MusicList<n>" key spelled as it is written, or -1.
    static int ListIndex(const std::string& key) {
        const std::string prefix = Folded(kListKey);
        const std::string folded = Folded(key);
        if (folded.compare(0, prefix.size(), prefix) != 0) return -1;
        const std::string digits = folded.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 || (digits[0] == '0' && digits.size() > 1)) return -1;
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return -1;
        return std::stoi(digits);
    }

    std::unordered_map<std::string, std::string> m_values;
    int m_listKeys = 0;
};

// One rewrite per key for now; a writer of many keys in one rewrite takes
// its place when the profile offers one.
void WriteSection(const Entries& entries) {
    const std::string path = SettingsPath();
    for (const auto& [key, value] : entries) plat::WriteProfileString(path, kSection, key, value);
}

std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

void CCustomMusicModel::LoadSettings() {
    OnRemoveAllMusic();
    const SectionValues section(plat::ReadProfileSection(SettingsPath(), kSection));
    m_bRandom = section.IsOne("RandomMusic");
    m_bRepeatAll = section.IsOne("CycMusic");
    m_bRepeatOne = section.Text("RepeatMusic").empty() || section.IsOne("RepeatMusic");
    m_bOwnMusic = section.IsOne("OwnMusic");
    const int count = std::min(plat::ParseLeadingInt(section.Text("MusicSum")), section.ListKeys());
    for (int i = 0; i < count; ++i) AddMusicFile(section.Text(kListKey + std::to_string(i)));
    m_nCurRow = plat::ParseLeadingInt(section.Get("CurMusicNo").value_or("-1"));
    // Applied in this order from the flags as read, so the last one set wins.
    const bool random = m_bRandom, repeatAll = m_bRepeatAll, repeatOne = m_bRepeatOne;
    if (random) OnMusicRandom();
    if (repeatAll) OnMusicRepeatAll();
    if (repeatOne) OnMusicRepeatOne();
    if (count > 0 && m_bOwnMusic) OnPlay();
}

void CCustomMusicModel::SaveSettings() const {
    Entries entries = {{"RandomMusic", Flag(m_bRandom)},
                       {"CycMusic", Flag(m_bRepeatAll)},
                       {"RepeatMusic", Flag(m_bRepeatOne)},
                       {"OwnMusic", Flag(m_bOwnMusic)},
                       {"MusicSum", std::to_string(m_rows.size())}};
    for (std::size_t i = 0; i < m_rows.size(); ++i) entries.emplace_back(kListKey + std::to_string(i), m_rows[i]);
    if (m_nCurRow >= 0 && m_nCurRow < RowCount() && !m_rows[m_nCurRow].empty())
        entries.emplace_back("CurMusicNo", std::to_string(m_nCurRow));
    WriteSection(entries);
}
