// Bitmap reading, the fit to power-of-two textures and the user's pictures,
// all without a GL context.
#include <gtest/gtest.h>

#include <fstream>

#include "TempHome.h"
#include "bmp_test_file.h"
#include "pictures/BmpImage.h"
#include "pictures/ImageScale.h"
#include "pictures/UserPicture.h"

namespace {

// A plain bitmap: headers, palette of `entries` grey levels for 8 bits, and
// rows filled with `fill`.
std::vector<std::uint8_t> MakeBmp(int width, int height, int bits, int entries = 0, std::uint8_t fill = 0x40) {
    // Only 8-bit files carry a palette of 4 bytes an entry, and entries == 0 is taken as the full
    // 256. For example, 8 bits with 4 entries gives 16 bytes.
    const std::size_t palette = bits == 8 ? static_cast<std::size_t>(entries == 0 ? 256 : entries) * 4 : 0;
    const std::size_t pixels = static_cast<std::size_t>(BmpRowBytes(bits, width)) * height;
    // The 54 bytes are the 14-byte file header and the 40-byte info header. Every byte starts as
    // fill, so 24- and 32-bit pixels all take that value.
    std::vector<std::uint8_t> file(54 + palette + pixels, fill);
    // For 24 bits the size field is the unpadded width * height * 3, so 4 × 4 gives 48. Other
    // depths use the padded pixel byte count.
    PutBmpHeaders(file, width, height, bits, palette, static_cast<std::uint32_t>(entries),
                  static_cast<std::uint32_t>(bits == 24 ? width * height * 3 : pixels));
    // Entry e is written as e * 0x010101, a grey with equal blue, green and red.
    for (std::size_t e = 0; e < palette / 4; ++e) Put(file, 54 + e * 4, static_cast<std::uint32_t>(e * 0x010101), 4);
    // 8-bit indices are zeroed so that every pixel points inside even a short palette; a fill of
    // 0x40 would fall outside a 4-entry one.
    if (bits == 8)
        for (std::size_t i = 54 + palette; i < file.size(); ++i) file[i] = 0;
    return file;
}

std::string DataFile(const char* name) {
    return std::string(VANTREL_SOURCE_DIR) + "/tests/data/" + name;
}

}  // namespace

TEST(BmpFit, SizesAndFormats) {
    const struct {
        int width, height, bits, maxTexture;
        int fitWidth, fitHeight;
        bool scaled;
        UploadFormat format;
    } rows[] = {
        {300, 200, 24, 4096, 512, 256, true, UploadFormat::Bgr},     // up to the next powers of two
        {2048, 2048, 24, 16384, 512, 512, true, UploadFormat::Bgr},  // never above 512
        {1024, 1024, 24, 256, 256, 256, true, UploadFormat::Bgr},    // nor above the driver's limit
        {1, 1, 24, 4096, 2, 2, true, UploadFormat::Bgr},             // never below 2
        {256, 256, 24, 4096, 256, 256, false, UploadFormat::Bgr},    // uploaded as it is
        {256, 256, 32, 4096, 256, 256, false, UploadFormat::Bgra},
        {100, 60, 32, 4096, 128, 64, true, UploadFormat::Bgra},
        {256, 256, 8, 4096, 256, 256, true, UploadFormat::Bgr},      // always through the palette
        {200, 100, 8, 4096, 256, 128, true, UploadFormat::Bgr},
    };
    for (const auto& row : rows) {
        BmpImage image;
        ASSERT_TRUE(ParseBmp(MakeBmp(row.width, row.height, row.bits), image));
        PreparedImage fit;
        // The result is true when the pixels had to be rebuilt. The table shows sizes rounded up
        // to powers of two, capped at 512 and at maxTexture, never below 2, and 8-bit files always
        // expanded.
        const bool scaled = FitBmpImage(image, row.maxTexture, fit);
        const std::string name = std::to_string(row.width) + "x" + std::to_string(row.height) + "@" +
                                 std::to_string(row.bits);
        EXPECT_EQ(scaled, row.scaled) << name;
        EXPECT_EQ(fit.width, row.fitWidth) << name;
        EXPECT_EQ(fit.height, row.fitHeight) << name;
        EXPECT_EQ(fit.format, row.format) << name;
        EXPECT_EQ(fit.components, row.bits == 32 ? 4 : 3) << name;
        // A rebuilt image holds whole rows as BmpRowBytes counts them at the new width, times the
        // new height.
        if (scaled) {
            EXPECT_EQ(fit.pixels.size(), static_cast<std::size_t>(BmpRowBytes(fit.components * 8, fit.width)) * fit.height)
                << name;
        }
    }
}

