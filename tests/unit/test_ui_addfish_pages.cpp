// The Add/Delete Fish dialog's page pictures as the build rendered them:
// each cell holds a fish of its own on the dialog's stripes, below the rows
// where the dialog prints the count.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <vector>

#include "ui/AddFishPages.h"

namespace {

using Rgb = std::array<int, 3>;

// Reads pixel (x, y) from a page stored row by row, three bytes per pixel. y is widened to size_t
// before the multiply, so the byte offset is not computed in int. For x 2, y 1 the offset is
// (kFishPageWidth + 2) * 3.
Rgb PixelAt(const std::uint8_t* page, int x, int y) {
    const std::uint8_t* p = page + (static_cast<std::size_t>(y) * kFishPageWidth + x) * 3;
    return {p[0], p[1], p[2]};
}

Rgb StripeAt(int x) {
    // Stripes run down the page, kStripeWidth columns each. The index is clamped to the last
    // stripe, so columns past the final full stripe take its colour. The 0xRRGGBB word is then
    // split into its three bytes.
    const std::uint32_t c = kStripeColours[std::min(x / kStripeWidth, kStripeCount - 1)];
    return {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
}

// A pixel counts as drawn when its channels differ from the stripe under it by more than 24 in
// total, so faint shading still passes as stripe. Differences of 10, 10 and 5 sum to 25 and count
// as fish; 8, 8 and 8 sum to 24 and do not.
bool OffStripe(const std::uint8_t* page, int x, int y) {
    const Rgb p = PixelAt(page, x, y), s = StripeAt(x);
    return std::abs(p[0] - s[0]) + std::abs(p[1] - s[1]) + std::abs(p[2] - s[2]) > 24;
}

}  // namespace

TEST(AddFishPages, EveryCellHoldsItsOwnFishOnTheStripes) {
    EXPECT_EQ(AddFishPageRgb(-1), nullptr);
    EXPECT_EQ(AddFishPageRgb(kFishPageCount), nullptr);
    // Declared outside the page loop, so each species is compared with every earlier species, not
    // only with those on its own page.
    std::set<std::vector<std::uint8_t>> fish;
    for (int page = 0; page < kFishPageCount; ++page) {
        const std::uint8_t* rgb = AddFishPageRgb(page);
        ASSERT_NE(rgb, nullptr) << "page " << page;
        // Above and below the cells lie the bare stripes.
        for (int x = 0; x < kFishPageWidth; x += 7) {
            // Rows 10 and 520 must equal the stripes exactly, sampled every seventh column.
            EXPECT_EQ(PixelAt(rgb, x, 10), StripeAt(x)) << "page " << page << " x " << x;
            EXPECT_EQ(PixelAt(rgb, x, 520), StripeAt(x)) << "page " << page << " x " << x;
        }
        // Page p holds species p * kCellsPerPage up to, but not including, the first species of
        // page p + 1.
        for (int s = page * kCellsPerPage; s < (page + 1) * kCellsPerPage; ++s) {
            const CellRect cell = FishCellRect(s);
            int drawn = 0, inCountRows = 0;
            std::vector<std::uint8_t> picture;  // the fish's pixels, the stripes left out
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    const bool off = OffStripe(rgb, x, y);
                    drawn += off;
                    // The top 14 rows of each cell are kept for the count, so any fish pixel there
                    // is tallied as a failure.
                    inCountRows += off && y < cell.top + 14;
                    // Stripe pixels go in as three bytes of 255 (−1 converted), so the key records
                    // where the fish sits as well as its colours.
                    for (int c : off ? PixelAt(rgb, x, y) : Rgb{-1, -1, -1}) picture.push_back(static_cast<std::uint8_t>(c));
                }
            // A cell with one fortieth of its area or less drawn counts as having no picture.
            EXPECT_GT(drawn, kCellWidth * kCellHeight / 40) << "species " << s << " has no picture";
            EXPECT_EQ(inCountRows, 0) << "species " << s << " reaches the rows of the count";
            // insert reports false in .second when an equal picture is already in the set.
            EXPECT_TRUE(fish.insert(picture).second) << "species " << s << " looks like another";
        }
    }
}

