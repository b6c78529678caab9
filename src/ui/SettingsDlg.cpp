/*
 * Builds the settings dialog from two tables, one of controls and one of painted statics, and
 * keeps it in step with a CSettingsModel. Every button-type click and slider move is forwarded to
 * a model handler. ShowState then re-reads the whole model into the LEDs, pictures, sliders,
 * swatches and image-number box, so the displayed state always comes from the model. OnTick trades
 * the frame-loop fields with the model on each timer tick. Thumbnails are built from embedded
 * pixel data with overlapping labels painted into them, and the slider group boxes get metal
 * tinted to each slider's colour.
 */
#include "ui/SettingsDlg.h"

#include <algorithm>
#include <cstring>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "ui/AboutInfoDlg.h"
#include "ui/Artwork.h"
#include "ui/BitmapStatic.h"
#include "ui/ColorButton.h"
#include "ui/ControlTable.h"
#include "ui/DialogArt.h"
#include "ui/DialogIds.h"
#include "ui/DialogUnits.h"
#include "ui/HoverButton.h"
#include "ui/LedButton.h"
#include "ui/SettingsThumbnails.h"
#include "ui/SkinSlider.h"
#include "ui/StaticTable.h"

namespace {

using M = CSettingsModel;
static_assert(kThumbnailPixelsPerUnit == kPixelsPerUnit, "thumbnails made at the dialogs' scale");
static_assert(kThumbnailCount == M::kImageCount, "one thumbnail per built-in picture");

const CSkinnedDialog::Skin kSettingsSkin{"Vantrel - Settings", " Settings(V2.0)", 50, 634, 255, 272};

// An enumerator without its own value takes the next number: IDC_SHOW_LIGHT is 1007 and
// IDC_SHOW_TERRA is 1008.
enum : int {
    IDC_ABOUT_BUTTON = 1004, IDC_SHOW_WATER = 1006, IDC_SHOW_LIGHT, IDC_SHOW_TERRA,
    IDC_SLIDER_BUBBLES = 1009, IDC_SLIDER_VOLUME, IDC_SLIDER_FOG, IDC_SLIDER_WIDE, IDC_SLIDER_HEIGHT,
    IDC_COLOR_FRONT = 1015, IDC_COLOR_BACK, IDC_COLOR_FRONT1, IDC_COLOR_FRONT2, IDC_COLOR_BACK1, IDC_COLOR_BACK2,
    IDC_IMAGE_TIME = 1022, IDC_REPEAT_ONE, IDC_REPEAT_ALL, IDC_RANDOM, IDC_IMAGE_NUMBER,
    IDC_RAINBOW = 1027, IDC_PULSE, IDC_WHITE_NOISE, IDC_SLIDER_LIGHT,
    IDC_LOCK_FORE = 1044, IDC_LOCK_BACK, IDC_FRONT_FIX, IDC_BACK_AUTO, IDC_BACK_FIX, IDC_FRONT_AUTO, IDC_BACK_GRADUAL,
    IDC_IMAGE_PREV = 1053, IDC_IMAGE_NEXT = 1055,
};
// Bitmap ids that ShowState passes to art::DialogBitmap for the on and off forms of the toggle and
// radio pictures.
constexpr int kToggleOff = 274, kToggleOn = 275, kRadioOn = 276, kRadioOff = 277;

using C = ControlSpec;
// In keyboard order after the thumbnails; sliders, swatches and LEDs in the
// model's order.
const std::vector<ControlSpec> kControlsAfterThumbnails = {
    {C::Picture, IDC_IMAGE_PREV, nullptr, 13, 184, 24, 8}, {C::Picture, IDC_IMAGE_NEXT, nullptr, 37, 184, 26, 8},
    {C::Edit, IDC_IMAGE_NUMBER, "", 139, 181, 18, 12},
    {C::Led, IDC_REPEAT_ONE, "", 14, 203, 10, 9}, {C::Led, IDC_REPEAT_ALL, "", 76, 203, 10, 9},
    {C::Led, IDC_RANDOM, "", 139, 203, 10, 9},
    {C::Edit, IDC_IMAGE_TIME, "10", 138, 220, 18, 12},
    {C::Picture, IDC_FRONT_FIX, nullptr, 199, 183, 8, 8, true, 0, kRadioOff},
    {C::ColorSwatch, IDC_COLOR_FRONT, nullptr, 265, 180, 44, 11},
    {C::Picture, IDC_FRONT_AUTO, nullptr, 199, 202, 8, 8, true, 0, kRadioOff},
    {C::Picture, IDC_LOCK_FORE, nullptr, 199, 218, 8, 8, true, 0, kToggleOn},
    {C::Led, IDC_RAINBOW, "", 287, 203, 10, 9}, {C::Led, IDC_PULSE, "", 287, 212, 10, 9},
    {C::Led, IDC_WHITE_NOISE, "", 287, 222, 10, 9},
    {C::Slider, IDC_SLIDER_BUBBLES, nullptr, 363, 221, 110, 13}, {C::Slider, IDC_SLIDER_VOLUME, nullptr, 506, 183, 106, 12},
    {C::Slider, IDC_SLIDER_FOG, nullptr, 363, 183, 111, 13},
    {C::Slider, IDC_SLIDER_LIGHT, nullptr, 179, 57, 12, 30, false, kSliderVert},
    {C::Slider, IDC_SLIDER_WIDE, nullptr, 525, 213, 86, 11}, {C::Slider, IDC_SLIDER_HEIGHT, nullptr, 525, 225, 86, 11},
    {C::Picture, IDC_ABOUT_BITMAP, nullptr, 602, 245, 26, 8, true, 0, 424},
    {C::Picture, IDC_SHOW_WATER, nullptr, 178, 62, 8, 8, false, 0, kToggleOn},
    {C::Picture, IDC_SHOW_LIGHT, nullptr, 233, 61, 8, 8, false, 0, kToggleOn},
    {C::Picture, IDC_SHOW_TERRA, nullptr, 180, 46, 8, 8, false, 0, kToggleOn},
    {C::Picture, IDC_LOCK_BACK, nullptr, 30, 15, 8, 8, false, 0, kToggleOn},
    {C::Picture, IDC_BACK_FIX, nullptr, 13, 36, 8, 8, false, 0, kRadioOff},
    {C::Picture, IDC_BACK_AUTO, nullptr, 13, 67, 8, 8, false, 0, kRadioOff},
    {C::Picture, IDC_BACK_GRADUAL, nullptr, 13, 50, 8, 8, false, 0, kRadioOff},
    {C::ColorSwatch, IDC_COLOR_FRONT1, nullptr, 213, 26, 20, 10, false},
    {C::ColorSwatch, IDC_COLOR_FRONT2, nullptr, 236, 26, 20, 10, false},
    {C::ColorSwatch, IDC_COLOR_BACK, nullptr, 79, 33, 20, 10, false},
    {C::ColorSwatch, IDC_COLOR_BACK1, nullptr, 79, 49, 20, 10, false},
    {C::ColorSwatch, IDC_COLOR_BACK2, nullptr, 103, 49, 20, 10, false},
    {C::HoverButton, IDC_ABOUT_BUTTON, "about", 146, 63, 22, 15, false},
};

// Thumbnails come first, in kThumbnailPlaces order, ahead of every other spec handed to
// BuildControls.
std::vector<ControlSpec> Controls() {
    std::vector<ControlSpec> controls;
    for (const ThumbnailPlace& t : kThumbnailPlaces) controls.push_back({C::Picture, t.id, nullptr, t.x, t.y, t.w, t.h});
    controls.insert(controls.end(), kControlsAfterThumbnails.begin(), kControlsAfterThumbnails.end());
    return controls;
}

using S = StaticItem;
// The constructor copies this into m_statics. LabelledThumbnail scans this table for labels that
// overlap a thumbnail, and PaintContent searches the copy for group boxes.
const std::vector<StaticItem> kStatics = {
    {S::CentredGroupBox, "Aquarium Background Images", 6, 3, 621, 164},
    {S::Label, "1. Stone Arch Bridge", 9, 82, 120, 8}, {S::Label, "2. Stone Forest", 130, 84, 120, 8},
    {S::Label, "3. Tropical Rain Forest", 257, 84, 120, 8}, {S::Label, "4. Rockery Stone", 381, 82, 120, 8},
    {S::Label, "5. Dutch Style Aquarium", 505, 82, 120, 8}, {S::Label, "6. Coral Water Grass", 9, 158, 120, 8},
    {S::Label, "7. Nature Style", 130, 158, 120, 8}, {S::Label, "8.  End  World Style", 256, 158, 120, 8},
    {S::Label, "9. Cartoon Style", 380, 158, 120, 8}, {S::Label, "10. Cyber Mechanical Style", 505, 158, 120, 8},
    {S::Label, "Show Shadow", 277, 22, 60, 8}, {S::Label, "Show Lights", 281, 42, 60, 8},
    {S::Label, "Show Terra", 284, 58, 60, 8},
    {S::GroupBox, "Background Images Selection", 9, 171, 181, 69}, {S::GroupBox, "", 10, 194, 179, 40},
    {S::Label, "Image Number", 86, 183, 50, 8},
    {S::Label, "Repeat One", 26, 203, 48, 8}, {S::Label, "Repeat All", 88, 203, 48, 8},
    {S::Label, "Random ", 151, 203, 36, 8}, {S::Label, "Interval Time (Second)", 15, 220, 110, 8},
    {S::GroupBox, "Light Color ", 194, 171, 155, 69}, {S::GroupBox, "", 198, 196, 148, 37},
    {S::Label, "Fix Color", 210, 183, 50, 8}, {S::Label, "Auto Gradually Color", 210, 202, 76, 8},
    {S::Label, "Lock Light Colors", 210, 218, 76, 8},
    {S::Label, "Rainbow ", 299, 203, 46, 8}, {S::Label, "Pulse ", 299, 212, 46, 8},
    {S::Label, "White Noise", 299, 222, 46, 8},
    {S::GroupBox, "Light Intensity ", 352, 171, 138, 32}, {S::GroupBox, "Volume", 493, 171, 133, 32},
    {S::GroupBox, "Bubble count", 352, 205, 138, 35}, {S::GroupBox, "Screen Stretch Adjust", 493, 205, 133, 35},
    {S::Label, "-", 357, 185, 5, 8}, {S::Label, "+", 476, 185, 6, 8},
    {S::Label, "-", 500, 185, 5, 8}, {S::Label, "+", 614, 185, 6, 8},
    {S::Label, "-", 357, 223, 5, 8}, {S::Label, "+", 476, 223, 6, 8},
    {S::Label, "Wide", 497, 213, 22, 8}, {S::Label, "Height", 497, 225, 24, 8},
    {S::Label, "-", 519, 213, 5, 8}, {S::Label, "+", 613, 213, 6, 8},
    {S::Label, "-", 519, 225, 5, 8}, {S::Label, "+", 613, 225, 6, 8},
};

// What each picture control shows on and off, and which member says which.
struct StatePicture {
    int id;
    // The model's bool that chooses between `on` and `off`; ShowState reads it through .* on every
    // update.
    bool M::*member;
    int on, off;
};
const StatePicture kStatePictures[] = {
    {IDC_SHOW_WATER, &M::m_bShowWater, kToggleOn, kToggleOff},
    {IDC_SHOW_LIGHT, &M::m_bShowLight, kToggleOn, kToggleOff},
    {IDC_SHOW_TERRA, &M::m_bShowTerra, kToggleOn, kToggleOff},
    {IDC_LOCK_FORE, &M::m_bLockFore, kToggleOn, kToggleOff},
    {IDC_LOCK_BACK, &M::m_bLockBack, kToggleOn, kToggleOff},
    {IDC_FRONT_FIX, &M::m_bFrontFixed, kRadioOn, kRadioOff},
    {IDC_FRONT_AUTO, &M::m_bFrontAutoGradient, kRadioOn, kRadioOff},
    {IDC_BACK_FIX, &M::m_bBackFixed, kRadioOn, kRadioOff},
    {IDC_BACK_AUTO, &M::m_bBackAutoGradient, kRadioOn, kRadioOff},
    {IDC_BACK_GRADUAL, &M::m_bBackManualGradient, kRadioOn, kRadioOff},
};

// Index i of these tables, and of kSliderIds, kSliderBacks and kSwatchIds, is cast to M::Mode,
// M::Formula, M::Slider or M::Swatch, so their order must follow those enums.
constexpr int kModeLedIds[] = {IDC_REPEAT_ONE, IDC_REPEAT_ALL, IDC_RANDOM};
constexpr int kFormulaLedIds[] = {IDC_RAINBOW, IDC_PULSE, IDC_WHITE_NOISE};
constexpr int kSliderIds[M::kSliderCount] = {IDC_SLIDER_BUBBLES, IDC_SLIDER_VOLUME, IDC_SLIDER_FOG,
                                             IDC_SLIDER_LIGHT,   IDC_SLIDER_WIDE,   IDC_SLIDER_HEIGHT};
// What each slider paints behind its channel and thumb; the metal of its
// group is tinted to the same colour.
const wxColour kSliderBacks[M::kSliderCount] = {{161, 164, 178}, {152, 157, 171}, {172, 176, 187},
                                                {186, 187, 199}, {161, 164, 178}, {161, 164, 178}};
constexpr int kSwatchIds[M::kSwatchCount] = {IDC_COLOR_FRONT, IDC_COLOR_FRONT1, IDC_COLOR_FRONT2,
                                             IDC_COLOR_BACK,  IDC_COLOR_BACK1,  IDC_COLOR_BACK2};
// The pictures that report clicks, the sliders, and every button (LEDs,
// swatches, the hover button) show the hand; the thumbnails do not.
constexpr int kHandIds[] = {IDC_REPEAT_ONE, IDC_REPEAT_ALL, IDC_RANDOM, IDC_RAINBOW, IDC_PULSE, IDC_WHITE_NOISE,
                            IDC_COLOR_BACK, IDC_COLOR_FRONT1, IDC_COLOR_FRONT2, IDC_COLOR_BACK1, IDC_COLOR_BACK2,
                            IDC_SHOW_WATER, IDC_SHOW_LIGHT, IDC_SHOW_TERRA, IDC_SLIDER_BUBBLES, IDC_SLIDER_VOLUME,
                            IDC_SLIDER_FOG, IDC_SLIDER_WIDE, IDC_SLIDER_HEIGHT, IDC_SLIDER_LIGHT, IDC_LOCK_FORE,
                            IDC_LOCK_BACK, IDC_FRONT_FIX, IDC_BACK_AUTO, IDC_BACK_FIX, IDC_FRONT_AUTO,
                            IDC_BACK_GRADUAL, IDC_IMAGE_PREV, IDC_IMAGE_NEXT, IDC_ABOUT_BITMAP, IDC_COLOR_FRONT,
                            IDC_ABOUT_BUTTON};

// Unpacks a colour stored with red in the low byte, green in the next and blue in the third. For
// example, 0x00FF8040 gives red 64, green 128 and blue 255. The top byte is ignored.
wxColour FromColorRef(int cr) { return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF); }

