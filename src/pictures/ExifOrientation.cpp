#include "pictures/ExifOrientation.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8, kStartOfScan = 0xDA, kEndOfImage = 0xD9, kApp1 = 0xE1;
constexpr char kExifHeader[] = "Exif\0";  // six bytes with the terminator
constexpr std::size_t kExifHeaderSize = sizeof kExifHeader;
constexpr std::uint16_t kTiffMagic = 42, kOrientationTag = 0x0112, kShortType = 3;
constexpr std::size_t kDirectoryEntrySize = 12;

// Whether a marker stands alone, without a length and a payload.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The TIFF data of the JPEG's first EXIF segment, which comes before its
// picture data; false when there is none or a segment runs past the end.
// The markers are walked as the decoder walks them: fill bytes before the
// start marker and stray bytes between segments are passed over.
bool FindExifTiff(const std::uint8_t* data, std::size_t size, const std::uint8_t*& tiff, std::size_t& tiffSize) {
    std::size_t at = 0;
    while (at < size && data[at] == kMarker) ++at;
    if (at == 0 || at >= size || data[at] != kStartOfImage) return false;
    ++at;
    while (size - at >= 4) {
        if (data[at] != kMarker) {
            ++at;
            continue;
        }
        const std::uint8_t marker = data[at + 1];
        if (marker == kMarker) {  // a fill byte before the marker
            ++at;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) return false;
        if (StandsAlone(marker)) {
            at += 2;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3];
        const std::size_t start = at + 4;
        if (length < 2 || length - 2 > size - start) return false;
        const std::size_t payload = length - 2;
        if (marker == kApp1 && payload >= kExifHeaderSize &&
            std::memcmp(data + start, kExifHeader, kExifHeaderSize) == 0) {
            tiff = data + start + kExifHeaderSize;
            tiffSize = payload - kExifHeaderSize;
            return true;
        }
        at = start + payload;
    }
    return false;
}

// Reads the numbers of TIFF data in its byte order, each only when it lies
// wholly inside the data.
class TiffReader {
public:
    TiffReader(const std::uint8_t* data, std::size_t size, bool bigEndian)
        : m_data(data), m_size(size), m_bBigEndian(bigEndian) {}

    bool U16(std::size_t at, std::uint16_t& out) const {
        std::uint32_t value = 0;
        if (!Read(at, 2, value)) return false;
        out = static_cast<std::uint16_t>(value);
        return true;
    }
    bool U32(std::size_t at, std::uint32_t& out) const { return Read(at, 4, out); }
    std::size_t Size() const { return m_size; }

private:
    bool Read(std::size_t at, std::size_t bytes, std::uint32_t& out) const {
        if (at > m_size || m_size - at < bytes) return false;
        out = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::size_t byte = m_bBigEndian ? i : bytes - 1 - i;
            out = out << 8 | m_data[at + byte];
        }
        return true;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    bool m_bBigEndian;
};

// The orientation tag of the first directory (the main picture's; the
// next one is its thumbnail's and is never followed).
int OrientationInTiff(const std::uint8_t* tiff, std::size_t size) {
    if (size < 2 || tiff[0] != tiff[1] || (tiff[0] != 'I' && tiff[0] != 'M')) return kAsStored;
    const TiffReader reader(tiff, size, tiff[0] == 'M');
    std::uint16_t magic = 0, count = 0;
    std::uint32_t directory = 0;
    if (!reader.U16(2, magic) || magic != kTiffMagic || !reader.U32(4, directory) || !reader.U16(directory, count))
        return kAsStored;
    // A count of more entries than the data holds is a broken directory.
    const std::size_t entries = static_cast<std::size_t>(directory) + 2;
    if (count > (reader.Size() - entries) / kDirectoryEntrySize) return kAsStored;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = entries + i * kDirectoryEntrySize;
        std::uint16_t tag = 0, type = 0, value = 0;
        std::uint32_t values = 0;
        reader.U16(entry, tag);
        if (tag != kOrientationTag) continue;
        reader.U16(entry + 2, type);
        reader.U32(entry + 4, values);
        reader.U16(entry + 8, value);
        if (type != kShortType || values != 1 || value < 1 || value > 8) return kAsStored;
        return value;
    }
    return kAsStored;
}

// Where out's pixel (x, y) is read in the source: the pixel index
// origin + x · stepX + y · stepY.
struct SourceWalk {
    std::ptrdiff_t origin, stepX, stepY;
};

SourceWalk WalkFor(int orientation, std::ptrdiff_t width, std::ptrdiff_t height) {
    const std::ptrdiff_t lastRow = (height - 1) * width, lastColumn = width - 1;
    switch (orientation) {
        case 2: return {lastColumn, -1, width};
        case 3: return {lastRow + lastColumn, -1, -width};
        case 4: return {lastRow, 1, -width};
        case 5: return {0, width, 1};
        case 6: return {lastRow, -width, 1};
        case 7: return {lastRow + lastColumn, -width, -1};
        case 8: return {lastColumn, width, -1};
        default: return {0, 1, width};
    }
}

// Output rows are written in bands this many rows high, column by column,
// so that a turn by 90° reads each source row a run of pixels at a time.
constexpr int kBandRows = 16;

}  // namespace

int JpegExifOrientation(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* tiff = nullptr;
    std::size_t tiffSize = 0;
    return FindExifTiff(data, size, tiff, tiffSize) ? OrientationInTiff(tiff, tiffSize) : kAsStored;
}

bool OrientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

void OrientPixels(const std::uint8_t* source, int width, int height, int orientation, std::uint8_t* out) {
    const bool swapped = OrientationSwapsSides(orientation);
    const int outWidth = swapped ? height : width, outHeight = swapped ? width : height;
    const SourceWalk walk = WalkFor(orientation, width, height);
    for (int band = 0; band < outHeight; band += kBandRows) {
        const int bandEnd = std::min(outHeight, band + kBandRows);
        for (int x = 0; x < outWidth; ++x)
            for (int y = band; y < bandEnd; ++y) {
                const std::ptrdiff_t from = walk.origin + x * walk.stepX + y * walk.stepY;
                std::memcpy(out + (static_cast<std::ptrdiff_t>(y) * outWidth + x) * 4, source + from * 4, 4);
            }
    }
}
