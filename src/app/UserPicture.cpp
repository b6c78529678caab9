#include "app/UserPicture.h"

#include <algorithm>
#include <cstring>
#include <stb_image.h>

#include "app/BmpImage.h"

namespace {

constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;
// A decoded picture of more pixels than this would take gigabytes.
constexpr long long kMaxPixels = 64ll << 20;

std::string g_lastError;

// The decoder of this version trusts the code counts of a JPEG huffman
// table: counts adding up past 256 write beyond its tables. Such a file is
// corrupt anyway, so every table is checked first, wherever a table marker
// stands: in the headers and between the scans of a progressive file.
bool DhtSegmentFits(const std::uint8_t* segment, std::size_t length) {
    std::size_t at = 0;
    while (at < length) {
        if (at + 17 > length) return false;
        int codes = 0;
        for (int i = 1; i <= 16; ++i) codes += segment[at + i];
        if (codes > 256) return false;
        at += 17 + static_cast<std::size_t>(codes);
    }
    return true;
}

bool JpegTablesFit(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) return true;  // not a JPEG
    std::size_t at = 2;
    while (at + 1 < size) {
        if (data[at] != 0xFF) {  // entropy-coded data: look for the next marker
            ++at;
            continue;
        }
        const std::uint8_t marker = data[at + 1];
        const bool standalone = marker == 0x00 || marker == 0xFF || marker == 0x01 || marker == 0xD8 ||
                                (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) return true;
        if (at + 4 > size) return true;
        const std::size_t length = static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3];
        if (length < 2) return true;  // the decoder refuses this itself
        const std::size_t body = std::min(length - 2, size - (at + 4));
        if (marker == 0xC4 && !DhtSegmentFits(data + at + 4, body)) return false;
        at += 2 + length;
    }
    return true;
}

}  // namespace

bool DecodePicture(const std::uint8_t* data, std::size_t size, RgbaPicture& out) {
    if (!JpegTablesFit(data, size)) {
        g_lastError = "bad DHT header";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    if (size > static_cast<std::size_t>(INT32_MAX) ||
        !stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels)) {
        g_lastError = stbi_failure_reason() ? stbi_failure_reason() : "unknown image type";
        return false;
    }
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxPixels) {
        g_lastError = "bad image size";
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels || width <= 0 || height <= 0) {
        g_lastError = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        stbi_image_free(pixels);
        return false;
    }
    out.width = width;
    out.height = height;
    out.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

bool DecodePictureFile(const std::string& path, RgbaPicture& out) {
    std::vector<std::uint8_t> file;
    if (!ReadWholeFile(path, file, kMaxPictureFileBytes)) {
        g_lastError = "can't open file";
        return false;
    }
    return DecodePicture(file.data(), file.size(), out);
}

std::vector<std::uint8_t> RowsBottomUp(const RgbaPicture& picture) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    std::vector<std::uint8_t> flipped(picture.pixels.size());
    for (int i = 0; i < picture.height; ++i)
        std::memcpy(flipped.data() + rowBytes * static_cast<std::size_t>(picture.height - 1 - i),
                    picture.pixels.data() + rowBytes * static_cast<std::size_t>(i), rowBytes);
    return flipped;
}

std::string LastPictureError() { return g_lastError; }