// The arrows: a dark triangle pointing left or right on the metal.
wxBitmap ArrowBitmap(const wxSize& size, bool left) {
    wxBitmap bmp(size);
    wxMemoryDC dc(bmp);
    dc.SetBackground(wxBrush(wxColour(172, 176, 187)));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(20, 24, 34)));
    // The tip sits a quarter of the width in from the side it points to, and the base a quarter in
    // from the other side. A 20 x 12 arrow pointing left gives the points (5, 6), (15, 1) and (15,
    // 10).
    const int w = size.x, h = size.y, tip = left ? w / 4 : w - w / 4, base = left ? w - w / 4 : w / 4;
    const wxPoint tri[] = {{tip, h / 2}, {base, 1}, {base, h - 2}};
    dc.DrawPolygon(3, tri);
    // The bitmap is deselected from the DC so that it can be used once it is returned.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

// Thumbnail k as the build made it.
wxBitmap Thumbnail(int k) {
    const std::uint8_t* rgb = SettingsThumbnailRgb(k);
    // With no data the result is an invalid bitmap, which LabelledThumbnail returns without
    // painting any labels.
    if (!rgb) return wxBitmap();
    wxImage image(ThumbnailWidth(k), ThumbnailHeight(k), false);
    // The image is created uncleared and its RGB buffer filled straight from the embedded bytes;
    // no alpha channel is made.
    std::memcpy(image.GetData(), rgb, ThumbnailBytes(k));
    return wxBitmap(image);
}

