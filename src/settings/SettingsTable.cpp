/*
 * Defines the settings globals and the single table that describes every fixed-name key. The table
 * is built on the first call to SettingKeys and never changes afterwards, and SettingsDialogKeys
 * is a sorted view of pointers into it. A namespace-scope initialiser writes each row's first-run
 * value into its global during this file's static initialisation. FormatPhase and ParsePhase
 * convert phases with charconv, which ignores the locale.
 */
#include "settings/SettingsTable.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/Profile.h"

int g_bShowWater, g_bShowLight, g_bShowTerra;
int g_bFrontFixed, g_crFrontColor, g_bFrontGradual, g_crFrontColor1, g_crFrontColor2;
int g_bFrontAutoGradient, g_bLockFrontColor;
float g_fLockFrontRot;
int g_bBackFixed, g_crBackColor, g_bBackGradual, g_crBackColor1, g_crBackColor2;
int g_bBackAutoGradient, g_bLockBackColor;
float g_fLockBackRot;
int g_nGradientType, g_nVolume, g_nBubbleCount;
int g_nStretchWidth, g_nStretchHeight, g_nBackground, g_nFogDensity, g_nLightIntensity;
int g_nFishCount[kSpeciesCount];
bool g_bFishCountChanged[kSpeciesCount];
bool g_bOwnImage;
bool g_bStopOwnImages;
float g_fBackColorPhase;
// These are not in the table, so apart from the first-run values they are the only globals that
// start at something other than zero.
bool g_bCustomMusicOn = true;
int g_bBuiltinMusicStopped = 1;

namespace {

// These mark an unbounded range: with lo at INT_MIN and hi at INT_MAX every parsed int is in
// range, so Keep rows never reach the out-of-range branch.
constexpr int kAny = std::numeric_limits<int>::min(), kAll = std::numeric_limits<int>::max();
using V = SettingsValues;

SettingKey Aquarium(const char* key, const char* firstRun, SettingKind kind, SettingGlobal global,
                    int V::*field, int dialogSlot, int lo = kAny, int hi = kAll,
                    OutOfRange outside = OutOfRange::Keep) {
    // The braced order must follow SettingKey's field order: section, key, firstRun, kind, global,
    // field, lo, hi, outside, dialogSlot.
    return {kSectionAquarium, key, firstRun, kind, global, field, lo, hi, outside, dialogSlot};
}

// The Settings dialog's own keys: in its record, in no global, never written
// by the loader.
SettingKey DialogOnly(const char* key, SettingKind kind, int V::*field, int dialogSlot) {
    // The monostate global makes LoadSettings skip the row, and the null firstRun makes
    // SetFirstRunValues skip it too.
    return {kSectionAquarium, key, nullptr, kind, std::monostate{}, field, kAny, kAll, OutOfRange::Keep, dialogSlot};
}

std::vector<SettingKey> BuildTable() {
    using K = SettingKind;
    // Rows given no range arguments default to kAny..kAll with Keep.
    const OutOfRange clamp = OutOfRange::Clamp, firstRun = OutOfRange::FirstRun;
    return {
        Aquarium("Show Water", "1", K::Flag, &g_bShowWater, &V::bShowWater, 6),
        Aquarium("Show Light", "1", K::Flag, &g_bShowLight, &V::bShowLight, 7),
        Aquarium("Show Terra", "1", K::Flag, &g_bShowTerra, &V::bShowTerra, 8),
        Aquarium("FRONT GUDING", "1", K::Flag, &g_bFrontFixed, &V::bFrontFixed, 9),
        Aquarium("FRONTCOLOR", "16777215", K::Colour, &g_crFrontColor, &V::crFrontColor, 10),
        Aquarium("FRONT MANJIANBIAN", "0", K::Flag, &g_bFrontGradual, &V::bFrontGradual, 11),
        Aquarium("FRONT COLOR1", "16777215", K::Colour, &g_crFrontColor1, &V::crFrontColor1, 12),
        Aquarium("FRONT COLOR2", "16777215", K::Colour, &g_crFrontColor2, &V::crFrontColor2, 13),
        Aquarium("FRONT AUTOJIANBIAN", "0", K::Flag, &g_bFrontAutoGradient, &V::bFrontAutoGradient, 14),
        Aquarium("CHECK LOCKFORE", "0", K::Flag, &g_bLockFrontColor, &V::bLockFrontColor, 15),
        Aquarium("LOCKFORE ROT", "0", K::Phase, &g_fLockFrontRot, &V::nLockFrontRot, 16),
        Aquarium("BACK GUDING", "1", K::Flag, &g_bBackFixed, &V::bBackFixed, 17),
        Aquarium("BACKCOLOR", "0", K::Colour, &g_crBackColor, &V::crBackColor, 18),
        Aquarium("BACK MANJIANBIAN", "0", K::Flag, &g_bBackGradual, &V::bBackGradual, 19),
        Aquarium("BACK COLOR1", "65280", K::Colour, &g_crBackColor1, &V::crBackColor1, 20),
        Aquarium("BACK COLOR2", "0", K::Colour, &g_crBackColor2, &V::crBackColor2, 21),
        Aquarium("BACK AUTOJIANBIAN", "0", K::Flag, &g_bBackAutoGradient, &V::bBackAutoGradient, 22),
        Aquarium("CHECK LOCKBACK", "0", K::Flag, &g_bLockBackColor, &V::bLockBackColor, 23),
        Aquarium("LOCKBACK ROT", "0", K::Phase, &g_fLockBackRot, &V::nLockBackRot, 24),
        // A formula number other than 0..2 selects no formula: kept as read.
        Aquarium("GradientType", "0", K::Number, &g_nGradientType, &V::nGradientType, 32),
        Aquarium("YINLIANG", "32767.5", K::Number, &g_nVolume, &V::nVolume, 25, 0, 65535, clamp),
        Aquarium("QIPAONUM", "500", K::Number, &g_nBubbleCount, &V::nBubbleCount, 26, 0, 1000, clamp),
        Aquarium("WIDENUM", "10", K::Number, &g_nStretchWidth, &V::nStretchWidth, 30, 10, 100, firstRun),
        Aquarium("HEIGHTNUM", "10", K::Number, &g_nStretchHeight, &V::nStretchHeight, 31, 10, 100, firstRun),
        Aquarium("BACKGROUND", "0", K::Number, &g_nBackground, &V::nBackground, 27, 0, 9, clamp),
        Aquarium("FOGNONGDU", "100", K::Number, &g_nFogDensity, &V::nFogDensity, 28, 0, 100, clamp),
        Aquarium("LIGHTQIANGDU", "0", K::Number, &g_nLightIntensity, &V::nLightIntensity, 29),
        DialogOnly("HjRandomImage", K::Flag, &V::nHjRandomImage, 1),
        DialogOnly("HjCycImage", K::Flag, &V::nHjCycImage, 2),
        DialogOnly("HjRepeatImage", K::Flag, &V::nHjRepeatImage, 3),
        DialogOnly("HjImageTime", K::Text, &V::nHjImageTime, 4),
        DialogOnly("HjImageNo", K::Number, &V::nHjImageNo, 5),
        {kSectionImages, "OwnImage", nullptr, K::Flag, &g_bOwnImage, nullptr, kAny, kAll, OutOfRange::Keep, 0},
    };
}

// The globals start with their first-run values, so code that runs before
// the file is loaded (or without it, as the tests do) sees sane settings.
void SetFirstRunValues() {
    for (const SettingKey& row : SettingKeys()) {
        // Dialog-only rows and OwnImage have no first-run text, so they keep their zero start.
        if (!row.firstRun) continue;
        const int value = plat::ParseLeadingInt(row.firstRun);
        if (int* const* i = std::get_if<int*>(&row.global)) **i = value;
        // Phases get a whole-number float, so "0" becomes 0.0f. bool rows are not set here, and
        // the one bool row has no first-run text anyway.
        if (float* const* f = std::get_if<float*>(&row.global)) **f = static_cast<float>(value);
    }
}

// Calling SettingKeys here builds the table during static initialisation. It points at the
// globals, which are defined earlier in this same file.
const bool g_firstRunValuesSet = (SetFirstRunValues(), true);

}  // namespace

