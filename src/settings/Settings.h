#pragma once

#include <string>

namespace plat {
class ProfileDocument;
}

// The global settings: one variable per key of "Aquarium Settings", read by
// the frame loop on every frame, plus the fish counts of "Fish Number". Their
// keys, first-run values and ranges are rows of SettingsTable.h; before the
// settings are loaded they hold the first-run values.
extern int g_bShowWater, g_bShowLight, g_bShowTerra;
extern int g_bFrontFixed, g_crFrontColor, g_bFrontGradual, g_crFrontColor1, g_crFrontColor2;
extern int g_bFrontAutoGradient, g_bLockFrontColor;
extern float g_fLockFrontRot;
extern int g_bBackFixed, g_crBackColor, g_bBackGradual, g_crBackColor1, g_crBackColor2;
extern int g_bBackAutoGradient, g_bLockBackColor;
extern float g_fLockBackRot;
extern int g_nGradientType, g_nVolume, g_nBubbleCount;
extern int g_nStretchWidth, g_nStretchHeight, g_nBackground, g_nFogDensity, g_nLightIntensity;

constexpr int kSpeciesCount = 150;
constexpr int kMaxFishPerSpecies = 50;
extern int g_nFishCount[kSpeciesCount];
extern bool g_bFishCountChanged[kSpeciesCount];
extern bool g_bOwnImage;
// Raised by the Settings dialog when a built-in picture is chosen: the
// Custom Background dialog then stops the user's own pictures.
extern bool g_bStopOwnImages;
// The background twin of the light colour's phase: only the Settings dialog
// reads and writes it ("LOCKBACK ROT").
extern float g_fBackColorPhase;
extern bool g_bCustomMusicOn;       // the user's own music owns the sound
extern int g_bBuiltinMusicStopped;  // the built-in music is not playing

// What the Settings dialog hands to UpdateGlobalSettings (colours as
// 0x00BBGGRR, phases as the bits of a float).
struct SettingsValues {
    int bShowWater, bShowLight, bShowTerra;
    int bFrontFixed, crFrontColor, bFrontGradual, crFrontColor1, crFrontColor2;
    int bFrontAutoGradient, bLockFrontColor, nLockFrontRot;
    int bBackFixed, crBackColor, bBackGradual, crBackColor1, crBackColor2;
    int bBackAutoGradient, bLockBackColor, nLockBackRot;
    int nVolume, nBubbleCount, nBackground;
    int nHjRepeatImage, nHjCycImage, nHjRandomImage, nHjImageTime, nHjImageNo;
    int nFogDensity, nLightIntensity, nGradientType, nStretchWidth, nStretchHeight;
};

// Section names shared by the loader and the dialogs that write them.
constexpr const char* kSectionAquarium = "Aquarium Settings";
constexpr const char* kSectionFish = "Fish Number";
constexpr const char* kSectionImages = "Custom Images";
constexpr const char* kSectionMusic = "Custom Settings";

// Reads the settings file once into the globals and writes it once, with the
// first-run text of every missing key added (the first start creates a
// complete file). A file that exists but cannot be read (not a regular
// file, no permission) is left alone; the globals then take first-run values.
void LoadSettings(const std::string& path);

// The same on a file already in memory; the document gains the missing keys.
void LoadSettings(plat::ProfileDocument& document);

// Copies every field that has a global into it. No range is enforced: the
// dialog's controls keep their own.
void UpdateGlobalSettings(SettingsValues values);

// Marks every species whose count differs and stores the new counts, capped
// to 0..50.
void UpdateFishCounts(const int counts[kSpeciesCount]);

// The key of species s in "Fish Number": "Fish" followed by s.
std::string FishKey(int species);