// Labels that lie over a thumbnail would be covered by it: they are painted
// into its picture instead, where the screen shows them in the same place.
wxBitmap LabelledThumbnail(int k) {
    wxBitmap picture = Thumbnail(k);
    const ThumbnailPlace& place = kThumbnailPlaces[k];
    const wxRect area = DluRect(place.x, place.y, place.w, place.h);
    std::vector<StaticItem> over;
    // Labels are matched by their pixel rectangles, so a label only partly over the picture is
    // painted in too, cut off at the picture's edge.
    for (const StaticItem& item : kStatics)
        if (item.kind == StaticItem::Label && area.Intersects(DluRect(item.x, item.y, item.w, item.h)))
            over.push_back(item);
    if (over.empty() || !picture.IsOk()) return picture;
    wxMemoryDC dc(picture);
    // Shifting the origin by the thumbnail's position lets PaintStatics draw at dialog
    // coordinates. With the thumbnail at (14, 20), a label at x 30 lands at x 16 of the picture.
    dc.SetDeviceOrigin(-area.x, -area.y);
    PaintStatics(dc, over);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

// The metal under `area` (dialog pixels) shifted to the mean colour `tone`,
// its grain kept.
wxBitmap TintedMetal(const wxRect& area, const wxColour& tone) {
    // Dialog pixels become background-picture pixels by subtracting the skin's frame width and
    // content top.
    const wxRect inPicture(area.GetPosition() - wxPoint(skin::kFrame, skin::kContentTop), area.GetSize());
    wxImage metal = art::DialogBitmap(kSettingsSkin.backgroundId).ConvertToImage().GetSubImage(inPicture);
    unsigned char* p = metal.GetData();
    const long n = long(metal.GetWidth()) * metal.GetHeight();
    long sum[3] = {0, 0, 0};
    // The sums are taken per channel over interleaved RGB bytes, with i % 3 picking the channel.
    for (long i = 0; i < 3 * n; ++i) sum[i % 3] += p[i];
    const int want[3] = {tone.Red(), tone.Green(), tone.Blue()};
    // Each byte moves by the gap between the wanted tone and its channel's mean, so the grain
    // survives. A red mean of 150 and a tone red of 161 add 11 to every red byte, and a byte that
    // would reach 261 clamps to 255.
    for (long i = 0; i < 3 * n; ++i)
        p[i] = static_cast<unsigned char>(std::clamp(p[i] + want[i % 3] - int(sum[i % 3] / n), 0, 255));
    return wxBitmap(metal);
}

}  // namespace

