#pragma once

// For the tests that write bitmap files of their own.
#include <cstddef>
#include <cstdint>
#include <vector>

// Little-endian; bytes past the value's four are zero.
inline void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = i < 4 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0;
}

// The 14-byte file header and the plain 40-byte information header at the
// start of `file`, already at its full size: uncompressed, the pixels right
// after `paletteBytes` of palette, `clrUsed` entries declared.
inline void PutBmpHeaders(std::vector<std::uint8_t>& file, int width, int height, int bits, std::size_t paletteBytes,
                          std::uint32_t clrUsed, std::uint32_t sizeImage) {
    file[0] = 'B';
    file[1] = 'M';
    Put(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    Put(file, 6, 0, 4);
    Put(file, 10, static_cast<std::uint32_t>(54 + paletteBytes), 4);
    Put(file, 14, 40, 4);
    Put(file, 18, static_cast<std::uint32_t>(width), 4);
    Put(file, 22, static_cast<std::uint32_t>(height), 4);
    Put(file, 26, 1, 2);
    Put(file, 28, static_cast<std::uint32_t>(bits), 2);
    Put(file, 30, 0, 4);
    Put(file, 34, sizeImage, 4);
    Put(file, 38, 0, 16);
    Put(file, 46, clrUsed, 4);
}
