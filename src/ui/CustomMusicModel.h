#pragma once

#include <string>
#include <vector>

#include "ui/MusicPlayer.h"

// Everything the Custom Music dialog does apart from drawing: the list of
// the user's tracks, the play mode, the player and the "Custom Settings"
// section. The window forwards its commands here and, after each, shows the
// state back: the rows, the selection (cleared by a stop), the current row
// in the list's "current" colour (HighlightedRow into g_nCurMusicRow), the
// switch and radio bitmaps, and Add Music, Remove, Remove All and Play
// enabled only while not Playing().
class CCustomMusicModel {
public:
    enum Mode { kRepeatOne = 0, kRepeatAll = 1, kRandom = 2 };

    // As the dialog is initialised: Repeat One, nothing played, no track open.
    CCustomMusicModel() = default;

    // "Custom Settings" of the settings file. SaveSettings runs when the
    // dialog closes and once more when the program ends, so a list changed
    // with the dialog still open is not lost.
    void LoadSettings();
    void SaveSettings() const;

    // The file chosen in Add Music. A name the settings file cannot keep
    // (a line break; a blank at either end, which reads back trimmed) is
    // refused with a message and the list stays as it was.
    void OnAddMusic(const std::string& path);
    // Appends an existing regular file; the same file may appear twice.
    bool AddMusicFile(const std::string& path);

    // Opens, without starting, the row that the mode, the playing state,
    // the click and the selection choose; a file that cannot play stops.
    void SelectAndOpenTrack(int fallbackRow, bool byClick);
    // Plays the opened track and turns own music on.
    void StartPlayback();

    // The commands of the dialog's controls. While playing, Add Music,
    // Remove and Remove All are disabled and do nothing here either, so a
    // playing row never leaves the list.
    void OnPlay();
    void OnStop();
    void OnOwnMusic();
    void OnClickMusicList();
    void OnRemoveMusic();
    void OnRemoveAllMusic();
    void OnMusicRepeatOne();
    void OnMusicRepeatAll();
    void OnMusicRandom();
    void OnTogglePlay();
    // Every 200 ms, shown or not: publishes g_bCustomMusicOn, turns own
    // music off once the list is empty, and moves on when a track has ended.
    void OnTimer();

    // The row the user selected in the list; -1 (or any row outside the
    // list) for none.
    void SelectRow(int row);

    const std::vector<std::string>& Rows() const { return m_rows; }
    int SelectedRow() const { return m_nSelected; }
    int CurrentRow() const { return m_nCurRow; }
    int HighlightedRow() const { return m_nHighlighted; }
    bool Playing() const { return m_nState == kPlaying; }
    bool OwnMusic() const { return m_bOwnMusic; }
    int GetMode() const { return m_nMode; }
    // The radios as shown: all three may be off after loading.
    bool RepeatOneShown() const { return m_bRepeatOne; }
    bool RepeatAllShown() const { return m_bRepeatAll; }
    bool RandomShown() const { return m_bRandom; }
    // The playing position as last read by the timer, in milliseconds.
    int Position() const { return m_nPosition; }
    const CMusicPlayerWnd& Player() const { return m_player; }

private:
    enum State { kPlaying = 0, kNotPlayed = 1, kStopped = 2 };

    int ChooseRow(int fallbackRow, bool byClick) const;
    void SetMode(Mode mode);
    void HighlightCurrentRow() { m_nHighlighted = m_nCurRow; }
    bool IsListEmpty() const { return m_rows.empty(); }
    int RowCount() const { return static_cast<int>(m_rows.size()); }

    CMusicPlayerWnd m_player;
    std::vector<std::string> m_rows;
    int m_nSelected = -1;
    int m_nHighlighted = -1;
    int m_nPosition = 0;
    int m_nState = kNotPlayed;
    int m_nCurRow = -1;
    int m_nMode = kRepeatOne;
    bool m_bOwnMusic = false;
    bool m_bRepeatOne = true;
    bool m_bRandom = false;
    bool m_bRepeatAll = false;
};
