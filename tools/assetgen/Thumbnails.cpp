/*
 * Shrinks each stored background to its thumbnail size by box averaging, and appends every
 * thumbnail's RGB bytes to one vector in background order. StoredBitmap reads the size and pixel
 * offset from the standard bitmap header and maps top-down coordinates onto the bottom-up rows.
 * Shrink averages the source block that each thumbnail pixel covers.
 */
#include "Thumbnails.h"

#include <cstddef>

#include "platform/AssetTable.h"
#include "ui/SettingsThumbnails.h"

namespace assetgen {
namespace {

static_assert(kThumbnailCount == plat::kBackgroundCount, "one thumbnail per built-in background");

std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Little-endian read. Only the top byte is widened first, because a byte promoted to int and
    // shifted by 24 can reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A stored background: rows bottom-up, blue-green-red, padded to 4 bytes.
struct StoredBitmap {
    const std::vector<std::uint8_t>& bytes;
    int width, height, rowBytes;
    std::size_t pixels;

    explicit StoredBitmap(const std::vector<std::uint8_t>& file)
        : bytes(file),
          width(static_cast<int>(Get32(file, 18))),
          height(static_cast<int>(Get32(file, 22))),
          rowBytes((width * 3 + 3) / 4 * 4),
          pixels(Get32(file, 10)) {}

    std::uint8_t At(int x, int y, int channel) const {
        return bytes[pixels + static_cast<std::size_t>(height - 1 - y) * rowBytes + x * 3 + channel];
    }
};

void Shrink(const StoredBitmap& from, int width, int height, std::vector<std::uint8_t>& out) {
    for (int ty = 0; ty < height; ++ty) {
        // Block edges come from integer division, so neighbouring blocks share edges and tile the
        // source exactly: 480 rows shrunk to 60 give rows 0–7, 8–15 and so on.
        const int y0 = ty * from.height / height, y1 = (ty + 1) * from.height / height;
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = tx * from.width / width, x1 = (tx + 1) * from.width / width;
            const int count = (y1 - y0) * (x1 - x0);
            for (int rgb = 0; rgb < 3; ++rgb) {
                int sum = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) sum += from.At(x, y, 2 - rgb);
                out.push_back(static_cast<std::uint8_t>((sum + count / 2) / count));
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> ShrinkBackgrounds(const std::vector<const std::vector<std::uint8_t>*>& backgrounds) {
    std::vector<std::uint8_t> out;
    for (int k = 0; k < kThumbnailCount; ++k)
        Shrink(StoredBitmap(*backgrounds[k]), ThumbnailWidth(k), ThumbnailHeight(k), out);
    return out;
}

}  // namespace assetgen
