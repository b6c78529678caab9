#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "settings/Settings.h"

// The Aquarium Settings dialog apart from drawing: its value members, the
// state of its controls, every handler, the built-in background slideshow
// and section "Aquarium Settings" of the settings file. The window forwards
// its commands and its 200 ms timer here and, after each, shows the state
// back: LEDs (ModeLed, FormulaLed), toggle and radio pictures (on exactly
// when their flag member is set), swatches (SwatchColor), slider positions
// (SliderPos), "Image Number" and the interval text.

// What the dialog shares with the rest of the program.
struct SettingsDlgLinks {
    float& lightPhase;      // the light colour's running phase, saved as "LOCKFORE ROT"
    float& backColorPhase;  // its background twin, "LOCKBACK ROT"
    bool& stopOwnImages;    // raised when a built-in picture is chosen
    // One gain for all of the program's sound, 0..65535 on both channels.
    std::function<void(int)> setVolume;
};

class CSettingsModel {
public:
    enum Mode { kRepeatOne = 0, kRepeatAll = 1, kRandom = 2 };
    enum Formula { kRainbow = 0, kPulse = 1, kWhiteNoise = 2 };
    enum Slider { kBubbles, kVolume, kFog, kLight, kWide, kHeight, kSliderCount };
    enum Swatch { kFront, kFront1, kFront2, kBack, kBack1, kBack2, kSwatchCount };
    struct Rgb {
        std::uint8_t r, g, b;
    };
    static constexpr int kImageCount = 10;

    explicit CSettingsModel(SettingsDlgLinks links);

    // As the dialog is initialised: slider ranges, Repeat All, the interval
    // "10", Auto Gradually Color unlocked, Rainbow, then the settings file.
    void OnInitDialog();

    // Toggles.
    void OnShowWater() { m_bShowWater = !m_bShowWater; }
    void OnShowLight() { m_bShowLight = !m_bShowLight; }
    void OnShowTerra() { m_bShowTerra = !m_bShowTerra; }
    void OnLockFore() { m_bLockFore = !m_bLockFore; }
    void OnLockBack() { m_bLockBack = !m_bLockBack; }
    // Radio pictures: the chosen item on, the others of its group off.
    void OnFrontFix();
    void OnFrontAuto();
    void OnBackFix();
    void OnBackAuto();
    void OnBackGradual();
    // LED groups: the clicked LED stays on, even when it was on already.
    void OnRepeatOne() { m_nImageMode = kRepeatOne; }
    void OnRepeatAll() { m_nImageMode = kRepeatAll; }
    void OnRandom() { m_nImageMode = kRandom; }
    void OnRainbow() { m_nGradientType = kRainbow; }
    void OnPulse() { m_nGradientType = kPulse; }
    void OnWhiteNoise() { m_nGradientType = kWhiteNoise; }
    // What the system colour chooser gave; nothing when it was cancelled.
    void OnColor(Swatch swatch, std::optional<Rgb> chosen);
    // Thumbnail k (1..10): built-in picture k - 1, shown alone (Repeat One),
    // and the user's own pictures are asked to stop.
    void OnThumbnail(int k);
    // The arrows walk the ten pictures round: Prev from the first gives the
    // tenth, Next from the tenth the first. The mode is kept.
    void OnImagePrev();
    void OnImageNext();
    // The hidden preview buttons stop at either end.
    void OnPreviewPrev();
    void OnPreviewNext();
    // A slider moved to `pos`: every slider's position becomes its member's
    // value (so one move takes over the others' shown clamps), then the
    // volume is set.
    void OnHScroll(Slider moved, int pos);
    void SetImageTimeText(const std::string& text) { m_strImageTime = text; }

    // Every 200 ms, shown or hidden: the slideshow step, then SaveSettings.
    void OnTimer();
    // The 32 keys in one rewrite, then the global settings.
    void SaveSettings();
    void LoadSettings();
    void UpdatePreview();

    // What the record for UpdateGlobalSettings holds now.
    SettingsValues Record() const;
    // The interval in seconds: the number of the text, limited to 0..9999.
    int IntervalSeconds() const;

    bool ModeLed(Mode mode) const { return m_nImageMode == mode; }
    bool FormulaLed(Formula formula) const { return m_nGradientType == formula; }
    int SwatchColor(Swatch swatch) const;
    int SliderPos(Slider slider) const { return m_sliderPos[slider]; }
    int SliderMin(Slider slider) const;
    int SliderMax(Slider slider) const;
    const std::string& ImageNumberText() const { return m_strImageNumber; }
    const std::string& ImageTimeText() const { return m_strImageTime; }

    // The dialog's values, as saved.
    int m_nWideNum = 10;
    int m_nHeightNum = 10;
    int m_nVolume = 32767;
    int m_nBubbleCount = 100;
    int m_nFogDensity = 0;
    int m_nLightIntensity = 49;
    bool m_bShowWater = true;
    bool m_bShowLight = false;
    bool m_bShowTerra = false;
    bool m_bLockFore = false;
    bool m_bLockBack = false;
    bool m_bFrontFixed = false;
    bool m_bFrontAutoGradient = false;
    bool m_bBackFixed = false;
    bool m_bBackAutoGradient = false;
    bool m_bBackManualGradient = false;
    // 0x00BBGGRR, as the swatches start: black behind, white elsewhere.
    int m_crFront = 0xFFFFFF;
    int m_crFront1 = 0xFFFFFF;
    int m_crFront2 = 0xFFFFFF;
    int m_crBack = 0;
    int m_crBack1 = 0xFFFFFF;
    int m_crBack2 = 0xFFFFFF;
    int m_nImageNo = 0;      // the chosen built-in picture, 0..9
    int m_nImageCursor = 0;  // moved by the arrows and thumbnails, 0..9
    int m_nImageMode = kRepeatOne;
    int m_nTick = -1;  // 200 ms ticks since the last slideshow step
    int m_nGradientType = kRainbow;

    // Read by the frame loop every frame: the built-in picture to draw
    // (-1 none), and the previous one drawn over it with alpha m_fFade
    // while the two differ.
    float m_fFade = 0.0f;
    int m_nPrevImage = -1;
    int m_nCurImage = -1;

    // The hidden preview: its picture (0 until one of the first four is
    // chosen) and its two buttons.
    int m_nPreviewBitmap = 0;
    bool m_bPreviewPrevEnabled = true;
    bool m_bPreviewNextEnabled = true;

private:
    void TakePicture();
    void StepFade(int seconds);
    void ShowImageNumber() { m_strImageNumber = std::to_string(m_nImageNo + 1); }
    void ApplyLoaded(const SettingsValues& loaded);
    void SetVolume() const;

    SettingsDlgLinks m_links;
    int m_sliderPos[kSliderCount] = {};
    std::string m_strImageNumber;
    std::string m_strImageTime = "10";
};
