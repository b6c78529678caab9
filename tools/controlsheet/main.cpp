// The control sheet: every owner-drawn control of the dialogs in each of its
// states, laid out on the dialogs' metal in one window titled "Vantrel
// control sheet", for `make gallery` to photograph. The window stays until
// the program is ended.
#include <string>
#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "ui/ColorButton.h"
#include "ui/DialogArt.h"
#include "ui/DialogIds.h"
#include "ui/HoverButton.h"
#include "ui/HyperLink.h"
#include "ui/LedButton.h"
#include "ui/OwnerDrawMenu.h"
#include "ui/SkinListCtrl.h"
#include "ui/SkinSlider.h"
#include "ui/StaticTable.h"

namespace {

// Each sample takes at least this width: Place advances by the larger of it and w + 30, so a
// 150-wide LED takes 190 and the 360-wide list takes 390.
constexpr int kColumn = 190;  // width of one sample with its label
constexpr int kRowHeight = 70;

// The sheet's window: the metal background and each sample's label above it.
class Sheet : public wxFrame {
public:
    // The frame is fixed at 1150 by 512 at the screen's corner with no border, and Place wraps
    // rows at the same 1150, so the two widths must change together.
    Sheet() : wxFrame(nullptr, wxID_ANY, "Vantrel control sheet", wxPoint(0, 0), wxSize(1150, 512), wxBORDER_NONE) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetBackgroundColour(wxColour(200, 204, 214));
        // Each paint draws the dialog bitmap at the origin and then every label gathered so far;
        // with the paint background style and a buffered DC, nothing is erased first, so the
        // bitmap has to cover the window.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            dc.DrawBitmap(art::DialogBitmap(272), 0, 0, false);
            PaintStatics(dc, m_labels);
        });
        // The empty handler takes the size event without skipping it, so the frame's default
        // sizing, which stretches a lone child over the client area, never runs and every control
        // keeps the rect Place gave it.
        Bind(wxEVT_SIZE, [](wxSizeEvent&) {});
    }

    // The next sample's place, under its label, row by row.
    wxRect Place(const std::string& label, int w, int h) {
        // The check uses kColumn, not the sample's width: from 0, cells start at 0, 190 and so on
        // up to 950, and the seventh, at 1140, wraps, so six 190-wide samples fit in a row.
        if (m_x + kColumn > 1150) NewRow();
        // The sample sits 10 pixels in and 20 down from its cell, leaving the strip above it for
        // its label.
        const wxRect r(m_x + 10, m_y + 20, w, h);
        // Labels are placed in dialog units (2 pixels), from the content's corner (4, 26).
        m_labels.push_back({StaticItem::Label, label, (m_x + 10 - 4) / 2, (m_y + 2 - 26) / 2, 90, 8});
        // Advance past this cell, widening it for a sample wider than kColumn less 30.
        m_x += std::max(kColumn, w + 30);
        return r;
    }
    // Moves down by the height of the row just finished, then resets it, so a raise from TallRow
    // counts only for the row it was made in.
    void NewRow() {
        m_x = 0;
        m_y += m_rowHeight;
        m_rowHeight = kRowHeight;
    }
    // Only raises the height; the 30 covers the 20-pixel label strip and a 10-pixel gap, so
    // TallRow(80) gives 110.
    void TallRow(int h) { m_rowHeight = std::max(m_rowHeight, h + 30); }

private:
    // The labels in dialog units, kept for every repaint; they are not child windows.
    std::vector<StaticItem> m_labels;
    int m_x = 0, m_y = 0, m_rowHeight = kRowHeight;
};

// One menu entry drawn alone.
class MenuEntry : public wxWindow {
public:
    // Draws one popup entry through COwnerDrawMenu::DrawItem into its own window, so the entry
    // shows without a menu being opened; selected is captured by value for the paint handler.
    MenuEntry(wxWindow* parent, const wxRect& r, bool selected) : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize()) {
        m_item.nIconId = m_item.nSelectedIconId = 133;
        m_item.strText = "  Feed Fish";
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this, selected](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            wxFont font = GetFont();
            // A copy of the window's font is set to 12 pixels high on every paint, leaving the
            // window's own font unchanged.
            font.SetPixelSize(wxSize(0, 12));
            dc.SetFont(font);
            COwnerDrawMenu::DrawItem(dc, wxRect(GetClientSize()), &m_item, selected);
        });
    }

private:
    PopupMenuItem m_item;
};

// One LED button per table entry, each placed in turn; SetStateForPicture fixes the hover, pressed
// and focus looks so they show without a mouse.
void AddLeds(Sheet* s) {
    struct Led {
        const char* label;
        const char* caption;
        long style;
        int check;
        bool hover, pressed, focused, enabled, icons;
    };
    const Led leds[] = {
        {"LED off", "Repeat One", 0, 0, false, false, false, true, false},
        {"LED on", "Repeat All", 0, 1, false, false, false, true, false},
        {"LED hover", "Random ", 0, 1, true, false, false, true, false},
        {"LED pressed", "Random ", 0, 1, true, true, false, true, false},
        {"LED focused", "Rainbow ", 0, 0, false, false, true, true, false},
        {"LED disabled", "Pulse ", 0, 1, false, false, false, false, false},
        {"LED text left", "White Noise", kLedLeftText, 1, false, false, false, true, false},
        {"LED icon on", "Use your own image", 0, 1, false, false, false, true, true},
        {"LED icon off", "Use your own image", 0, 0, false, false, false, true, true},
        {"LED no caption", "", 0, 1, false, false, false, true, false},
    };
    for (const Led& l : leds) {
        auto* b = new CLedButton(s, wxID_ANY, l.caption, s->Place(l.label, 150, 20), l.style);
        // Every LED gets the same green for on and black for off.
        b->SetLedColors(wxColour(0, 255, 0), wxColour(0, 0, 0));
        b->SetCheck(l.check);
        b->SetStateForPicture(l.hover, l.pressed, l.focused);
        b->Enable(l.enabled);
        if (l.icons) b->SetIcons(184, 183);
    }
}

