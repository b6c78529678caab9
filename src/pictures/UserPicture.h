#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The user's own pictures (JPEG, PNG, BMP in their current forms, also
// progressive JPEGs and interlaced or 16-bit PNGs), decoded without GL.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // 8-bit red-green-blue-alpha, rows top-down
};

bool DecodePicture(const std::uint8_t* data, std::size_t size, RgbaPicture& out);
bool DecodePictureFile(const std::string& path, RgbaPicture& out);

// The rows in reverse order, so the picture's top row ends up at t = 1.
std::vector<std::uint8_t> RowsBottomUp(const RgbaPicture& picture);

// The decoder's reason for the last failure.
std::string LastPictureError();
