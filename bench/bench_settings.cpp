// The settings file's costs. Prints numbers; asserts nothing.
//
//   load 50 MB:   LoadSettings on a complete file followed by 1 M lines of
//                 another section (read once, nothing to write)
//   first run:    the same 50 MB without the program's keys (read once,
//                 written once with the 177 missing keys added)
//   write 32/150: one WriteProfileKeys of the Settings dialog's 32 keys and
//                 of the Add/Delete Fish dialog's 150 counts, as they save
//                 every 200 and 500 ms, with changed and with equal values
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "../tests/unit/TempHome.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "settings/Settings.h"
#include "settings/SettingsTable.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

std::string Junk() {
    std::string junk = "[Junk]\n";
    char line[64];
    for (int i = 0; i < 1000000; ++i) {
        std::snprintf(line, sizeof line, "junk%07d=%s\n", i, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
        junk += line;
    }
    return junk;
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Settings dialog's save: every key of its section, the phases as "%f".
plat::ProfileEntries DialogEntries(int round) {
    plat::ProfileEntries entries;
    for (const SettingKey& row : SettingKeys()) {
        if (row.section != std::string(kSectionAquarium)) continue;
        const int value = round + static_cast<int>(entries.size());
        entries.emplace_back(row.key, row.kind == SettingKind::Phase ? FormatPhase(value * 0.001) : std::to_string(value));
    }
    return entries;
}

plat::ProfileEntries FishEntries(int round) {
    plat::ProfileEntries entries;
    for (int s = 0; s < kSpeciesCount; ++s) entries.emplace_back(FishKey(s), std::to_string((s + round) % 51));
    return entries;
}

void TimeWrites(const std::string& path, const char* what, const char* section,
                plat::ProfileEntries (*entries)(int)) {
    constexpr int kRounds = 200;
    Clock::time_point start = Clock::now();
    for (int round = 0; round < kRounds; ++round) plat::WriteProfileKeys(path, section, entries(round));
    const double changed = Seconds(start) / kRounds;
    const plat::ProfileEntries same = entries(0);
    plat::WriteProfileKeys(path, section, same);
    start = Clock::now();
    for (int round = 0; round < kRounds; ++round) plat::WriteProfileKeys(path, section, same);
    const double equal = Seconds(start) / kRounds;
    std::printf("write %-14s %8.3f ms changed, %8.3f ms equal (no write)\n", what, changed * 1e3, equal * 1e3);
}

}  // namespace

int main() {
    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    plat::srand(1);
    LoadSettings(path);
    const std::string complete = ReadFile(path), junk = Junk();

    WriteFile(path, complete + junk);
    Clock::time_point start = Clock::now();
    LoadSettings(path);
    std::printf("load 50 MB, complete  %8.3f s\n", Seconds(start));

    WriteFile(path, junk);
    start = Clock::now();
    LoadSettings(path);
    std::printf("load 50 MB, first run %8.3f s\n", Seconds(start));

    WriteFile(path, complete);
    TimeWrites(path, "32 settings", kSectionAquarium, DialogEntries);
    TimeWrites(path, "150 counts", kSectionFish, FishEntries);
    return 0;
}