const std::vector<SettingKey>& SettingKeys() {
    // This is a function-local static, so it is built once in a thread-safe way, and the rows'
    // addresses stay fixed, which SettingsDialogKeys relies on.
    static const std::vector<SettingKey> table = BuildTable();
    return table;
}

const std::vector<const SettingKey*>& SettingsDialogKeys() {
    static const std::vector<const SettingKey*> keys = [] {
        std::vector<const SettingKey*> rows;
        for (const SettingKey& row : SettingKeys())
            if (row.dialogSlot) rows.push_back(&row);
        // Slots are unique in the table, so the order runs from 1 (HjRandomImage) to 32
        // (GradientType).
        std::sort(rows.begin(), rows.end(),
                  [](const SettingKey* a, const SettingKey* b) { return a->dialogSlot < b->dialogSlot; });
        return rows;
    }();
    return keys;
}

std::string FormatPhase(double phase) {
    // The largest double in fixed notation needs 309 digits before the point plus 6 after, so 512
    // bytes is enough.
    char text[512];  // room for every double in fixed notation
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, phase, std::chars_format::fixed, 6);
    return std::string(text, r.ptr);
}

double ParsePhase(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    // Empty or all-whitespace text reads as 0.
    if (start == std::string::npos) return 0.0;
    if (text[start] == '+') ++start;  // from_chars takes a minus sign only
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // Text with no leading number, such as "abc", gives 0, and so does an out-of-range value such
    // as 1e999. "1.5x" gives 1.5, because from_chars stops at the first character it cannot use.
    return r.ec == std::errc() ? value : 0.0;
}
