/*
 * Keeps the user's music list, selection, mode and playback state, and drives a player through
 * stop, close, open, seek and play. A command picks a row with ChooseRow, opens it in
 * SelectAndOpenTrack and starts it in StartPlayback. OnTimer, called each tick, notices when a
 * track has ended and calls OnPlay, so the mode decides what follows. Adding and removing do
 * nothing while a track plays.
 */
#include "ui/CustomMusicModel.h"

#include <filesystem>

#include "settings/Settings.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

namespace {

constexpr const char* kPrompt = "Prompt";

// The blanks the profile trims from a value, whatever the locale says.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

void CCustomMusicModel::OnAddMusic(const std::string& path) {
    if (Playing()) return;
    // The settings file could not give back such a name as written, so it is refused with a
    // message.
    if (path.find_first_of("\r\n") != std::string::npos) {
        plat::ShowMessageBox("This file cannot be added: its name contains a line break.", kPrompt);
    } else if (!path.empty() && (IsBlank(path.front()) || IsBlank(path.back()))) {
        plat::ShowMessageBox("This file cannot be added: its name begins or ends with a blank.", kPrompt);
    } else {
        AddMusicFile(path);
    }
}

bool CCustomMusicModel::AddMusicFile(const std::string& path) {
    std::error_code ec;
    // The error_code form does not throw: a missing path or a directory just gives false, with no
    // message.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    m_rows.push_back(path);
    return true;
}

int CCustomMusicModel::ChooseRow(int fallbackRow, bool byClick) const {
    const bool playing = m_nState == kPlaying;
    // While a track plays, only a click picks the selected row.
    if (m_nSelected >= 0 && (byClick || !playing)) return m_nSelected;
    switch (m_nMode) {
        case kRepeatAll:
            // With 3 rows: playing row 1 gives 2, playing row 2 wraps to 0; stopped always starts
            // at row 0.
            return playing && m_nCurRow + 1 < RowCount() ? m_nCurRow + 1 : 0;
        case kRandom:
            // RowCount is not zero here: SelectAndOpenTrack returns on an empty list before
            // choosing.
            return plat::rand() % RowCount();
        default:
            // Repeat One: the current row again while playing; stopped, the last current row if
            // still in the list, else fallbackRow.
            return playing || (m_nCurRow >= 0 && m_nCurRow < RowCount()) ? m_nCurRow : fallbackRow;
    }
}

void CCustomMusicModel::SelectAndOpenTrack(int fallbackRow, bool byClick) {
    if (IsListEmpty()) return;
    // Stopping the player leaves m_nState at playing, so after a track ends ChooseRow follows the
    // playing rules.
    m_player.Stop();
    m_player.Close();
    const int row = ChooseRow(fallbackRow, byClick);
    m_nCurRow = row;
    m_player.SetFileName(m_rows[row]);
    // A file that cannot play stops the music; the next one is not tried.
    if (!m_player.Open()) OnStop();
    m_player.Seek(0);
}

void CCustomMusicModel::StartPlayback() {
    if (IsListEmpty() || !m_player.CanPlay()) return;
    m_nState = kPlaying;
    m_player.Play();
    HighlightCurrentRow();
    m_bOwnMusic = true;
}

void CCustomMusicModel::OnPlay() {
    SelectAndOpenTrack(0, false);
    StartPlayback();
}

void CCustomMusicModel::OnStop() {
    m_nState = kStopped;
    m_player.Stop();
    m_player.Seek(0);
    m_nCurRow = -1;
    HighlightCurrentRow();
    m_nSelected = -1;
}

void CCustomMusicModel::OnOwnMusic() {
    m_bOwnMusic = !m_bOwnMusic;
    if (m_bOwnMusic)
        OnPlay();
    else if (Playing())
        OnStop();
}

void CCustomMusicModel::OnClickMusicList() {
    if (m_nSelected < 0) return;
    SelectAndOpenTrack(0, true);
    // Own music off: switching it on plays the clicked row. On but stopped:
    // the row is only opened, Play starts it.
    if (!m_bOwnMusic) OnOwnMusic();
    if (Playing()) StartPlayback();
}

void CCustomMusicModel::OnRemoveMusic() {
    if (Playing()) return;
    if (IsListEmpty()) {
        plat::ShowMessageBox("The list is empty", kPrompt);
    } else if (m_nSelected < 0) {
        plat::ShowMessageBox("Please select the item to delete", kPrompt);
    } else {
        m_rows.erase(m_rows.begin() + m_nSelected);
        m_nSelected = -1;
        SelectAndOpenTrack(0, false);
    }
}

void CCustomMusicModel::OnRemoveAllMusic() {
    if (Playing()) return;
    m_rows.clear();
    m_nSelected = -1;
}

void CCustomMusicModel::SetMode(Mode mode) {
    m_nMode = mode;
    m_bRepeatOne = mode == kRepeatOne;
    m_bRepeatAll = mode == kRepeatAll;
    m_bRandom = mode == kRandom;
}

void CCustomMusicModel::OnMusicRepeatOne() { SetMode(kRepeatOne); }
void CCustomMusicModel::OnMusicRepeatAll() { SetMode(kRepeatAll); }
void CCustomMusicModel::OnMusicRandom() { SetMode(kRandom); }

void CCustomMusicModel::OnTogglePlay() {
    if (m_bOwnMusic)
        OnPlay();
    else if (Playing())
        OnStop();
}

void CCustomMusicModel::OnTimer() {
    g_bCustomMusicOn = m_bOwnMusic;
    // An emptied list turns own music off, so the switch cannot stay on with nothing to play.
    if (IsListEmpty() && m_bOwnMusic) {
        m_bOwnMusic = false;
        g_bCustomMusicOn = false;
        OnStop();
    }
    if (!Playing()) return;
    m_nPosition = m_player.GetPosition();
    // The player reports its length as the position only once the track
    // has ended.
    if (m_player.CanPlay() && m_player.GetLength() == m_nPosition) OnPlay();
}

// A row outside the list counts as no selection.
void CCustomMusicModel::SelectRow(int row) { m_nSelected = row >= 0 && row < RowCount() ? row : -1; }
