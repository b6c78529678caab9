#pragma once

#include "ui/BackgroundPictures.h"
#include "ui/CustomBackgroundModel.h"
#include "ui/ModelessDialogs.h"

class CLedButton;
class CSkinListCtrl;
class wxTextCtrl;

// Custom Background: the user's own pictures as the aquarium's background,
// one fixed picture or a cross-fading slideshow. Made hidden at start while
// the main context is current (the list is restored then, its textures made
// in that context); its timer runs the show while it is hidden. The close box
// and Esc hide it and save the list, Enter does nothing.
class CCustomBackgroundDlg : public CModelessDialog, private CustomBackgroundObserver {
public:
    explicit CCustomBackgroundDlg(wxWindow* parent);

    // The main rendering context pictures added later are made in; until it
    // is given, Add says the dialog has no main window.
    void SetMainContext(MainContext* context) { m_pictures.SetContext(context); }
    void SetLargestDisplaySide(int side) { m_pictures.SetLargestDisplaySide(side); }
    // Every frame: the pictures being made go on until `deadline`.
    void MakePictures(BackgroundPictures::Clock::time_point deadline) { m_pictures.Pump(deadline); }
    // At the end of start-up: picks the picture a restored show begins with
    // and sets it being made first.
    void BeginFirstPicture();
    // Before the first frame: waits until that picture is shown.
    void ShowFirstPicture();
    // Pictures still being made.
    int PicturesPending() const { return m_pictures.Pending(); }
    // What the frame loop draws while own pictures are on.
    const CustomBackgroundModel& SlideShow() const { return m_model; }
    // At program end, so pictures added with the dialog still open survive.
    void SaveAtExit() const { m_model.SaveAtExit(); }

protected:
    void OnTick() override { m_model.OnTimer(); }
    void OnCloseBox() override;
    void OnEscapeKey() override { OnCloseBox(); }
    void OnEnterKey() override {}

private:
    void ListChanged() override;
    void ControlsChanged() override;
    void CurrentRowShown(int row) override;
    void PictureAdded() override;

    void OnAddImage();
    void OnAddImageFile();
    // The file chooser for pictures; empty when the user cancels.
    std::string ChoosePicture();
    int GetSelectedRow() const;

    BackgroundPictures m_pictures{nullptr};
    CustomBackgroundModel m_model;
    CSkinListCtrl* m_listImages = nullptr;
    CLedButton* m_ledOwnImage = nullptr;
    CLedButton* m_ledRepeatOne = nullptr;
    CLedButton* m_ledRepeatAll = nullptr;
    CLedButton* m_ledRandom = nullptr;
    wxTextCtrl* m_editInterval = nullptr;
};