CSettingsDlg::CSettingsDlg(SettingsDlgLinks links)
    : CModelessDialog(nullptr, kSettingsSkin, DluRect(7, 244, 0, 0).GetPosition()), m_model(std::move(links)) {
    // PaintContent reads the group boxes from this copy.
    m_statics = kStatics;
    // Every FindWindow cast below relies on BuildControls having made a window of the kind its
    // spec names under that id.
    BuildControls(this, Controls());
    for (int k = 0; k < kThumbnailCount; ++k)
        static_cast<CBitmapStatic*>(FindWindow(kThumbnailPlaces[k].id))->SetBitmap(LabelledThumbnail(k));
    static_cast<CBitmapStatic*>(FindWindow(IDC_IMAGE_PREV))
        ->SetBitmap(ArrowBitmap(FindWindow(IDC_IMAGE_PREV)->GetSize(), true));
    static_cast<CBitmapStatic*>(FindWindow(IDC_IMAGE_NEXT))
        ->SetBitmap(ArrowBitmap(FindWindow(IDC_IMAGE_NEXT)->GetSize(), false));
    for (int id : kModeLedIds) m_modeLeds.push_back(static_cast<CLedButton*>(FindWindow(id)));
    for (int id : kFormulaLedIds) m_formulaLeds.push_back(static_cast<CLedButton*>(FindWindow(id)));
    // Both LED groups light green when on and plain black when off.
    for (auto* led : m_modeLeds) led->SetLedColors(wxColour(0, 255, 0), wxColour(0, 0, 0));
    for (auto* led : m_formulaLeds) led->SetLedColors(wxColour(0, 255, 0), wxColour(0, 0, 0));
    for (int s = 0; s < M::kSliderCount; ++s) {
        auto* slider = static_cast<CSkinSlider*>(FindWindow(kSliderIds[s]));
        // Each slider gets its range from the model before ShowState sets its position.
        slider->SetRange(m_model.SliderMin(M::Slider(s)), m_model.SliderMax(M::Slider(s)));
        slider->SetBackgroundColour(kSliderBacks[s]);
        m_sliders.push_back(slider);
    }
    for (int id : kSwatchIds) m_swatches.push_back(static_cast<CColorButton*>(FindWindow(id)));
    m_imageNumber = static_cast<wxTextCtrl*>(FindWindow(IDC_IMAGE_NUMBER));
    m_imageTime = static_cast<wxTextCtrl*>(FindWindow(IDC_IMAGE_TIME));
    static_cast<CHoverButton*>(FindWindow(IDC_ABOUT_BUTTON))->SetIcon(138, 138, 16, 16);
    for (int id : kHandIds) FindWindow(id)->SetCursor(art::ToolCursor(art::kHandCursorId));

    // Every wxEVT_BUTTON from the children reaches OnCommand, which tells them apart by id.
    Bind(wxEVT_BUTTON, &CSettingsDlg::OnCommand, this);
    Bind(wxEVT_SLIDER, &CSettingsDlg::OnSlider, this);
    // Each edit of the interval box is handed to the model as text, with no checking here.
    m_imageTime->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_model.SetImageTimeText(m_imageTime->GetValue().ToStdString()); });

    // The model initialises first. The interval box then takes its text through ChangeValue, which
    // sends no wxEVT_TEXT, so the handler above does not feed the text straight back.
    m_model.OnInitDialog();
    m_imageTime->ChangeValue(m_model.ImageTimeText());
    ShowState();
    CentreOnScreen();
}

