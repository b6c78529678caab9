#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace assetgen {

// A Windows bitmap of 24 bits: 14-byte file header, plain 40-byte
// information header, pixels right after it, rows bottom-up, and
// biSizeImage set to the pixel bytes.
std::vector<std::uint8_t> EncodeBmp24(const Image& image);

// A RIFF wave file of 16-bit mono PCM.
std::vector<std::uint8_t> EncodeWav16Mono(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace assetgen