TEST(BmpFit, ScalingKeepsTheColours) {
    BmpImage image;
    ASSERT_TRUE(ParseBmp(MakeBmp(300, 200, 24, 0, 0x7b), image));
    PreparedImage fit;
    ASSERT_TRUE(FitBmpImage(image, 4096, fit));
    // Scaling a one-colour 300 × 200 picture up to 512 × 256 must not change any byte.
    for (std::uint8_t v : fit.pixels) ASSERT_EQ(v, 0x7b);
    const std::uint8_t checker[2][8] = {{0, 0, 0, 200, 200, 200, 0, 0}, {200, 200, 200, 0, 0, 0, 0, 0}};
    // The checker rows are 8 bytes apart, six pixel bytes and two unused. Shrunk to 1 × 1, the
    // first channel averages 0, 200, 200 and 0 to 100.
    const std::vector<std::uint8_t> one = ScaleImage(&checker[0][0], 2, 2, 3, 8, 1, 1);
    EXPECT_EQ(one[0], 100);
}

TEST(BmpPalette, EightBitPicturesExpandToBlueGreenRed) {
    std::vector<std::uint8_t> file = MakeBmp(3, 2, 8, 3);
    // The 32-bit value is stored little-endian, so the bytes read 1, 2, 3, 0 as blue, green, red
    // and reserved.
    Put(file, 54, 0x00030201, 4);   // entry 0: blue 1, green 2, red 3
    Put(file, 58, 0x00302010, 4);   // entry 1
    Put(file, 62, 0x00ffeedd, 4);   // entry 2
    // Pixel rows begin after the headers and three 4-byte entries. Each row is 4 bytes: three
    // indices and one fill byte.
    const std::size_t rows = 54 + 12;
    file[rows + 0] = 2, file[rows + 1] = 0, file[rows + 2] = 1;  // bottom row
    file[rows + 4] = 1, file[rows + 5] = 1, file[rows + 6] = 0;  // top row
    BmpImage image;
    ASSERT_TRUE(ParseBmp(file, image));
    const std::vector<std::uint8_t> expanded = ExpandPalette(image);
    // The output keeps the file's row order, bottom row first. Each row is 9 colour bytes and 3
    // zero bytes, 12 in all.
    const std::vector<std::uint8_t> expected = {0xdd, 0xee, 0xff, 1, 2, 3, 0x10, 0x20, 0x30, 0, 0, 0,
                                                0x10, 0x20, 0x30, 0x10, 0x20, 0x30, 1, 2, 3, 0, 0, 0};
    EXPECT_EQ(expanded, expected);
}

TEST(BmpRgba, PureBlackAloneIsTransparent) {
    std::vector<std::uint8_t> file = MakeBmp(4, 1, 24);
    // Pixels are stored blue, green, red: black, blue 1, red 1, and blue 9, green 8, red 7.
    const std::uint8_t bgr[12] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 9, 8, 7};  // black, blue 1, red 1, (7,8,9)
    std::copy(bgr, bgr + 12, file.begin() + 54);
    TempHome home;
    const std::string path = home.root() + "/pixels.bmp";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    BmpInfo info;
    const std::vector<std::uint8_t> rgba = LoadBmpRgba(path, info);
    // Output is red, green, blue, alpha. Only all-zero black gets alpha 0, and a single channel of
    // 1 is enough to be opaque.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 1, 255, 1, 0, 0, 255, 7, 8, 9, 255};
    EXPECT_EQ(rgba, expected);
    EXPECT_EQ(info.width, 4);
    // A missing file gives an empty result.
    EXPECT_TRUE(LoadBmpRgba(home.root() + "/missing.bmp", info).empty());
}

// Every header field is held against the file's real size: a bad file is
// refused, never read past.
TEST(BmpHeaders, DamagedFilesAreRefused) {
    // Each row overwrites `bytes` bytes at offset `at` with `value`. At 22, 0xFFFFFFFF is a height
    // of -1.
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int bytes;
    } rows[] = {
        {"signature", 0, 'X', 1},          {"larger header", 14, 124, 4},
        {"zero width", 18, 0, 4},          {"negative height", 22, 0xFFFFFFFF, 4},
        {"huge width", 18, 0x7FFFFFFF, 4}, {"16 bits", 28, 16, 2},
        {"compressed", 30, 1, 4},          {"palette above 256", 46, 257, 4},
    };
    for (const auto& row : rows) {
        // The base file is a valid 8 × 4 8-bit picture with 4 entries, so each patch is its only
        // fault.
        std::vector<std::uint8_t> file = MakeBmp(8, 4, 8, 4);
        Put(file, row.at, row.value, row.bytes);
        BmpImage image;
        EXPECT_FALSE(ParseBmp(file, image)) << row.what;
    }
    BmpImage image;
    std::vector<std::uint8_t> truncated = MakeBmp(8, 4, 24);
    // One byte short of the last row is enough to refuse the file.
    truncated.pop_back();
    EXPECT_FALSE(ParseBmp(truncated, image)) << "rows past the end";
    std::vector<std::uint8_t> shortPalette = MakeBmp(8, 4, 8, 0);
    // A 256-entry palette needs 1024 bytes, but the file ends 100 bytes after the headers.
    shortPalette.resize(54 + 100);
    EXPECT_FALSE(ParseBmp(shortPalette, image)) << "palette past the end";
    std::vector<std::uint8_t> badIndex = MakeBmp(8, 4, 8, 2);
    // With 2 entries the pixels start at 54 + 8. Index 2 in the first row lies outside entries 0
    // and 1.
    badIndex[54 + 8 + 5] = 2;
    EXPECT_FALSE(ParseBmp(badIndex, image)) << "index outside the palette";
    // 14 bytes hold only the file header, with no info header after it.
    EXPECT_FALSE(ParseBmp(std::vector<std::uint8_t>(14, 'B'), image)) << "headers only in part";
}