void AddSwatchesAndSliders(Sheet* s) {
    // A fresh row, so the swatches do not continue the LED rows.
    s->NewRow();
    new CColorButton(s, wxID_ANY, s->Place("swatch, no colour", 88, 22));
    (new CColorButton(s, wxID_ANY, s->Place("swatch, white", 88, 22)))->SetColor(*wxWHITE);
    struct Slider {
        const char* label;
        long style;
        int w, h, pos;
        bool dragged;
        wxColour back;
    };
    const Slider sliders[] = {
        {"slider idle", 0, 222, 26, 30, false, {172, 176, 187}},
        {"slider dragged", 0, 222, 26, 70, true, {152, 157, 171}},
        {"slider, ticks above", kSliderTop, 172, 22, 10, false, {161, 164, 178}},
    };
    for (const Slider& d : sliders) {
        auto* slider = new CSkinSlider(s, wxID_ANY, s->Place(d.label, d.w, d.h), d.style);
        slider->SetBackgroundColour(d.back);
        slider->SetRange(0, 100);
        slider->SetPos(d.pos);
        slider->SetDraggingForPicture(d.dragged);
    }
    s->NewRow();
    s->TallRow(80);
    // Both vertical sliders are 60 high, which is why the row was raised with TallRow just above.
    for (long style : {kSliderVert, kSliderVert | kSliderLeft}) {
        auto* slider = new CSkinSlider(s, wxID_ANY, s->Place(style & kSliderLeft ? "vertical, ticks left" : "vertical", 24, 60), style);
        slider->SetBackgroundColour(wxColour(186, 187, 199));
        slider->SetRange(1, 100);
        slider->SetPos(49);
    }
    new MenuEntry(s, s->Place("menu entry", 135, 40), false);
    new MenuEntry(s, s->Place("menu entry, selected", 135, 40), true);
    auto* list = new CSkinListCtrl(s, IDC_IMAGE_LIST, s->Place("list, current row 2", 360, 84));
    list->SetFont(StaticFont());
    list->SetBackgroundColour(wxColour(207, 184, 130));
    list->SetTextColour(wxColour(0, 0, 255));
    list->InsertColumn(0, "Backgrounds Directory", wxLIST_FORMAT_CENTRE, 250);
    list->InsertColumn(1, "State", wxLIST_FORMAT_CENTRE, 80);
    const char* rows[] = {"/home/me/Pictures/reef.jpg", "/home/me/Pictures/kelp.png", "/home/me/Pictures/wreck.bmp"};
    for (long i = 0; i < 3; ++i) {
        list->InsertItem(i, rows[i]);
        list->SetItem(i, 1, i == 1 ? "ON" : "OFF");
    }
    // Index 1 is the second row, the one set to ON, matching the "current row 2" label; it is set
    // before ApplyRowColours is called.
    g_nCurImageRow = 1;
    list->ApplyRowColours();
    // The list holds the focus, so no button shows a focus it was not given.
    list->SetFocus();
}

void AddButtonsAndLinks(Sheet* s) {
    s->NewRow();
    struct Hover {
        const char* label;
        const char* caption;
        bool hover, pressed, focused, enabled;
        int icon;
    };
    const Hover buttons[] = {
        {"button idle", "Add(&A)", false, false, false, true, 0},
        {"button hover", "Delete(&D)", true, false, false, true, 0},
        {"button focused", "Random(&R)", false, false, true, true, 0},
        {"button pressed", "Clear(&C)", true, true, true, true, 0},
        {"button disabled", "Prev(&P)", false, false, false, false, 0},
        {"button, icon only", "", false, false, false, true, 392},
        {"button, icon and text", "Add Music", true, false, false, true, 389},
    };
    for (const Hover& h : buttons) {
        auto* b = new CHoverButton(s, wxID_ANY, h.caption, s->Place(h.label, 116, 24));
        b->SetStateForPicture(h.hover, h.pressed, h.focused);
        b->Enable(h.enabled);
        // The one icon id is passed for both of its arguments, at 32 by 32.
        if (h.icon) b->SetIcon(h.icon, h.icon, 32, 32);
    }
    s->NewRow();
    const std::string url = "https://example.org/vantrel";
    // A link takes only a position; Place is still given 0 by 0 so each link gets a full cell and
    // its label.
    new CHyperLink(s, IDC_LINK, s->Place("link", 0, 0).GetPosition(), url);
    (new CHyperLink(s, IDC_LINK, s->Place("link, pointer over it", 0, 0).GetPosition(), url))->SetOverControl(true);
    (new CHyperLink(s, IDC_LINK, s->Place("link, visited", 0, 0).GetPosition(), url))->SetVisited(true);
}

class SheetApp : public wxApp {
public:
    // Image handlers are installed before any control is made, then the three groups are added in
    // order, since each starts where the last left the row.
    bool OnInit() override {
        wxInitAllImageHandlers();
        auto* sheet = new Sheet();
        AddLeds(sheet);
        AddSwatchesAndSliders(sheet);
        AddButtonsAndLinks(sheet);
        sheet->Show();
        return true;
    }
};

}  // namespace

// Defines the program's entry point, which creates SheetApp and runs OnInit.
wxIMPLEMENT_APP(SheetApp);
