/*
 * Reads, checks and decodes user pictures to RGBA, turning JPEGs by their EXIF orientation.
 * CheckPictureHeader runs the cheap checks, and DecodePixels repeats them before decoding so no
 * data reaches the decoder unchecked. Each failure leaves its reason in a thread-local string,
 * which LastPictureError reads on the same thread.
 */
#include "pictures/UserPicture.h"

#include <cstdlib>
#include <cstring>
#include <stb_image.h>

#include "pictures/BmpImage.h"
#include "pictures/ExifOrientation.h"
#include "pictures/JpegTableCheck.h"
#include "platform/FileIO.h"

namespace {

// 256 MiB; this is the size limit given to the file read.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;
// A decoded picture of more pixels than this would take gigabytes.
constexpr long long kMaxPixels = 64ll << 20;

// Each thread that decodes keeps its own reason.
thread_local std::string g_lastError;

// The decoded pixels turned as the photo's EXIF orientation says.
bool Orient(int orientation, DecodedPixels& decoded) {
    if (orientation == kAsStored) return true;
    const std::size_t bytes = static_cast<std::size_t>(decoded.width) * decoded.height * 4;
    DecodedPixels turned;
    // This buffer comes from malloc and is freed with free, while decoder buffers go through
    // stbi_image_free. Each buffer carries its matching deleter.
    turned.pixels = {static_cast<std::uint8_t*>(std::malloc(bytes)), [](std::uint8_t* pixels) { std::free(pixels); }};
    if (!turned.pixels) {
        g_lastError = "outofmem";
        return false;
    }
    OrientPixels(decoded.pixels.get(), decoded.width, decoded.height, orientation, turned.pixels.get());
    // Orientations 5 to 8 swap the sides, so a 4000 × 3000 photo tagged 6 becomes 3000 × 4000.
    const bool swapped = OrientationSwapsSides(orientation);
    turned.width = swapped ? decoded.height : decoded.width;
    turned.height = swapped ? decoded.width : decoded.height;
    decoded = std::move(turned);
    return true;
}

}  // namespace

bool CheckPictureHeader(const std::uint8_t* data, std::size_t size) {
    // The Huffman tables are checked before any decoder call reads the data.
    if (!JpegHuffmanTablesAreSafe(data, size)) {
        g_lastError = "bad DHT header";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    // The decoder takes the length as an int, so larger buffers are refused first.
    if (size > static_cast<std::size_t>(INT32_MAX) ||
        !stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels)) {
        // stbi_failure_reason may be null, hence the fallback text.
        g_lastError = stbi_failure_reason() ? stbi_failure_reason() : "unknown image type";
        return false;
    }
    if (width <= 0 || height <= 0) {
        g_lastError = "bad image size";
        return false;
    }
    // The product is taken as long long. 8192 × 8192 is exactly the limit and passes, while 8193 ×
    // 8192 is refused.
    if (static_cast<long long>(width) * height > kMaxPixels) {
        g_lastError = "picture too large: " + std::to_string(width) + " × " + std::to_string(height) +
                      " pixels (at most " + std::to_string(kMaxPixels >> 20) + " million)";
        return false;
    }
    return true;
}

bool DecodePixels(const std::uint8_t* data, std::size_t size, DecodedPixels& out) {
    // Passing the check also guarantees that size fits the int cast below.
    if (!CheckPictureHeader(data, size)) return false;
    int width = 0, height = 0, channels = 0;
    DecodedPixels decoded;
    // Asking for 4 channels yields RGBA, whatever channels the file holds.
    decoded.pixels = {stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4),
                      [](std::uint8_t* pixels) { stbi_image_free(pixels); }};
    if (!decoded.pixels || width <= 0 || height <= 0) {
        g_lastError = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        return false;
    }
    decoded.width = width;
    decoded.height = height;
    if (!Orient(JpegExifOrientation(data, size), decoded)) return false;
    out = std::move(decoded);
    return true;
}

bool DecodePicture(const std::uint8_t* data, std::size_t size, RgbaPicture& out) {
    DecodedPixels decoded;
    if (!DecodePixels(data, size, decoded)) return false;
    out.width = decoded.width;
    out.height = decoded.height;
    out.pixels.assign(decoded.pixels.get(),
                      decoded.pixels.get() + static_cast<std::size_t>(decoded.width) * decoded.height * 4);
    return true;
}

bool ReadPictureFile(const std::string& path, std::vector<std::uint8_t>& out) {
    if (plat::ReadRegularFile(path, out, kMaxPictureFileBytes)) return true;
    g_lastError = "can't open file";
    return false;
}

bool DecodePictureFile(const std::string& path, RgbaPicture& out) {
    std::vector<std::uint8_t> file;
    return ReadPictureFile(path, file) && DecodePicture(file.data(), file.size(), out);
}

std::vector<std::uint8_t> RowsBottomUp(const RgbaPicture& picture) {
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    std::vector<std::uint8_t> flipped(picture.pixels.size());
    // Row i lands at height − 1 − i, so in a 3-row picture the top row becomes the last.
    for (int i = 0; i < picture.height; ++i)
        std::memcpy(flipped.data() + rowBytes * static_cast<std::size_t>(picture.height - 1 - i),
                    picture.pixels.data() + rowBytes * static_cast<std::size_t>(i), rowBytes);
    return flipped;
}

// None of these calls clears the reason on success, so it is only meaningful right after a false
// return on this thread.
std::string LastPictureError() { return g_lastError; }
