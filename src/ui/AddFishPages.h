#pragma once

#include <cstdint>
#include <wx/image.h>

#include "ui/AddFishLayout.h"

// The Add/Delete Fish dialog's page pictures, rendered from the species'
// own models and skins when the program is built and linked into it.

// Page k's pixels: kFishPageWidth x kFishPageHeight, red-green-blue, rows
// from the top. Null for a page out of range.
const std::uint8_t* AddFishPageRgb(int page);

// A copy of page k, for the dialog to print the counts on and invert the
// selected cell in. An empty image for a page out of range.
wxImage AddFishPageImage(int page);

// Marks the selected cell as the dialog shows it: every pixel inside the
// ellipse inscribed in `cell` inverted, so a second call restores it. Pixels
// outside the image are skipped.
void InvertCellEllipse(wxImage& image, const CellRect& cell);