void CSettingsDlg::PaintContent(wxDC& dc) {
    // Panels are built on the first paint that finds any and reused after that; the DC is needed
    // to measure the group boxes.
    if (m_sliderPanels.empty()) {
        // Each shown slider's group box, inside its frame, in the slider's colour.
        for (int s = 0; s < M::kSliderCount; ++s) {
            if (!m_sliders[s]->IsShown()) continue;
            for (const StaticItem& box : m_statics) {
                if (box.kind != StaticItem::GroupBox || !box.shown) continue;
                const wxRect inside = GroupBoxInside(dc, box);
                if (!inside.Contains(m_sliders[s]->GetRect())) continue;
                // Two sliders inside one box share a single panel, tinted with the colour of the
                // slider checked first.
                if (std::none_of(m_sliderPanels.begin(), m_sliderPanels.end(),
                                 [&](const SliderPanel& panel) { return panel.area == inside; }))
                    m_sliderPanels.push_back({inside, TintedMetal(inside, kSliderBacks[s])});
            }
        }
    }
    for (const SliderPanel& panel : m_sliderPanels) dc.DrawBitmap(panel.metal, panel.area.GetPosition());
}

void CSettingsDlg::OnTick() {
    // These public fields are the exchange with the frame loop. Whatever the loop wrote goes into
    // the model before OnTimer, and the model's result comes back for the loop to read.
    m_model.m_nCurImage = m_nCurImage;
    m_model.m_nPrevImage = m_nPrevImage;
    m_model.m_fFade = m_fFade;
    m_model.OnTimer();
    m_nCurImage = m_model.m_nCurImage;
    m_nPrevImage = m_model.m_nPrevImage;
    m_fFade = m_model.m_fFade;
}

