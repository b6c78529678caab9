/*
 * Keeps the aquarium's settings in globals, fills them from a profile file, and lets the rest of
 * the program replace them at run time. LoadSettings reads the three key tables in order, then one
 * fish count per species, then the own-image flag. Most missing keys get a default that is also
 * written back, so the next load finds them. UpdateGlobalSettings and UpdateFishCounts overwrite
 * the globals; the latter marks each species whose count changed, and the fish pass clears that
 * mark when it re-populates the species.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cstring>

#include "platform/Profile.h"
#include "platform/Random.h"

int g_bShowWater = 1, g_bShowLight = 1, g_bShowTerra = 1;
int g_bFrontFixed = 1, g_crFrontColor = 16777215, g_bFrontGradual = 0;
int g_crFrontColor1 = 16777215, g_crFrontColor2 = 16777215;
int g_bFrontAutoGradient = 0, g_bLockFrontColor = 0;
float g_fLockFrontRot = 0;
int g_bBackFixed = 1, g_crBackColor = 0, g_bBackGradual = 0, g_crBackColor1 = 65280;
int g_crBackColor2 = 0, g_bBackAutoGradient = 0, g_bLockBackColor = 0;
float g_fLockBackRot = 0;
int g_nGradientType = 0, g_nVolume = 32767, g_nBubbleCount = 500;
int g_nStretchWidth = 10, g_nStretchHeight = 10, g_nBackground = 0, g_nFogDensity = 100;
int g_nLightIntensity = 0;
// LoadSettings fills these and clamps every count to 0..kMaxFishPerSpecies; the flags start false,
// so a load alone marks no species as changed.
int g_nFishCount[kSpeciesCount];
bool g_bFishCountChanged[kSpeciesCount];
bool g_bOwnImage = false;

namespace {

// One integer key of the aquarium section: its name, the text written and parsed when the key is
// missing or empty, and the global it fills.
struct IntKey {
    const char* key;
    const char* firstRun;
    int* global;
};

// Keys 1 to 19 of "Aquarium Settings" in the loader's order; the two phases
// are read as integers and kept as floats.
int g_lockFrontRotRead, g_lockBackRotRead;
const IntKey kAquariumKeys[] = {
    {"Show Water", "1", &g_bShowWater},
    {"Show Light", "1", &g_bShowLight},
    {"Show Terra", "1", &g_bShowTerra},
    {"FRONT GUDING", "1", &g_bFrontFixed},
    {"FRONTCOLOR", "16777215", &g_crFrontColor},
    {"FRONT MANJIANBIAN", "0", &g_bFrontGradual},
    {"FRONT COLOR1", "16777215", &g_crFrontColor1},
    {"FRONT COLOR2", "16777215", &g_crFrontColor2},
    {"FRONT AUTOJIANBIAN", "0", &g_bFrontAutoGradient},
    {"CHECK LOCKFORE", "0", &g_bLockFrontColor},
    {"LOCKFORE ROT", "0", &g_lockFrontRotRead},
    {"BACK GUDING", "1", &g_bBackFixed},
    {"BACKCOLOR", "0", &g_crBackColor},
    {"BACK MANJIANBIAN", "0", &g_bBackGradual},
    {"BACK COLOR1", "65280", &g_crBackColor1},
    {"BACK COLOR2", "0", &g_crBackColor2},
    {"BACK AUTOJIANBIAN", "0", &g_bBackAutoGradient},
    {"CHECK LOCKBACK", "0", &g_bLockBackColor},
    {"LOCKBACK ROT", "0", &g_lockBackRotRead},
    {"GradientType", "0", &g_nGradientType},
    {"YINLIANG", "32767.5", &g_nVolume},
    {"QIPAONUM", "500", &g_nBubbleCount},
};
const IntKey kStretchKeys[] = {
    {"WIDENUM", "10", &g_nStretchWidth},
    {"HEIGHTNUM", "10", &g_nStretchHeight},
};
// Read after the stretch keys, through the same missing-key default as the first table.
const IntKey kLateKeys[] = {
    {"BACKGROUND", "0", &g_nBackground},
    {"FOGNONGDU", "100", &g_nFogDensity},
    {"LIGHTQIANGDU", "0", &g_nLightIntensity},
};

// A missing or empty key takes its first-run text, which is written back.
void ReadOrDefault(const std::string& path, const IntKey& k) {
    std::string text = plat::ReadProfileString(path, kSectionAquarium, k.key);
    if (text.empty()) {
        // Writing before parsing means a first run leaves every table key in the file.
        plat::WriteProfileString(path, kSectionAquarium, k.key, k.firstRun);
        text = k.firstRun;
    }
    *k.global = plat::ParseLeadingInt(text);
}

// Returns v limited to lo..hi: with 0..20, -3 gives 0 and 25 gives 20; lo must not exceed hi.
int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

// Species 7 gives the key "Fish7".
std::string FishKey(int species) { return "Fish" + std::to_string(species); }

void LoadSettings(const std::string& path) {
    for (const IntKey& k : kAquariumKeys) ReadOrDefault(path, k);
    // The phases go through the same integer parse as every other key and are only widened to
    // float here.
    g_fLockFrontRot = static_cast<float>(g_lockFrontRotRead);
    g_fLockBackRot = static_cast<float>(g_lockBackRotRead);

    for (const IntKey& k : kStretchKeys) {
        const int v = plat::ParseLeadingInt(plat::ReadProfileString(path, kSectionAquarium, k.key));
        // Range-checked rather than defaulted: a parsed value outside 10..100, such as 5 or 150,
        // is replaced by 10 both in memory and in the file.
        if (v >= 10 && v <= 100) {
            *k.global = v;
        } else {
            plat::WriteProfileString(path, kSectionAquarium, k.key, k.firstRun);
            *k.global = 10;
        }
    }
    for (const IntKey& k : kLateKeys) ReadOrDefault(path, k);

    for (int s = 0; s < kSpeciesCount; ++s) {
        const std::string text = plat::ReadProfileString(path, kSectionFish, FishKey(s));
        int count;
        if (!text.empty()) {
            count = plat::ParseLeadingInt(text);
        } else {
            // A species without a key gets 0 or 1 fish at random, and that number is saved so
            // later loads keep it.
            count = plat::rand() % 2;
            plat::WriteProfileString(path, kSectionFish, FishKey(s), std::to_string(count));
        }
        // A negative count would reach array sizes; the file keeps its text.
        g_nFishCount[s] = Clamp(count, 0, kMaxFishPerSpecies);
    }

    // Only a parsed value of exactly 1 turns the own image on; this key is never written back.
    g_bOwnImage =
        plat::ParseLeadingInt(plat::ReadProfileString(path, kSectionImages, "OwnImage")) == 1;
}

void UpdateGlobalSettings(SettingsValues v) {
    g_bShowWater = v.bShowWater;
    g_bShowLight = v.bShowLight;
    g_bShowTerra = v.bShowTerra;
    g_bFrontFixed = v.bFrontFixed;
    g_crFrontColor = v.crFrontColor;
    g_bFrontGradual = v.bFrontGradual;
    g_crFrontColor1 = v.crFrontColor1;
    g_crFrontColor2 = v.crFrontColor2;
    g_bFrontAutoGradient = v.bFrontAutoGradient;
    g_bLockFrontColor = v.bLockFrontColor;
    // The bytes of the lock rotation field go into the float global unchanged, not converted by
    // value; the back rotation below is handled the same way.
    std::memcpy(&g_fLockFrontRot, &v.nLockFrontRot, sizeof(float));
    g_bBackFixed = v.bBackFixed;
    g_crBackColor = v.crBackColor;
    g_bBackGradual = v.bBackGradual;
    g_crBackColor1 = v.crBackColor1;
    g_crBackColor2 = v.crBackColor2;
    g_bBackAutoGradient = v.bBackAutoGradient;
    g_bLockBackColor = v.bLockBackColor;
    std::memcpy(&g_fLockBackRot, &v.nLockBackRot, sizeof(float));
    g_nVolume = v.nVolume;
    g_nBubbleCount = v.nBubbleCount;
    g_nBackground = v.nBackground;
    g_nStretchWidth = v.nStretchWidth;
    g_nStretchHeight = v.nStretchHeight;
    g_nFogDensity = v.nFogDensity;
    g_nLightIntensity = v.nLightIntensity;
    g_nGradientType = v.nGradientType;
}

void UpdateFishCounts(const int counts[kSpeciesCount]) {
    for (int s = 0; s < kSpeciesCount; ++s) {
        // The mark compares the unclamped new count with the stored one, and is only ever set
        // here, never cleared.
        if (g_nFishCount[s] != counts[s]) g_bFishCountChanged[s] = true;
        g_nFishCount[s] = Clamp(counts[s], 0, kMaxFishPerSpecies);
    }
}
