// Feeds arbitrary bytes to the settings file's reader and writer: the text
// written back must read as the same document, a key stored must read back
// as stored, before and after a round trip, and loading the settings a
// second time from what the first load left must change nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileDocument.h"
#include "settings/Settings.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\n\v\f\r";
    const std::size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// The next piece of the input up to '|', for the names and values to store.
std::string_view Piece(std::string_view& rest) {
    const std::size_t bar = rest.find('|');
    const std::string_view piece = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    return piece;
}

// The globals the loader sets, compared between two loads.
struct Snapshot {
    std::vector<int> ints;
    std::vector<float> phases;
    bool ownImage;

    static Snapshot Take() {
        Snapshot s{{g_nVolume, g_nBubbleCount, g_nStretchWidth, g_nStretchHeight, g_nBackground, g_nFogDensity,
                     g_nGradientType, g_bShowLight, g_crFrontColor},
                    {g_fLockFrontRot, g_fLockBackRot},
                    g_bOwnImage};
        s.ints.insert(s.ints.end(), g_nFishCount, g_nFishCount + kSpeciesCount);
        return s;
    }
    bool operator==(const Snapshot& o) const { return ints == o.ints && phases == o.phases && ownImage == o.ownImage; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    plat::ProfileDocument document(input);
    const std::string written = document.Text();
    Check(plat::ProfileDocument(written).Text() == written);

    std::string_view rest = input.substr(0, 512);
    for (int i = 0; i < 4 && !rest.empty(); ++i) {
        const std::string_view section = Piece(rest), key = Piece(rest), value = Piece(rest);
        if (!document.Set(section, key, value)) continue;
        const auto stored = document.Get(section, key);
        Check(stored && *stored == Trim(value));
        Check(plat::ProfileDocument(document.Text()).Get(section, key) == stored);
    }

    LoadSettings(document);
    const Snapshot first = Snapshot::Take();
    plat::ProfileDocument again(document.Text());
    LoadSettings(again);
    Check(!again.Changed());
    const Snapshot second = Snapshot::Take();
    Check(first == second);
    return 0;
}
