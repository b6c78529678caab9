#include "ui/SkinnedDialog.h"

#include <wx/dcbuffer.h>
#include <wx/utils.h>

#include "platform/FixedSize.h"
#include "ui/DialogArt.h"
#include "ui/DialogUnits.h"

namespace {
wxSize SkinSize(const CSkinnedDialog::Skin& skin) {
    return skin::WindowSize(DluToPx(skin.widthUnits), DluToPx(skin.heightUnits));
}
}  // namespace

CSkinnedDialog::CSkinnedDialog(wxWindow* parent, const Skin& skin)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(skin.windowName.c_str()), wxDefaultPosition, SkinSize(skin),
               wxBORDER_NONE),
      m_skin(skin) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    plat::FixWindowSize(this, SkinSize(skin));
    Bind(wxEVT_PAINT, &CSkinnedDialog::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSkinnedDialog::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CSkinnedDialog::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CSkinnedDialog::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSkinnedDialog::OnCaptureLost, this);
    Bind(wxEVT_CHAR_HOOK, &CSkinnedDialog::OnCharHook, this);
    // Every control has its place: no stretching a lone child over the
    // whole window, as a top-level window does by default.
    Bind(wxEVT_SIZE, [](wxSizeEvent&) {});

    // GTK gives keys only to a control, never to the bare window: a dialog
    // whose controls all decline the focus (About has none) focuses this
    // invisible pixel, so Esc and Enter still reach it.
    m_pKeyTarget = new wxWindow();
    m_pKeyTarget->SetBackgroundStyle(wxBG_STYLE_TRANSPARENT);
    m_pKeyTarget->Create(this, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxBORDER_NONE);
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown()) CallAfter([this] {
            const wxWindow* focus = FindFocus();
            if (IsShown() && (!focus || wxGetTopLevelParent(const_cast<wxWindow*>(focus)) != this))
                m_pKeyTarget->SetFocus();
        });
        e.Skip();
    });
}

void CSkinnedDialog::Render(wxDC& dc) {
    const wxSize size = GetClientSize();
    const wxRect content(skin::kFrame, skin::kContentTop, size.x - 2 * skin::kFrame,
                         size.y - skin::kContentTop - skin::kFrame);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(wxRect(size));
    if (const wxBitmap back = art::DialogBitmap(m_skin.backgroundId); back.IsOk()) {
        wxDCClipper clip(dc, content);
        dc.DrawBitmap(back, content.x, content.y, false);
    }
    // The labels are transparent: they lie on whatever the dialog paints,
    // like the total on the Add/Delete Fish page picture.
    PaintContent(dc);
    PaintStatics(dc, m_statics);

    const skin::CaptionLayout layout = skin::LayoutCaption(size.x, size.y);
    m_rcCaptionButtons = layout.buttons;
    skin::DrawSkinCaption(dc, layout, m_skin.title, m_skin.titleX);
}

void CSkinnedDialog::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void CSkinnedDialog::OnLeftDown(wxMouseEvent& e) {
    const wxPoint p = e.GetPosition();
    const wxSize size = GetClientSize();
    const skin::CaptionLayout layout = skin::LayoutCaption(size.x, size.y);
    if (layout.closeBox.Contains(p.x, p.y)) {
        m_bClosePressed = true;
        CaptureMouse();
    } else if (p.y < skin::kContentTop) {
        m_bDragging = true;
        m_dragOffset = p;
        CaptureMouse();
    } else {
        e.Skip();
    }
}

void CSkinnedDialog::OnLeftUp(wxMouseEvent& e) {
    if (HasCapture()) ReleaseMouse();
    m_bDragging = false;
    if (!m_bClosePressed) {
        e.Skip();
        return;
    }
    m_bClosePressed = false;
    // Like a button: the release must still be on the cross.
    const wxSize size = GetClientSize();
    const wxPoint p = e.GetPosition();
    if (skin::LayoutCaption(size.x, size.y).closeBox.Contains(p.x, p.y)) OnCloseBox();
}

void CSkinnedDialog::OnMotion(wxMouseEvent& e) {
    if (!m_bDragging) {
        e.Skip();
        return;
    }
    // The pointer as the server sees it: the window's own idea of where it
    // is may lag behind the moves just made.
    Move(wxGetMousePosition() - m_dragOffset);
}

void CSkinnedDialog::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_bDragging = false;
    m_bClosePressed = false;
}

void CSkinnedDialog::OnCharHook(wxKeyEvent& e) {
    switch (e.GetKeyCode()) {
        case WXK_ESCAPE: OnEscapeKey(); return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: OnEnterKey(); return;
        default: e.Skip();
    }
}
