#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Resizes 8-bit pixels with `components` channels: areas are averaged when
// shrinking, neighbours blended when enlarging. Source rows are
// `srcRowBytes` apart (negative to read the rows upwards); the result's rows are padded to 4 bytes, as the
// texture upload expects by default.
std::vector<std::uint8_t> ScaleImage(const std::uint8_t* src, int width, int height, int components,
                                     std::ptrdiff_t srcRowBytes, int newWidth, int newHeight);