TEST(AddFishPages, ImageIsACopyOfThePage) {
    const wxImage image = AddFishPageImage(2);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), kFishPageWidth);
    EXPECT_EQ(image.GetHeight(), kFishPageHeight);
    EXPECT_FALSE(image.HasAlpha());
    const std::uint8_t* rgb = AddFishPageRgb(2);
    // The image must hold the raw page's bytes one for one: width × height × 3, with no alpha
    // plane.
    EXPECT_TRUE(std::equal(rgb, rgb + kFishPageWidth * kFishPageHeight * 3, image.GetData()));
    // Index 6 gives an image that is not IsOk instead of a page.
    EXPECT_FALSE(AddFishPageImage(6).IsOk());
}

// The selected cell: the pixels inside its inscribed ellipse inverted, none
// outside it; a second inversion restores the page.
TEST(AddFishPages, SelectionInvertsTheCellsEllipse) {
    // Each row pairs a rectangle with the count it must flip. Whole cells expect π × 50 × 45 ≈
    // 7068.6, rounded to 7069. The rectangle lying partly off the page keeps about a quarter, 7069
    // / 4 ≈ 1767, and the rectangle with no area flips nothing.
    struct Row {
        const char* name;
        CellRect cell;
        int inverted;  // pixels flipped; about pi x 50 x 45 for a whole cell
    } rows[] = {
        {"species 0", FishCellRect(0), 7069},
        {"species 24", FishCellRect(24), 7069},
        {"a quarter inside the image", {460, 505, 560, 595}, 1767},
        {"empty", {10, 10, 10, 50}, 0},
    };
    for (const Row& r : rows) {
        const wxImage page = AddFishPageImage(0);
        // Copy gives the image its own pixel buffer, since wxImage copies otherwise share data.
        // That keeps page untouched as the reference for both checks.
        wxImage image = page.Copy();
        InvertCellEllipse(image, r.cell);
        int inverted = 0;
        for (int y = 0; y < kFishPageHeight; ++y)
            for (int x = 0; x < kFishPageWidth; ++x) {
                // Every pixel must be either exactly inverted in all three channels or unchanged.
                // An integer channel never equals 255 minus itself, so the two cases cannot
                // overlap.
                const bool flipped = image.GetRed(x, y) == 255 - page.GetRed(x, y) &&
                                     image.GetGreen(x, y) == 255 - page.GetGreen(x, y) &&
                                     image.GetBlue(x, y) == 255 - page.GetBlue(x, y);
                const bool same = image.GetRed(x, y) == page.GetRed(x, y) &&
                                  image.GetGreen(x, y) == page.GetGreen(x, y) &&
                                  image.GetBlue(x, y) == page.GetBlue(x, y);
                ASSERT_TRUE(flipped || same) << r.name << " at " << x << ", " << y;
                if (!same) {
                    ++inverted;
                    // A single flipped pixel outside the rectangle stops the row at once.
                    ASSERT_TRUE(r.cell.Contains(x, y)) << r.name << " flipped " << x << ", " << y;
                }
            }
        // The tolerance is one fiftieth of the expected count: 141 pixels for 7069, 35 for 1767,
        // and 0 for the empty rectangle, which must match exactly.
        EXPECT_NEAR(inverted, r.inverted, r.inverted / 50) << r.name;
        // Inverting the same ellipse again must give the page back byte for byte, because 255 −
        // (255 − v) = v.
        InvertCellEllipse(image, r.cell);
        EXPECT_TRUE(std::equal(page.GetData(), page.GetData() + kFishPageWidth * kFishPageHeight * 3, image.GetData()))
            << r.name;
    }
}
