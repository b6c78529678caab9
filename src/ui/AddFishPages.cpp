/*
 * Hands out the dialog's page pictures from one linked-in block of raw RGB pages. It marks the
 * selected cell by inverting the pixels inside the cell's ellipse.
 */
#include "ui/AddFishPages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Both ends of the pictures, from AddFishPagesBlob.S.
extern "C" const std::uint8_t vantrel_addfish_pages[];
extern "C" const std::uint8_t vantrel_addfish_pages_end[];

namespace {

// Each page is 510 x 550 pixels of 3 bytes, 841,500 bytes, and the pages lie end to end.
constexpr std::size_t kPageBytes = static_cast<std::size_t>(kFishPageWidth) * kFishPageHeight * 3;

}  // namespace

const std::uint8_t* AddFishPageRgb(int page) {
    const std::size_t size = static_cast<std::size_t>(vantrel_addfish_pages_end - vantrel_addfish_pages);
    // The whole block must hold exactly six pages. If its size differs, every page gives null.
    if (page < 0 || page >= kFishPageCount || size != kFishPageCount * kPageBytes) return nullptr;
    return vantrel_addfish_pages + page * kPageBytes;
}

wxImage AddFishPageImage(int page) {
    const std::uint8_t* rgb = AddFishPageRgb(page);
    if (!rgb) return wxImage();
    // The image is not cleared, since the copy overwrites every byte.
    wxImage image(kFishPageWidth, kFishPageHeight, false);
    std::memcpy(image.GetData(), rgb, kPageBytes);
    return image;
}

// A pixel belongs to the ellipse when its centre does; drawing programs
// cannot be trusted to invert what they draw, so the pixels are flipped here.
void InvertCellEllipse(wxImage& image, const CellRect& cell) {
    // Example: a cell from x 2 to 102 gives centre 52 and radius 50. A pixel is flipped when its
    // centre's normalised distance from the cell's centre is at most 1.
    const double cx = 0.5 * (cell.left + cell.right), cy = 0.5 * (cell.top + cell.bottom);
    const double rx = 0.5 * (cell.right - cell.left), ry = 0.5 * (cell.bottom - cell.top);
    if (!image.IsOk() || rx <= 0 || ry <= 0) return;
    unsigned char* data = image.GetData();
    const int width = image.GetWidth();
    // Rows and columns are clamped, so a cell reaching past the image's edge touches only pixels
    // inside it.
    for (int y = std::max(cell.top, 0); y < std::min(cell.bottom, image.GetHeight()); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        for (int x = std::max(cell.left, 0); x < std::min(cell.right, width); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            if (dx * dx + dy * dy > 1.0) continue;
            unsigned char* p = data + (static_cast<std::size_t>(y) * width + x) * 3;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(255 - p[c]);
        }
    }
}
