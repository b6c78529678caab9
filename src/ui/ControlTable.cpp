/*
 * Turns each row of a layout table into its control: the rectangle is converted from dialog units,
 * a null text becomes empty, and the kind picks the constructor. Rows marked not shown are hidden
 * after they are built, and the result keeps table order, so callers index it by row.
 */
#include "ui/ControlTable.h"

#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "ui/BitmapStatic.h"
#include "ui/ColorButton.h"
#include "ui/DialogArt.h"
#include "ui/DialogUnits.h"
#include "ui/HoverButton.h"
#include "ui/HyperLink.h"
#include "ui/LedButton.h"
#include "ui/SkinListCtrl.h"
#include "ui/SkinSlider.h"
#include "ui/StaticTable.h"

namespace {

// Returns null for a kind the switch does not cover; BuildControls still keeps that slot, so later
// indices stay aligned with the table.
wxWindow* Build(wxWindow* parent, const ControlSpec& c) {
    const wxRect r = DluRect(c.x, c.y, c.w, c.h);
    const wxString text = wxString::FromUTF8(c.text ? c.text : "");
    switch (c.kind) {
        case ControlSpec::Led: return new CLedButton(parent, c.id, text, r, c.style);
        case ControlSpec::ColorSwatch: return new CColorButton(parent, c.id, r);
        case ControlSpec::Slider: return new CSkinSlider(parent, c.id, r, c.style);
        case ControlSpec::List: return new CSkinListCtrl(parent, c.id, r);
        case ControlSpec::HoverButton: return new CHoverButton(parent, c.id, text, r);
        case ControlSpec::Link: return new CHyperLink(parent, c.id, r.GetPosition(), c.text ? c.text : "");
        case ControlSpec::Picture:
            // For a picture, the shown flag is also passed as seeThrough, so a hidden picture is
            // built opaque.
            return new CBitmapStatic(parent, c.id, r, art::DialogBitmap(c.pictureId), c.shown);
        case ControlSpec::Edit: {
            // The dialogs' edit fields take digits only.
            auto* edit = new wxTextCtrl(parent, c.id, text, r.GetPosition(), r.GetSize(), wxBORDER_SIMPLE,
                                        wxTextValidator(wxFILTER_DIGITS));
            edit->SetFont(StaticFont());
            return edit;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<wxWindow*> BuildControls(wxWindow* parent, const std::vector<ControlSpec>& table) {
    std::vector<wxWindow*> built;
    for (const ControlSpec& c : table) {
        wxWindow* w = Build(parent, c);
        if (w && !c.shown) w->Hide();
        built.push_back(w);
    }
    return built;
}
