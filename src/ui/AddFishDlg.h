#pragma once

#include <wx/timer.h>

#include "ui/AddFishModel.h"
#include "ui/SkinnedDialog.h"

class CHoverButton;
class CHyperLink;

// Add/Delete Fish, run modally from the menu: the species pages with their
// counts, the selected cell inverted, and the buttons, keys and mouse
// actions the model answers. Every 500 ms the counts go to the settings
// file and the scene, so the tank follows while the dialog is open. Enter
// and the close box save and end it; Esc ends it without a further save.
class CAddFishDlg : public CSkinnedDialog, private AddFishView {
public:
    CAddFishDlg();
    ~CAddFishDlg() override;

    CHyperLink* m_link = nullptr;

protected:
    void OnCloseBox() override { SaveAndEnd(); }
    void OnEscapeKey() override { EndModal(wxID_CANCEL); }
    void OnEnterKey() override { SaveAndEnd(); }
    void PaintContent(wxDC& dc) override;

private:
    // What the model asks to repaint.
    void InvalidateCount(int species) override;
    void InvalidateCell(int species) override;
    void PageTurned() override;
    void TotalChanged() override;

    void SaveAndEnd();
    void RefreshContent(const CellRect& r);
    void EnablePaging();
    void OnCharHook(wxKeyEvent& e);
    // A mouse position in the coordinates the cells are given in.
    static wxPoint ToCells(const wxPoint& p);

    AddFishModel m_model;
    CHoverButton* m_pPrev = nullptr;
    CHoverButton* m_pNext = nullptr;
    wxTimer m_timer;
};
