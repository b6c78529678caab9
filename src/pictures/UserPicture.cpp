#include "pictures/UserPicture.h"

#include <cstring>
#include <stb_image.h>

#include "pictures/BmpImage.h"
#include "pictures/JpegTableCheck.h"
#include "platform/FileIO.h"

namespace {

constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;
// A decoded picture of more pixels than this would take gigabytes.
constexpr long long kMaxPixels = 64ll << 20;

std::string g_lastError;

}  // namespace

bool DecodePicture(const std::uint8_t* data, std::size_t size, RgbaPicture& out) {
    if (!JpegHuffmanTablesAreSafe(data, size)) {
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
    if (!plat::ReadRegularFile(path, file, kMaxPictureFileBytes)) {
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
