#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The user's own pictures (JPEG, PNG, BMP in their current forms, also
// progressive JPEGs and interlaced or 16-bit PNGs), decoded without GL and
// turned as a photo's EXIF orientation says.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // 8-bit red-green-blue-alpha, rows top-down
};

bool DecodePicture(const std::uint8_t* data, std::size_t size, RgbaPicture& out);
bool DecodePictureFile(const std::string& path, RgbaPicture& out);
// The checks DecodePicture makes before it decodes any pixel: the JPEG
// tables, a picture format it knows, and a size it can hold.
bool CheckPictureHeader(const std::uint8_t* data, std::size_t size);
// The decoder's own pixel buffer (8-bit RGBA, rows top-down), or the turned
// copy of it, freed by its own function.
struct DecodedPixels {
    int width = 0, height = 0;
    std::unique_ptr<std::uint8_t, void (*)(std::uint8_t*)> pixels{nullptr, nullptr};
};
// As DecodePicture, without copying the pixels out of the decoder's buffer
// (a turned photo's are copied once, to turn them).
bool DecodePixels(const std::uint8_t* data, std::size_t size, DecodedPixels& out);
// The file's bytes, as DecodePictureFile reads them.
bool ReadPictureFile(const std::string& path, std::vector<std::uint8_t>& out);

// The rows in reverse order, so the picture's top row ends up at t = 1.
std::vector<std::uint8_t> RowsBottomUp(const RgbaPicture& picture);

// The decoder's reason for the last failure on this thread.
std::string LastPictureError();
