/*
 * Builds the Custom Background dialog from its layout table, styles the list and the LEDs, and
 * routes every button, the interval edit and the list clicks to CustomBackgroundModel. The model
 * answers through the observer methods, which copy its rows, LED states and interval text into the
 * controls. The model drives the picture textures held in m_pictures, and start-up and the frame
 * loop pump them through BeginFirstPicture, ShowFirstPicture and MakePictures.
 */
#include "ui/CustomBackgroundDlg.h"

#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include "settings/Settings.h"
#include "ui/ControlTable.h"
#include "ui/DialogIds.h"
#include "ui/DialogUnits.h"
#include "ui/HoverButton.h"
#include "ui/LedButton.h"
#include "ui/SkinListCtrl.h"

namespace {

constexpr int IDC_ADD_IMAGE = 1008;
constexpr int IDC_REMOVE_IMAGE_HIDDEN = 1009;
constexpr int IDC_REMOVE_ALL_HIDDEN = 1010;
constexpr int IDC_REMOVE_IMAGE = 1011;
constexpr int IDC_REMOVE_ALL_IMAGES = 1012;
constexpr int IDC_STOP_SHOW = 1013;
constexpr int IDC_OWN_IMAGE = 1014;
constexpr int IDC_ADD_IMAGE_OLD = 1016;
constexpr int IDC_START_SHOW = 1017;
constexpr int IDC_INTERVAL = 1019;
constexpr int IDC_REPEAT_ONE = 1023;
constexpr int IDC_REPEAT_ALL = 1024;
constexpr int IDC_RANDOM = 1025;
constexpr int IDC_ADD_IMAGE_HIDDEN = 1060;

const CSkinnedDialog::Skin kBackgroundSkin{"Vantrel - Custom Backgrounds", "Custom Backgrounds(V2.0)", 50, 305, 143,
                                           272};

// The hidden pictures and the hidden "Add" button are not shown; their
// commands still reach the dialog.
const std::vector<ControlSpec> kControls = {
    {ControlSpec::Led, IDC_OWN_IMAGE, "", 8, 4, 9, 10},
    {ControlSpec::Led, IDC_REPEAT_ONE, "", 94, 6, 10, 9},
    {ControlSpec::Led, IDC_REPEAT_ALL, "", 172, 6, 10, 9},
    {ControlSpec::Led, IDC_RANDOM, "", 250, 6, 10, 9},
    {ControlSpec::List, IDC_IMAGE_LIST, "", 7, 20, 291, 87},
    {ControlSpec::HoverButton, IDC_ADD_IMAGE, "Add Image", 7, 112, 55, 11},
    {ControlSpec::HoverButton, IDC_REMOVE_IMAGE, "Remove Image", 83, 112, 65, 11},
    {ControlSpec::HoverButton, IDC_REMOVE_ALL_IMAGES, "Remove All", 169, 112, 55, 11},
    {ControlSpec::Edit, IDC_INTERVAL, "10", 265, 112, 18, 12},
    {ControlSpec::Picture, IDC_ADD_IMAGE_OLD, "", 53, 7, 11, 11, false, 0, 289},
    {ControlSpec::Picture, IDC_REMOVE_IMAGE_HIDDEN, "", 64, 7, 11, 11, false, 0, 283},
    {ControlSpec::Picture, IDC_REMOVE_ALL_HIDDEN, "", 76, 7, 11, 11, false, 0, 284},
    {ControlSpec::Picture, IDC_START_SHOW, "", 39, 7, 11, 11, false, 0, 285},
    {ControlSpec::Picture, IDC_STOP_SHOW, "", 26, 7, 11, 11, false, 0, 286},
    {ControlSpec::HoverButton, IDC_ADD_IMAGE_HIDDEN, "Add", 127, 7, 29, 6, false},
};
// Indices into what BuildControls returns; they match the first nine rows of kControls, so
// reordering the table means reordering these.
enum Built { kOwnImageLed, kRepeatOneLed, kRepeatAllLed, kRandomLed, kList, kAdd, kRemove, kRemoveAll, kInterval };

const HoverButtonLook kButtonLooks[] = {{389, "Add  an aquarium background"},
                                       {390, "Remove the selected aquarium backgrounds"},
                                       {391, "Remove all aquarium backgrounds from the list"}};

const std::vector<StaticItem> kLabels = {
    {StaticItem::Label, "Use your own image", 20, 7, 70, 8},
    {StaticItem::Label, "Repeat One", 104, 6, 60, 8},
    {StaticItem::Label, "Repeat All", 187, 6, 60, 8},
    {StaticItem::Label, "Random ", 263, 6, 36, 8},
    {StaticItem::Label, "Interval", 237, 113, 28, 8},
    {StaticItem::Label, "S", 287, 114, 8, 8},
    {StaticItem::Label, "Explore stunning underwater scenes! For more free aquarium wallpapers, visit", 7, 125, 292,
     8},
};

const wxColour kLedOn(0, 255, 0), kLedOff(0, 0, 0);

}  // namespace

