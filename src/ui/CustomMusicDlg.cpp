/*
 * Builds the Custom Music dialog from a table of controls and keeps it in step with a
 * CCustomMusicModel, which holds the list, the selection and the playback. Each button, the
 * own-music switch and the three mode radios run one model command through Run and then call
 * ShowState. ShowState copies the model's rows, selection, highlighted row, switch and radios into
 * the controls. List selection events feed the model's selected row. The timer tick drives the
 * model the same way, so the music goes on while the dialog is hidden.
 */
#include "ui/CustomMusicDlg.h"

#include <wx/filedlg.h>

#include "settings/Settings.h"
#include "ui/Artwork.h"
#include "ui/BitmapStatic.h"
#include "ui/ControlTable.h"
#include "ui/DialogArt.h"
#include "ui/DialogIds.h"
#include "ui/DialogUnits.h"
#include "ui/HoverButton.h"
#include "ui/SkinListCtrl.h"

namespace {

constexpr int IDC_OWN_MUSIC = 1008;
constexpr int IDC_ADD_MUSIC = 1017;
constexpr int IDC_REMOVE_MUSIC = 1018;
constexpr int IDC_REMOVE_ALL_MUSIC = 1019;
constexpr int IDC_PLAY_MUSIC = 1021;
constexpr int IDC_STOP_MUSIC = 1022;
constexpr int IDC_MUSIC_REPEAT_ONE = 1054;
constexpr int IDC_MUSIC_REPEAT_ALL = 1048;
constexpr int IDC_MUSIC_RANDOM = 1049;

// Dialog bitmap ids for the switch's two looks and the radios' two looks; ShowState picks among
// them, and the table below gives each picture its first bitmap.
constexpr int kCheckEmpty = 274, kCheckTicked = 275, kRadioOn = 276, kRadioOff = 277;

const CSkinnedDialog::Skin kMusicSkin{"Vantrel  - Custom Music", "Custom Music(V2.0)", 50, 309, 149, 272};

// The constructor relies on this order in what BuildControls returns: the list at 0, the five
// buttons at 1 to 5, the switch at 6 and the radios at 7 to 9.
const std::vector<ControlSpec> kControls = {
    {ControlSpec::List, IDC_MUSIC_LIST, "", 7, 22, 295, 82},
    {ControlSpec::HoverButton, IDC_ADD_MUSIC, "Add Music", 7, 114, 58, 11},
    {ControlSpec::HoverButton, IDC_REMOVE_MUSIC, "Remove", 71, 114, 58, 11},
    {ControlSpec::HoverButton, IDC_REMOVE_ALL_MUSIC, "Remove All", 135, 114, 58, 11},
    {ControlSpec::HoverButton, IDC_PLAY_MUSIC, "Play", 199, 114, 48, 11},
    {ControlSpec::HoverButton, IDC_STOP_MUSIC, "Stop", 253, 114, 48, 11},
    {ControlSpec::Picture, IDC_OWN_MUSIC, "", 7, 8, 8, 8, true, 0, kCheckTicked},
    {ControlSpec::Picture, IDC_MUSIC_REPEAT_ONE, "", 95, 8, 8, 8, true, 0, kRadioOff},
    {ControlSpec::Picture, IDC_MUSIC_REPEAT_ALL, "", 174, 8, 8, 8, true, 0, kRadioOff},
    {ControlSpec::Picture, IDC_MUSIC_RANDOM, "", 254, 8, 8, 8, true, 0, kRadioOff},
};

// Matched by index to built[1] to built[5]: Add, Remove, Remove All, Play, Stop.
const HoverButtonLook kButtonLooks[] = {{389, "Add your own background music"},
                                       {390, "Remove selected background music"},
                                       {391, "Remove all background music from the list"},
                                       {392, "Play custom background music"},
                                       {393, "Stop custom background music"}};

const std::vector<StaticItem> kLabels = {{StaticItem::Label, "Use your own music", 17, 8, 70, 8},
                                         {StaticItem::Label, "Repeat One", 106, 8, 60, 8},
                                         {StaticItem::Label, "Repeat All", 184, 8, 60, 8},
                                         {StaticItem::Label, "Random ", 269, 8, 36, 8}};

}  // namespace

