#pragma once

#include <string>
#include <vector>
#include <wx/dc.h>

// The dialogs' static labels and group boxes, painted by the dialog over
// its background picture (they are transparent), from a table in dialog
// units.
struct StaticItem {
    enum Kind { Label, Centred, GroupBox, CentredGroupBox };
    Kind kind;
    std::string text;  // a group box's title, empty for an untitled box
    int x, y, w, h;    // dialog units
    bool shown = true;
};

// The one font of the labels: it fits their 16-pixel boxes.
wxFont StaticFont();

void PaintStatics(wxDC& dc, const std::vector<StaticItem>& items);

// The area a group box's frame encloses, below its top line, in the
// dialog's pixels.
wxRect GroupBoxInside(wxDC& dc, const StaticItem& box);