CCustomBackgroundDlg::CCustomBackgroundDlg(wxWindow* parent)
    : CModelessDialog(parent, kBackgroundSkin, DluRect(6, 134, 0, 0).GetPosition()),
      m_model({g_bOwnImage, g_bStopOwnImages, g_nCurImageRow}, m_pictures) {
    m_statics = kLabels;
    const std::vector<wxWindow*> built = BuildControls(this, kControls);
    // Each pointer is cast to the type its row of kControls builds.
    m_ledOwnImage = static_cast<CLedButton*>(built[kOwnImageLed]);
    m_ledRepeatOne = static_cast<CLedButton*>(built[kRepeatOneLed]);
    m_ledRepeatAll = static_cast<CLedButton*>(built[kRepeatAllLed]);
    m_ledRandom = static_cast<CLedButton*>(built[kRandomLed]);
    m_listImages = static_cast<CSkinListCtrl*>(built[kList]);
    m_editInterval = static_cast<wxTextCtrl*>(built[kInterval]);

    m_listImages->SetWindowStyleFlag(m_listImages->GetWindowStyleFlag() | wxLC_HRULES | wxLC_VRULES);
    m_listImages->SetBackgroundColour(wxColour(207, 184, 130));
    m_listImages->SetTextColour(wxColour(0, 0, 255));
    m_listImages->InsertColumn(0, "Backgrounds Directory", wxLIST_FORMAT_CENTRE, 450);
    m_listImages->InsertColumn(1, "State", wxLIST_FORMAT_CENTRE, 100);
    m_ledOwnImage->SetIcons(184, 183);
    for (CLedButton* led : {m_ledRepeatOne, m_ledRepeatAll, m_ledRandom}) led->SetLedColors(kLedOn, kLedOff);
    // Add, Remove Image and Remove All sit next to each other in kControls, so kAdd + i walks them
    // in the same order as kButtonLooks.
    for (int i = 0; i < 3; ++i) {
        auto* button = static_cast<CHoverButton*>(built[kAdd + i]);
        button->SetLook(kButtonLooks[i]);
    }

    // Each shown button and its hidden twin share a handler, so either id has the same effect.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddImage(); }, IDC_ADD_IMAGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddImage(); }, IDC_ADD_IMAGE_HIDDEN);
    // The hidden picture adds through AddImageFile, which lists the row at once instead of waiting
    // for the picture to be made.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddImageFile(); }, IDC_ADD_IMAGE_OLD);
    for (int id : {IDC_REMOVE_IMAGE, IDC_REMOVE_IMAGE_HIDDEN})
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.OnRemoveImage(GetSelectedRow()); }, id);
    for (int id : {IDC_REMOVE_ALL_IMAGES, IDC_REMOVE_ALL_HIDDEN})
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.OnRemoveAllImages(); }, id);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.StartShow(); }, IDC_START_SHOW);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.StopShow(); }, IDC_STOP_SHOW);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.OnOwnImage(m_ledOwnImage->GetCheck() != 0); },
         IDC_OWN_IMAGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.OnRepeatOne(); }, IDC_REPEAT_ONE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.OnRepeatAll(); }, IDC_REPEAT_ALL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.OnRandom(); }, IDC_RANDOM);
    m_editInterval->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        e.Skip();
        m_model.SetIntervalText(m_editInterval->GetValue().utf8_string());
    });
    Bind(EVT_SKINLIST_CLICK, [this](wxCommandEvent&) { m_model.OnClickImageList(GetSelectedRow()); },
         IDC_IMAGE_LIST);

    // The observer is set before LoadSettings, so any change it reports reaches the controls.
    m_model.SetObserver(this);
    m_model.LoadSettings();
}