CCustomMusicDlg::CCustomMusicDlg() : CModelessDialog(nullptr, kMusicSkin, DluRect(7, 137, 0, 0).GetPosition()) {
    m_statics = kLabels;
    const std::vector<wxWindow*> built = BuildControls(this, kControls);
    m_list = static_cast<CSkinListCtrl*>(built[0]);
    m_list->SetWindowStyleFlag(m_list->GetWindowStyleFlag() | wxLC_HRULES | wxLC_VRULES);
    m_list->InsertColumn(0, "Music List", wxLIST_FORMAT_CENTRE, 467);
    m_list->SetBackgroundColour(wxColour(207, 184, 130));
    m_list->SetTextColour(*wxBLUE);
    // Only the first four buttons go into m_whileStopped, so ShowState leaves Stop usable while a
    // track plays.
    for (int i = 0; i < 5; ++i) {
        auto* button = static_cast<CHoverButton*>(built[1 + i]);
        button->SetLook(kButtonLooks[i]);
        if (i < 4) m_whileStopped[i] = button;
    }
    m_ownMusic = static_cast<CBitmapStatic*>(built[6]);
    for (int i = 0; i < 3; ++i) m_radios[i] = static_cast<CBitmapStatic*>(built[7 + i]);
    // The switch and the radios are clicked like the buttons: the same hand.
    for (wxWindow* picture : {built[6], built[7], built[8], built[9]})
        picture->SetCursor(art::ToolCursor(art::kHandCursorId));

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddMusic(); }, IDC_ADD_MUSIC);
    Run(IDC_REMOVE_MUSIC, &CCustomMusicModel::OnRemoveMusic);
    Run(IDC_REMOVE_ALL_MUSIC, &CCustomMusicModel::OnRemoveAllMusic);
    Run(IDC_PLAY_MUSIC, &CCustomMusicModel::OnPlay);
    Run(IDC_STOP_MUSIC, &CCustomMusicModel::OnStop);
    Run(IDC_OWN_MUSIC, &CCustomMusicModel::OnOwnMusic);
    Run(IDC_MUSIC_REPEAT_ONE, &CCustomMusicModel::OnMusicRepeatOne);
    Run(IDC_MUSIC_REPEAT_ALL, &CCustomMusicModel::OnMusicRepeatAll);
    Run(IDC_MUSIC_RANDOM, &CCustomMusicModel::OnMusicRandom);
    // Skip lets the list's own handling of the event go on after the model has the new selection.
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
        e.Skip();
        m_model.SelectRow(static_cast<int>(e.GetIndex()));
    });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent& e) {
        e.Skip();
        m_model.SelectRow(-1);
    });
    // The selection is read from the list again before the click is handled, so OnClickMusicList
    // acts on the row the list shows; with none selected this gives -1 and the model ignores the
    // click.
    Bind(EVT_SKINLIST_CLICK, [this](wxCommandEvent&) {
        m_model.SelectRow(static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
        m_model.OnClickMusicList();
        ShowState();
    }, IDC_MUSIC_LIST);

    // The controls are shown from the restored list and modes before the dialog is first shown.
    m_model.LoadSettings();
    ShowState();
}

void CCustomMusicDlg::Run(int id, void (CCustomMusicModel::*command)()) {
    Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) {
        (m_model.*command)();
        ShowState();
    }, id);
}

void CCustomMusicDlg::OnAddMusic() {
    // ShowState runs even when the dialog is cancelled; on OK the model may still refuse the path.
    wxFileDialog dlg(this, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString,
                     "(*.mp3;*.wav;*.mpeg)|*.mp3;*.wav;*.mpeg;*.MP3;*.WAV;*.MPEG", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() == wxID_OK) m_model.OnAddMusic(dlg.GetPath().utf8_string());
    ShowState();
}

void CCustomMusicDlg::OnTick() {
    m_model.OnTimer();
    ShowState();
}

void CCustomMusicDlg::OnCloseBox() {
    Hide();
    m_model.SaveSettings();
}

void CCustomMusicDlg::ShowState() {
    m_list->SetRowTexts(m_model.Rows());
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The model's selection wins: a different row selected in the list is cleared and the model's
    // row, if any, is selected instead.
    if (selected != m_model.SelectedRow()) {
        if (selected >= 0) m_list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
        if (m_model.SelectedRow() >= 0)
            m_list->SetItemState(m_model.SelectedRow(), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    g_nCurMusicRow = m_model.HighlightedRow();

    // Repainted only on a change: the timer shows the state five times a second.
    const int want[4] = {m_model.OwnMusic() ? kCheckTicked : kCheckEmpty, m_model.RepeatOneShown() ? kRadioOn : kRadioOff,
                         m_model.RepeatAllShown() ? kRadioOn : kRadioOff, m_model.RandomShown() ? kRadioOn : kRadioOff};
    CBitmapStatic* const pictures[4] = {m_ownMusic, m_radios[0], m_radios[1], m_radios[2]};
    // m_pictureIds starts at -1, which matches no bitmap id, so the first call sets all four
    // bitmaps.
    for (int i = 0; i < 4; ++i)
        if (m_pictureIds[i] != want[i]) pictures[i]->SetBitmap(art::DialogBitmap(m_pictureIds[i] = want[i]));
    // The model also ignores adding and removing while playing; disabling the buttons only shows
    // it.
    for (wxWindow* w : m_whileStopped) w->Enable(!m_model.Playing());
}