void CSettingsDlg::OnCloseBox() {
    // Closing hides the dialog and saves the settings; the window itself stays alive.
    Hide();
    m_model.SaveSettings();
}

void CSettingsDlg::PickColour(M::Swatch swatch) {
    wxColourDialog chooser(nullptr);
    // A cancelled chooser still reaches the model, with an empty optional.
    std::optional<M::Rgb> chosen;
    if (chooser.ShowModal() == wxID_OK) {
        const wxColour c = chooser.GetColourData().GetColour();
        chosen = M::Rgb{c.Red(), c.Green(), c.Blue()};
    }
    m_model.OnColor(swatch, chosen);
}

void CSettingsDlg::OnCommand(wxCommandEvent& e) {
    const int id = e.GetId();
    for (int k = 0; k < kThumbnailCount; ++k)
        if (id == kThumbnailPlaces[k].id) m_model.OnThumbnail(k + 1);
    for (int s = 0; s < M::kSwatchCount; ++s)
        if (id == kSwatchIds[s]) PickColour(M::Swatch(s));
    // Ids that are not in the switch go to default. ShowState runs after every command, matched or
    // not, including after the modal about box closes.
    switch (id) {
        case IDC_SHOW_WATER: m_model.OnShowWater(); break;
        case IDC_SHOW_LIGHT: m_model.OnShowLight(); break;
        case IDC_SHOW_TERRA: m_model.OnShowTerra(); break;
        case IDC_LOCK_FORE: m_model.OnLockFore(); break;
        case IDC_LOCK_BACK: m_model.OnLockBack(); break;
        case IDC_FRONT_FIX: m_model.OnFrontFix(); break;
        case IDC_FRONT_AUTO: m_model.OnFrontAuto(); break;
        case IDC_BACK_FIX: m_model.OnBackFix(); break;
        case IDC_BACK_AUTO: m_model.OnBackAuto(); break;
        case IDC_BACK_GRADUAL: m_model.OnBackGradual(); break;
        case IDC_REPEAT_ONE: m_model.OnRepeatOne(); break;
        case IDC_REPEAT_ALL: m_model.OnRepeatAll(); break;
        case IDC_RANDOM: m_model.OnRandom(); break;
        case IDC_RAINBOW: m_model.OnRainbow(); break;
        case IDC_PULSE: m_model.OnPulse(); break;
        case IDC_WHITE_NOISE: m_model.OnWhiteNoise(); break;
        case IDC_IMAGE_PREV: m_model.OnImagePrev(); break;
        case IDC_IMAGE_NEXT: m_model.OnImageNext(); break;
        case IDC_ABOUT_BUTTON:
        case IDC_ABOUT_BITMAP: CAboutInfoDlg().ShowModal(); break;
        default: break;
    }
    ShowState();
}

