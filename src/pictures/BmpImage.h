#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Windows bitmaps as the program reads them, without any GL: the 14-byte
// file header, the plain 40-byte information header, uncompressed rows
// bottom-up. Every field is checked against the real size of the file, so a
// damaged or hostile file gives no image instead of a read past the buffer.

// The information-header fields the readers use.
struct BmpInfo {
    std::int32_t width = 0, height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t sizeImage = 0, clrUsed = 0;
};

// A bitmap as ReadBmpFile leaves it: the file after its file header, with
// the palette (8-bit pictures) and the rows located inside it. Pixels follow
// the information header or the palette directly; bfOffBits is not used.
struct BmpImage {
    std::vector<std::uint8_t> data;
    BmpInfo info;
    int paletteEntries = 0;        // 4 bytes each: blue, green, red, unused
    std::size_t paletteOffset = 0;
    std::size_t pixelOffset = 0;   // rows of BmpRowBytes(bitCount, width)

    const std::uint8_t* Palette() const { return data.data() + paletteOffset; }
    const std::uint8_t* Pixels() const { return data.data() + pixelOffset; }
};

// Rows are padded to whole 4-byte words.
int BmpRowBytes(int bits, int width);

// Parses a whole bitmap file held in memory.
bool ParseBmp(std::vector<std::uint8_t> file, BmpImage& out);
bool ReadBmpFile(const std::string& path, BmpImage& out);

// The 24-bit form of the mipmapped backgrounds: width × 3 a multiple of 4,
// biSizeImage = width × height × 3, pixels at bfOffBits. Returns the pixels
// as red-green-blue, or nothing.
std::vector<std::uint8_t> ParseBmpRgb(const std::uint8_t* file, std::size_t size, BmpInfo& info);
std::vector<std::uint8_t> LoadBmpRgb(const std::string& path, BmpInfo& info);
// Red-green-blue-alpha, where pure black becomes transparent.
std::vector<std::uint8_t> RgbToRgba(const std::vector<std::uint8_t>& rgb);
std::vector<std::uint8_t> LoadBmpRgba(const std::string& path, BmpInfo& info);

// The picture as it goes to the texture: channel order and bytes per pixel.
enum class UploadFormat { Bgr, Bgra };

struct PreparedImage {
    std::vector<std::uint8_t> pixels;  // rows padded to 4 bytes
    int width = 0, height = 0;
    int components = 3;
    UploadFormat format = UploadFormat::Bgr;
};

// The smallest power of two not below min(size, cap); never below 2.
int FitPowerOfTwo(int size, int cap);

// Fits the bitmap to power-of-two sides of at most min(maxTextureSize, 512)
// and picks the upload format. True when it made new pixels in `out`; false
// when the file's own pixels are to be uploaded at the file's size (24 and
// 32-bit pictures that already fit; `out` then holds format and size only).
// 8-bit pictures are always expanded through their palette.
bool FitBmpImage(const BmpImage& image, int maxTextureSize, PreparedImage& out);

// 8-bit rows expanded to 24-bit blue-green-red rows, both padded to 4 bytes.
std::vector<std::uint8_t> ExpandPalette(const BmpImage& image);
