#pragma once

#include <vector>
#include <wx/window.h>

// One control of a dialog's layout table: what it is, its id, its text (or
// picture id), its rectangle in dialog units, and whether it shows.
struct ControlSpec {
    enum Kind { Led, ColorSwatch, Slider, List, HoverButton, Link, Picture, Edit };
    Kind kind;
    int id;
    const char* text;  // caption, address or edit text; unused for the others
    int x, y, w, h;    // dialog units
    bool shown = true;
    long style = 0;    // the LED's or the slider's style bits
    int pictureId = 0; // a Picture's bitmap
};

// Builds the controls of a table in `parent`, in table order (which is the
// keyboard order), each at its place and hidden when the table says so.
// Returns them in the same order.
std::vector<wxWindow*> BuildControls(wxWindow* parent, const std::vector<ControlSpec>& table);
