#pragma once

#include <cstdint>

// Where the Add/Delete Fish dialog puts things, shared by the dialog and by
// the tool that renders its page pictures at build time.

constexpr int kFishPageCount = 6;
constexpr int kCellsPerPage = 25;
constexpr int kCellColumns = 5;
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 90;

// A rectangle in the dialog's client pixels; right and bottom lie outside.
struct CellRect {
    int left, top, right, bottom;
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The cell of a species on its page: species i on page i / 25, at column
// (i mod 25) mod 5 and row (i mod 25) / 5 of a grid of 100 x 90 cells whose
// first lies at (2, 32). Every page uses the same cells.
constexpr CellRect FishCellRect(int species) {
    const int p = species % kCellsPerPage;
    const int left = kCellWidth * (p % kCellColumns) + 2;
    const int top = kCellHeight * (p / kCellColumns) + 32;
    return {left, top, left + kCellWidth, top + kCellHeight};
}

constexpr int FishPageOf(int species) { return species / kCellsPerPage; }

// A species' count is printed at (cell left + 2, cell top + 2); a change
// repaints the 20 x 20 square in the cell's corner.
constexpr int kCountOffset = 2;
constexpr CellRect FishCountRect(int species) {
    const CellRect cell = FishCellRect(species);
    return {cell.left, cell.top, cell.left + 20, cell.top + 20};
}

// The dialog's background: five upright stripes 100 px wide from x = 0, as
// 0xRRGGBB.
constexpr int kStripeCount = 5;
constexpr int kStripeWidth = 100;
constexpr std::uint32_t kStripeColours[kStripeCount] = {0xA0A3B1, 0xBDC0C9, 0xF9F6F7, 0xECEDEC, 0xB4B6BE};

// The page pictures: one per page, drawn at (0, 0) over the stripes, each
// holding the pictures of its 25 species in their cells on the stripes.
constexpr int kFishPageWidth = 510;
constexpr int kFishPageHeight = 550;
constexpr int kFishPageIds[kFishPageCount] = {129, 386, 387, 388, 394, 395};
