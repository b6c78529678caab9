#include "ui/SettingsModel.h"

#include <algorithm>
#include <utility>

namespace {

using M = CSettingsModel;
using V = SettingsValues;

// Which record field each value member is saved as: the one binding of the
// dialog's members to the settings file's rows.
struct FlagBinding {
    int V::*field;
    bool M::*member;
};
constexpr FlagBinding kFlags[] = {
    {&V::bShowWater, &M::m_bShowWater},
    {&V::bShowLight, &M::m_bShowLight},
    {&V::bShowTerra, &M::m_bShowTerra},
    {&V::bFrontFixed, &M::m_bFrontFixed},
    {&V::bFrontAutoGradient, &M::m_bFrontAutoGradient},
    {&V::bLockFrontColor, &M::m_bLockFore},
    {&V::bBackFixed, &M::m_bBackFixed},
    {&V::bBackGradual, &M::m_bBackManualGradient},
    {&V::bBackAutoGradient, &M::m_bBackAutoGradient},
    {&V::bLockBackColor, &M::m_bLockBack},
};

// In Swatch order.
struct ColourBinding {
    int V::*field;
    int M::*member;
};
constexpr ColourBinding kColours[M::kSwatchCount] = {
    {&V::crFrontColor, &M::m_crFront}, {&V::crFrontColor1, &M::m_crFront1}, {&V::crFrontColor2, &M::m_crFront2},
    {&V::crBackColor, &M::m_crBack},   {&V::crBackColor1, &M::m_crBack1},   {&V::crBackColor2, &M::m_crBack2},
};

// In Slider order, with each slider's range.
struct SliderBinding {
    int V::*field;
    int M::*member;
    int lo, hi;
};
constexpr SliderBinding kSliders[M::kSliderCount] = {
    {&V::nBubbleCount, &M::m_nBubbleCount, 0, 1000}, {&V::nVolume, &M::m_nVolume, 0, 65535},
    {&V::nFogDensity, &M::m_nFogDensity, 0, 100},    {&V::nLightIntensity, &M::m_nLightIntensity, 1, 100},
    {&V::nStretchWidth, &M::m_nWideNum, 10, 50},     {&V::nStretchHeight, &M::m_nHeightNum, 10, 20},
};

int ClampToSlider(M::Slider slider, int value) { return std::clamp(value, kSliders[slider].lo, kSliders[slider].hi); }

int ClampToImages(int index) { return std::clamp(index, 0, M::kImageCount - 1); }

}  // namespace

CSettingsModel::CSettingsModel(SettingsDlgLinks links) : m_links(std::move(links)) {}

void CSettingsModel::OnInitDialog() {
    for (int s = 0; s < kSliderCount; ++s) m_sliderPos[s] = ClampToSlider(Slider(s), this->*kSliders[s].member);
    OnRepeatAll();
    m_strImageTime = "10";
    m_bLockFore = false;
    OnFrontAuto();
    OnRainbow();
    m_sliderPos[kVolume] = 0;
    m_sliderPos[kWide] = kSliders[kWide].lo;
    m_sliderPos[kHeight] = kSliders[kHeight].lo;
    LoadSettings();
    UpdatePreview();
}

void CSettingsModel::OnFrontFix() {
    m_bFrontFixed = true;
    m_bFrontAutoGradient = false;
}

void CSettingsModel::OnFrontAuto() {
    m_bFrontAutoGradient = true;
    m_bFrontFixed = false;
}

void CSettingsModel::OnBackFix() {
    m_bBackFixed = true;
    m_bBackAutoGradient = m_bBackManualGradient = false;
}

void CSettingsModel::OnBackAuto() {
    m_bBackAutoGradient = true;
    m_bBackFixed = m_bBackManualGradient = false;
}

void CSettingsModel::OnBackGradual() {
    m_bBackManualGradient = true;
    m_bBackFixed = m_bBackAutoGradient = false;
}

void CSettingsModel::OnColor(Swatch swatch, std::optional<Rgb> chosen) {
    if (chosen) this->*kColours[swatch].member = chosen->r | chosen->g << 8 | chosen->b << 16;
}

int CSettingsModel::SwatchColor(Swatch swatch) const { return this->*kColours[swatch].member; }

int CSettingsModel::SliderMin(Slider slider) const { return kSliders[slider].lo; }

int CSettingsModel::SliderMax(Slider slider) const { return kSliders[slider].hi; }

void CSettingsModel::OnHScroll(Slider moved, int pos) {
    m_sliderPos[moved] = ClampToSlider(moved, pos);
    for (int s = 0; s < kSliderCount; ++s) this->*kSliders[s].member = m_sliderPos[s];
    SetVolume();
}

void CSettingsModel::SetVolume() const {
    if (m_links.setVolume) m_links.setVolume(m_nVolume);
}

SettingsValues CSettingsModel::Record() const {
    SettingsValues record{};
    for (const FlagBinding& b : kFlags) record.*b.field = this->*b.member ? 1 : 0;
    for (const ColourBinding& b : kColours) record.*b.field = this->*b.member;
    for (const SliderBinding& b : kSliders) record.*b.field = this->*b.member;
    // The phases go to the file only: the record's zero makes the light
    // colour start from 0 whenever it next starts.
    record.nLockFrontRot = record.nLockBackRot = 0;
    record.bFrontGradual = 0;
    record.nBackground = record.nHjImageNo = m_nImageNo;
    record.nHjRepeatImage = ModeLed(kRepeatOne);
    record.nHjCycImage = ModeLed(kRepeatAll);
    record.nHjRandomImage = ModeLed(kRandom);
    record.nHjImageTime = IntervalSeconds();
    record.nGradientType = m_nGradientType;
    return record;
}

// The file's values in the order the dialog reads them; only the modes and
// the picture depend on that order.
void CSettingsModel::ApplyLoaded(const SettingsValues& loaded) {
    for (const FlagBinding& b : kFlags) this->*b.member = loaded.*b.field == 1;
    for (const ColourBinding& b : kColours) this->*b.member = loaded.*b.field;
    if (loaded.nGradientType >= kRainbow && loaded.nGradientType <= kWhiteNoise) m_nGradientType = loaded.nGradientType;
    // A slider shows the value clamped; its member keeps the value read
    // until a slider moves. The volume alone is a level the sound takes
    // at once, so it never leaves the slider's range.
    for (int s = 0; s < kSliderCount; ++s) {
        this->*kSliders[s].member = loaded.*kSliders[s].field;
        m_sliderPos[s] = ClampToSlider(Slider(s), loaded.*kSliders[s].field);
    }
    m_nVolume = m_sliderPos[kVolume];
    SetVolume();
    // An edited file may name a picture past the ten: it is kept in range.
    m_nImageNo = ClampToImages(loaded.nBackground);
    UpdatePreview();
    ShowImageNumber();
    if (loaded.nHjRandomImage == 1) OnRandom();
    if (loaded.nHjCycImage == 1) OnRepeatAll();
    if (loaded.nHjRepeatImage == 1) OnRepeatOne();
    if (loaded.nHjRandomImage != 1 && loaded.nHjCycImage != 1 && loaded.nHjRepeatImage != 1) OnRepeatAll();
    m_nImageNo = m_nImageCursor = ClampToImages(loaded.nHjImageNo);
    ShowImageNumber();
}
