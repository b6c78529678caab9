/*
 * Serializes images and sample buffers into complete file bytes in memory. Small helpers append
 * little-endian fields and ASCII tags in the order the BMP and RIFF wave layouts expect. Image
 * supplies the padded, bottom-up pixel rows.
 */
#include "Formats.h"

#include <cstring>

namespace assetgen {
namespace {

// Little-endian: low byte first. Bits above 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Two little-endian halves, low first, give the 4-byte little-endian value.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Copies the characters without the terminating zero.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + std::strlen(tag)); }

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image) {
    const std::vector<std::uint8_t> pixels = image.ToBgrRowsBottomUp();
    const std::uint32_t headers = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(headers + pixels.size());
    PutTag(out, "BM");
    // The file size covers both headers plus the pixel bytes: a 3×2 image has 12-byte rows, so 24
    // pixel bytes and 78 in all.
    Put32(out, headers + static_cast<std::uint32_t>(pixels.size()));
    Put32(out, 0);        // reserved
    Put32(out, headers);  // bfOffBits
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(image.Width()));
    // A positive height marks the rows as stored bottom-up, as ToBgrRowsBottomUp produces them.
    Put32(out, static_cast<std::uint32_t>(image.Height()));
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits per pixel
    Put32(out, 0);   // uncompressed
    Put32(out, static_cast<std::uint32_t>(pixels.size()));
    // 2835 pixels per metre.
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // colours important
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<std::uint8_t> EncodeWav16Mono(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its first 8 bytes: the 44-byte header minus 8, plus
    // the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    Put16(out, 2);   // block align
    Put16(out, 16);  // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Each sample's two's-complement bits are written little-endian: -1 becomes FF FF.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace assetgen
