#pragma once

#include "ui/SkinnedDialog.h"

// The program's name and notice, modal and without a parent. The close box,
// Esc and Enter close it; nothing else in it reacts.
class CAboutInfoDlg : public CSkinnedDialog {
public:
    CAboutInfoDlg();

protected:
    void OnCloseBox() override { EndModal(wxID_CANCEL); }
    void OnEscapeKey() override { EndModal(wxID_CANCEL); }
    void OnEnterKey() override { EndModal(wxID_OK); }
    void PaintContent(wxDC& dc) override;
};