TEST(BmpHeaders, MipmapReaderTakesOnlyItsOwnForm) {
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int bytes;
    } rows[] = {
        {"size image too large", 34, 4 * 4 * 3 + 3, 4},
        {"size image zero", 34, 0, 4},
        {"offset past the end", 10, 1000, 4},
        {"offset inside the headers", 10, 20, 4},
        {"8 bits", 28, 8, 2},
    };
    BmpInfo info;
    // A valid 4 × 4 24-bit file yields 4 * 4 * 3 = 48 bytes.
    EXPECT_EQ(ParseBmpRgb(MakeBmp(4, 4, 24).data(), MakeBmp(4, 4, 24).size(), info).size(), 48u);
    for (const auto& row : rows) {
        std::vector<std::uint8_t> file = MakeBmp(4, 4, 24);
        Put(file, row.at, row.value, row.bytes);
        // Each patch must make the reader return nothing: a wrong size field, an offset outside
        // the pixel area, or 8 bits.
        EXPECT_TRUE(ParseBmpRgb(file.data(), file.size(), info).empty()) << row.what;
    }
    // Width 3 gives 9-byte rows that would need fill to 12, and this reader refuses them.
    const std::vector<std::uint8_t> padded = MakeBmp(3, 2, 24);  // rows would need fill bytes
    EXPECT_TRUE(ParseBmpRgb(padded.data(), padded.size(), info).empty());
}

TEST(UserPictures, FirstDecodedRowBecomesTheLastTextureRow) {
    RgbaPicture picture;
    ASSERT_TRUE(DecodePictureFile(DataFile("rows3.png"), picture));
    ASSERT_EQ(picture.height, 3);
    // rows3.png is red on top, green in the middle and blue at the bottom. Reversing the rows puts
    // the blue row first and the red row at offset 2 * rowBytes.
    const std::vector<std::uint8_t> rows = RowsBottomUp(picture);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    EXPECT_EQ(picture.pixels[0], 255);            // decoded top row: red
    EXPECT_EQ(rows[2 * rowBytes], 255);           // ...is the texture's last row
    EXPECT_EQ(rows[2 * rowBytes + 1], 0);
    EXPECT_EQ(rows[2], 255);                      // the blue bottom row comes first
    EXPECT_EQ(rows[rowBytes + 1], 255);           // green stays in the middle
}

TEST(UserPictures, CurrentFormsDecode) {
    const struct {
        const char* file;
        int width, height;
        // A tolerance of 12 allows for lossy JPEG colours; the interlaced PNG must match exactly.
        std::uint8_t r, g, b;  // top-left pixel
        int tolerance;
    } rows[] = {
        {"progressive.jpg", 48, 32, 255, 0, 0, 12},
        {"interlaced.png", 16, 8, 32, 160, 64, 0},
        {"deep16.png", 8, 8, 0x33, 0x66, 0x99, 1},
    };
    for (const auto& row : rows) {
        RgbaPicture picture;
        ASSERT_TRUE(DecodePictureFile(DataFile(row.file), picture)) << row.file << ": " << LastPictureError();
        EXPECT_EQ(picture.width, row.width) << row.file;
        EXPECT_EQ(picture.height, row.height) << row.file;
        EXPECT_NEAR(picture.pixels[0], row.r, row.tolerance) << row.file;
        EXPECT_NEAR(picture.pixels[1], row.g, row.tolerance) << row.file;
        EXPECT_NEAR(picture.pixels[2], row.b, row.tolerance) << row.file;
        // Every decoded form must come out opaque.
        EXPECT_EQ(picture.pixels[3], 255) << row.file;
    }
    RgbaPicture none;
    EXPECT_FALSE(DecodePictureFile(DataFile("missing.png"), none));
    // Huffman code counts past 256 would overrun the decoder's tables; a
    // scan using a table never defined would decode from unwritten memory.
    EXPECT_FALSE(DecodePictureFile(DataFile("dht_overflow.jpg"), none));
    EXPECT_FALSE(DecodePictureFile(DataFile("huffman_negative_index.jpg"), none));
    // Sixteen bytes that start like a PNG signature but hold nothing else must be refused.
    const std::uint8_t junk[16] = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(DecodePicture(junk, sizeof junk, none));
}