void CCustomBackgroundDlg::OnCloseBox() {
    Hide();
    m_model.SaveSettings();
}

std::string CCustomBackgroundDlg::ChoosePicture() {
    // GTK matches the patterns case-sensitively: the upper-case names too.
    wxFileDialog dlg(this, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString,
                     "(*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png;*.JPG;*.JPEG;*.BMP;*.PNG",
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // A cancelled chooser gives an empty path, which both add handlers treat as nothing chosen.
    return dlg.ShowModal() == wxID_OK ? dlg.GetPath().utf8_string() : std::string();
}

void CCustomBackgroundDlg::OnAddImage() {
    // The picture is made while the aquarium goes on; its row comes then.
    const std::string path = ChoosePicture();
    if (!path.empty()) m_model.AddImage(path);
}

// Repaints the parent after a picture made through Add is listed.
void CCustomBackgroundDlg::PictureAdded() {
    if (GetParent()) GetParent()->Refresh();
}

// The model picks only for a show that has started and not yet ticked; an unready pick is awaited
// and prioritized, and a pump with a deadline of now still hands over at least one band.
void CCustomBackgroundDlg::BeginFirstPicture() {
    m_model.ShowFirstPicture();
    m_pictures.Pump(BackgroundPictures::Clock::now());
}

// With no deadline, each pump runs until the prioritized picture is made or nothing is left to
// make. While the picture is still awaited, WaitForWorkers blocks for more work, and its false
// return (no worker has any left) ends the loop instead of blocking.
void CCustomBackgroundDlg::ShowFirstPicture() {
    while (m_model.AwaitedTexture() != 0 && m_pictures.Pump(BackgroundPictures::Clock::time_point::max()))
        if (m_model.AwaitedTexture() != 0 && !m_pictures.WaitForWorkers()) break;
}

// Unlike Add, the row appears before the picture is made, so the show is started here rather than
// in PictureMade when this is the only row and the LED is on.
void CCustomBackgroundDlg::OnAddImageFile() {
    const std::string path = ChoosePicture();
    if (path.empty()) return;
    m_model.AddImageFile(path);
    if (m_model.Rows().size() == 1 && m_model.m_bOwnImageLed) m_model.StartShow();
}

// Gives -1 when nothing is selected; the model's remove and click handlers reject it.
int CCustomBackgroundDlg::GetSelectedRow() const {
    return static_cast<int>(m_listImages->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// Paths go over in one call; the State column is then written only for rows whose text differs.
void CCustomBackgroundDlg::ListChanged() {
    const auto& rows = m_model.Rows();
    std::vector<std::string> paths;
    for (const BackgroundRow& row : rows) paths.push_back(row.path);
    m_listImages->SetRowTexts(paths);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const wxString state = rows[i].on ? "ON" : "OFF";
        if (m_listImages->GetItemText(static_cast<long>(i), 1) != state)
            m_listImages->SetItem(static_cast<long>(i), 1, state);
    }
}

// An LED or the edit is touched only when it differs from the model; ChangeValue, unlike SetValue,
// raises no wxEVT_TEXT, so the write does not come back through SetIntervalText.
void CCustomBackgroundDlg::ControlsChanged() {
    const std::pair<CLedButton*, bool> leds[] = {{m_ledOwnImage, m_model.m_bOwnImageLed},
                                                 {m_ledRepeatOne, m_model.m_bRepeatOneLed},
                                                 {m_ledRepeatAll, m_model.m_bRepeatAllLed},
                                                 {m_ledRandom, m_model.m_bRandomLed}};
    for (const auto& [led, on] : leds)
        if ((led->GetCheck() != 0) != on) led->SetCheck(on ? 1 : 0);
    const wxString interval = wxString::FromUTF8(m_model.IntervalText());
    if (m_editInterval->GetValue() != interval) m_editInterval->ChangeValue(interval);
}

// Repaints the row the show has moved to and scrolls it into view.
void CCustomBackgroundDlg::CurrentRowShown(int row) {
    m_listImages->RefreshItem(row);
    m_listImages->EnsureVisible(row);
}