void CSettingsDlg::OnSlider(wxCommandEvent& e) {
    for (int s = 0; s < M::kSliderCount; ++s)
        if (e.GetId() == kSliderIds[s]) m_model.OnHScroll(M::Slider(s), m_sliders[s]->GetPos());
    ShowState();
}

void CSettingsDlg::ShowState() {
    // SetCheck turns the model's request into 0 or 1, so only a request of 1 or 2 lights an LED.
    for (int m = 0; m < 3; ++m) m_modeLeds[m]->SetCheck(m_model.ModeLed(M::Mode(m)));
    for (int f = 0; f < 3; ++f) m_formulaLeds[f]->SetCheck(m_model.FormulaLed(M::Formula(f)));
    for (const StatePicture& p : kStatePictures)
        static_cast<CBitmapStatic*>(FindWindow(p.id))->SetBitmap(art::DialogBitmap(m_model.*p.member ? p.on : p.off));
    for (int s = 0; s < M::kSliderCount; ++s) m_sliders[s]->SetPos(m_model.SliderPos(M::Slider(s)));
    for (int s = 0; s < M::kSwatchCount; ++s) m_swatches[s]->SetColor(FromColorRef(m_model.SwatchColor(M::Swatch(s))));
    // The text is compared first so an unchanged number is not rewritten; ChangeValue sends no
    // text event.
    if (m_imageNumber->GetValue() != m_model.ImageNumberText()) m_imageNumber->ChangeValue(m_model.ImageNumberText());
}
