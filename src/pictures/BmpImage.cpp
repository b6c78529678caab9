/*
 * Reads uncompressed Windows bitmaps and prepares their pixels for textures. ReadBmpFile hands the
 * file to ParseBmp, which checks both headers against the real file size, keeps the bytes after
 * the file header and records where the palette and the rows sit in them. FitBmpImage then sizes
 * that image to power-of-two sides, expanding 8-bit pictures through their palette and scaling
 * only when the sides differ. A separate path, LoadBmpRgb through ParseBmpRgb, takes the 24-bit
 * backgrounds at their stored pixel offset and turns them into red-green-blue, to which RgbToRgba
 * can add alpha.
 */
#include "pictures/BmpImage.h"

#include "pictures/ImageScale.h"
#include "platform/FileIO.h"

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
// Far beyond any texture, small enough that sizes cannot overflow.
constexpr std::int32_t kMaxSide = 16384;
// Upper bound on the bytes ReadRegularFile may load for one bitmap.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;
constexpr int kTextureCap = 512;

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t Read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The shared header checks; the information header starts at `info`.
bool ReadHeaders(const std::uint8_t* file, std::size_t size, BmpInfo& out) {
    // Both headers must lie inside the buffer before any field is read from them.
    if (size < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M') return false;
    const std::uint8_t* info = file + kFileHeaderBytes;
    // The information header's own size field must be exactly 40, and the compression field at
    // offset 16 must be zero.
    if (Read32(info) != kInfoHeaderBytes || Read32(info + 16) != 0) return false;  // plain header, uncompressed
    out.width = static_cast<std::int32_t>(Read32(info + 4));
    out.height = static_cast<std::int32_t>(Read32(info + 8));
    out.bitCount = Read16(info + 14);
    out.sizeImage = Read32(info + 20);
    out.clrUsed = Read32(info + 32);
    // A height with its top bit set turns negative in the signed cast, so top-down bitmaps are
    // refused here along with zero sides.
    return out.width > 0 && out.height > 0 && out.width <= kMaxSide && out.height <= kMaxSide;
}

// Each 8-bit index must name a stored palette entry, so that ExpandPalette never reads past the
// palette.
bool IndicesInPalette(const BmpImage& image) {
    const int rowBytes = BmpRowBytes(8, image.info.width);
    for (int y = 0; y < image.info.height; ++y) {
        const std::uint8_t* row = image.Pixels() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < image.info.width; ++x)
            if (row[x] >= image.paletteEntries) return false;
    }
    return true;
}

}  // namespace

// Example: 24 bits at width 5 gives (120 + 31) / 32 * 4 = 16 bytes, the 15 pixel bytes padded to a
// whole word.
int BmpRowBytes(int bits, int width) { return (bits * width + 31) / 32 * 4; }

bool ParseBmp(std::vector<std::uint8_t> file, BmpImage& out) {
    BmpInfo info;
    if (!ReadHeaders(file.data(), file.size(), info)) return false;
    if (info.bitCount != 8 && info.bitCount != 24 && info.bitCount != 32) return false;
    // ReadHeaders has already ensured at least 54 bytes, so this cannot wrap.
    const std::size_t rest = file.size() - kFileHeaderBytes;
    std::size_t paletteBytes = 0;
    int entries = 0;
    if (info.bitCount == 8) {
        if (info.clrUsed > 256) return false;
        // A clrUsed of zero means a full 256-entry palette.
        entries = info.clrUsed == 0 ? 256 : static_cast<int>(info.clrUsed);
        paletteBytes = static_cast<std::size_t>(entries) * 4;
    }
    // With both sides capped at 16384, a 32-bit row is at most 65536 bytes and the whole block at
    // most 2^30, so neither int nor size_t overflows.
    const std::size_t pixelBytes = static_cast<std::size_t>(BmpRowBytes(info.bitCount, info.width)) * info.height;
    if (kInfoHeaderBytes + paletteBytes + pixelBytes > rest) return false;
    // Offsets from here on count from the start of the information header, not from the file.
    out.data.assign(file.begin() + kFileHeaderBytes, file.end());
    out.info = info;
    out.paletteEntries = entries;
    out.paletteOffset = kInfoHeaderBytes;
    out.pixelOffset = kInfoHeaderBytes + paletteBytes;
    if (info.bitCount == 8 && !IndicesInPalette(out)) {
        // A rejected image is reset, so out never holds a half-filled bitmap.
        out = BmpImage{};
        return false;
    }
    return true;
}

