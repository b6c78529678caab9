#pragma once

#include <vector>
#include <wx/bitmap.h>

#include "ui/ModelessDialogs.h"
#include "ui/SettingsModel.h"

class CColorButton;
class CLedButton;
class CSkinSlider;
class wxTextCtrl;

// Aquarium Settings: the window of CSettingsModel. Every control forwards
// to the model, and after each command and each 200 ms tick (shown or
// hidden) the controls show the model's state back.
class CSettingsDlg : public CModelessDialog {
public:
    explicit CSettingsDlg(SettingsDlgLinks links);

    // Read by the frame loop every frame; kept equal to the model's after
    // each tick (and what the view writes here reaches the model first).
    int m_nCurImage = -1;
    int m_nPrevImage = -1;
    float m_fFade = 0.0f;

    const CSettingsModel& Model() const { return m_model; }

protected:
    void OnTick() override;
    void OnCloseBox() override;
    // Enter and Esc hide it; the timer goes on saving.
    void OnEscapeKey() override { Hide(); }
    void OnEnterKey() override { Hide(); }
    // Under each slider's group the metal takes the slider's colour.
    void PaintContent(wxDC& dc) override;

private:
    void OnCommand(wxCommandEvent& e);
    void OnSlider(wxCommandEvent& e);
    void PickColour(CSettingsModel::Swatch swatch);
    void ShowState();

    CSettingsModel m_model;
    std::vector<CLedButton*> m_modeLeds, m_formulaLeds;
    std::vector<CSkinSlider*> m_sliders;
    std::vector<CColorButton*> m_swatches;
    wxTextCtrl* m_imageNumber = nullptr;
    wxTextCtrl* m_imageTime = nullptr;
    struct SliderPanel {
        wxRect area;
        wxBitmap metal;
    };
    std::vector<SliderPanel> m_sliderPanels;  // made at the first paint
};
