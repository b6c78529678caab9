#pragma once

#include <cstddef>
#include <cstdint>

// The JPEG decoder of the stb_image version we build with trusts the
// huffman tables of a file: code counts adding up past 256 overrun its
// tables, and some malformed tables make its decoder index before them.
// Such files are corrupt; this finds them before they reach the decoder.
// Data that is not a JPEG passes.
bool JpegHuffmanTablesAreSafe(const std::uint8_t* data, std::size_t size);
