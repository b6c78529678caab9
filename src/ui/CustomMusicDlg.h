#pragma once

#include "ui/CustomMusicModel.h"
#include "ui/ModelessDialogs.h"

class CBitmapStatic;
class CSkinListCtrl;

// Custom Music: the user's own tracks instead of the built-in music. Made
// hidden at start (loading the list may start playing at once); its timer
// keeps the music going while it is hidden. The close box and Esc hide it
// and save the list, Enter does nothing.
class CCustomMusicDlg : public CModelessDialog {
public:
    CCustomMusicDlg();
    // Also called when the program ends, so a list changed while the dialog
    // is open survives Exit.
    void SaveSettings() const { m_model.SaveSettings(); }

protected:
    void OnTick() override;
    void OnCloseBox() override;
    void OnEscapeKey() override { OnCloseBox(); }
    void OnEnterKey() override {}

private:
    void OnAddMusic();
    // Shows the model's state: rows, selection, current row, switch,
    // radios and which buttons may be used.
    void ShowState();
    void Run(int id, void (CCustomMusicModel::*command)());

    CCustomMusicModel m_model;
    CSkinListCtrl* m_list = nullptr;
    CBitmapStatic* m_ownMusic = nullptr;
    CBitmapStatic* m_radios[3] = {};
    int m_pictureIds[4] = {-1, -1, -1, -1};  // the switch's and the radios' bitmaps shown
    wxWindow* m_whileStopped[4] = {};  // Add Music, Remove, Remove All, Play
};