bool ReadBmpFile(const std::string& path, BmpImage& out) {
    std::vector<std::uint8_t> file;
    return plat::ReadRegularFile(path, file, kMaxFileBytes) && ParseBmp(std::move(file), out);
}

std::vector<std::uint8_t> ParseBmpRgb(const std::uint8_t* file, std::size_t size, BmpInfo& info) {
    // Width × 3 divisible by 4 means the rows carry no padding, so the pixels are exactly 3 ×
    // width × height bytes; width 4 gives 12-byte rows.
    if (!ReadHeaders(file, size, info) || info.bitCount != 24 || (info.width * 3) % 4 != 0) return {};
    const std::uint64_t bytes = std::uint64_t{3} * static_cast<std::uint32_t>(info.width) * static_cast<std::uint32_t>(info.height);
    const std::uint64_t offset = Read32(file + 10);
    // The stored offset comes from the file header at byte 10; 64-bit sums keep offset + bytes
    // from wrapping before the size check.
    if (info.sizeImage != bytes || offset < kFileHeaderBytes + kInfoHeaderBytes || offset + bytes > size) return {};
    std::vector<std::uint8_t> rgb(file + offset, file + offset + bytes);
    // Stored blue-green-red becomes red-green-blue.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) std::swap(rgb[i], rgb[i + 2]);
    return rgb;
}

std::vector<std::uint8_t> LoadBmpRgb(const std::string& path, BmpInfo& info) {
    std::vector<std::uint8_t> file;
    if (!plat::ReadRegularFile(path, file, kMaxFileBytes)) return {};
    return ParseBmpRgb(file.data(), file.size(), info);
}

std::vector<std::uint8_t> RgbToRgba(const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(rgb.size() / 3 * 4);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2]});
        // Only an exact 0, 0, 0 pixel turns transparent.
        rgba.push_back(rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0 ? 0 : 255);
    }
    return rgba;
}

std::vector<std::uint8_t> LoadBmpRgba(const std::string& path, BmpInfo& info) {
    const std::vector<std::uint8_t> rgb = LoadBmpRgb(path, info);
    return rgb.empty() ? std::vector<std::uint8_t>{} : RgbToRgba(rgb);
}

// Example: size 300, cap 512 gives limit 300, and doubling from 2 stops at 512; size 1 still
// yields 2.
int FitPowerOfTwo(int size, int cap) {
    const int limit = size < cap ? size : cap;
    int fit = 2;
    while (fit < limit) fit *= 2;
    return fit;
}

std::vector<std::uint8_t> ExpandPalette(const BmpImage& image) {
    const int width = image.info.width, height = image.info.height;
    const int srcRow = BmpRowBytes(8, width), dstRow = BmpRowBytes(24, width);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(dstRow) * height, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = image.Pixels() + static_cast<std::size_t>(y) * srcRow;
        std::uint8_t* dst = &out[static_cast<std::size_t>(y) * dstRow];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* entry = image.Palette() + 4 * src[x];
            dst[3 * x] = entry[0];
            dst[3 * x + 1] = entry[1];
            dst[3 * x + 2] = entry[2];
        }
    }
    return out;
}

bool FitBmpImage(const BmpImage& image, int maxTextureSize, PreparedImage& out) {
    const int cap = maxTextureSize < kTextureCap ? maxTextureSize : kTextureCap;
    const int width = image.info.width, height = image.info.height;
    const bool wide = image.info.bitCount == 32;
    out.width = FitPowerOfTwo(width, cap);
    out.height = FitPowerOfTwo(height, cap);
    out.components = wide ? 4 : 3;
    out.format = wide ? UploadFormat::Bgra : UploadFormat::Bgr;
    const bool fits = out.width == width && out.height == height;
    // Palette pictures always produce new pixels, scaled or not.
    if (image.info.bitCount == 8) {
        std::vector<std::uint8_t> expanded = ExpandPalette(image);
        out.pixels = fits ? std::move(expanded)
                          : ScaleImage(expanded.data(), width, height, 3, BmpRowBytes(24, width), out.width, out.height);
        return true;
    }
    if (fits) {
        out.pixels.clear();
        // False tells the caller to upload image.Pixels() directly; out then holds only size and
        // format.
        return false;
    }
    out.pixels = ScaleImage(image.Pixels(), width, height, out.components, BmpRowBytes(image.info.bitCount, width),
                            out.width, out.height);
    return true;
}
