#pragma once

#include <cstdint>
#include <vector>

// Resizes 8-bit pixels with `components` channels: areas are averaged when
// shrinking, neighbours blended when enlarging. Source rows are
// `srcRowBytes` apart; the result's rows are padded to 4 bytes, as the
// texture upload expects by default.
std::vector<std::uint8_t> ScaleImage(const std::uint8_t* src, int width, int height, int components,
                                     int srcRowBytes, int newWidth, int newHeight);
