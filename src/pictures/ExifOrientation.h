#pragma once

#include <cstddef>
#include <cstdint>

// Cameras store a photo as the sensor read it and say in its EXIF data how
// to turn it for display. The values are the tag's own: 1 as stored,
// 2 mirrored left to right, 3 turned 180°, 4 mirrored top to bottom,
// 5 transposed, 6 turned 90° clockwise, 7 transversed, 8 turned 90°
// anticlockwise.
constexpr int kAsStored = 1;

// The orientation in a JPEG's first EXIF segment; kAsStored when there is
// none, or when the segment, its TIFF header, its first directory or the
// tag itself is broken or out of range.
int JpegExifOrientation(const std::uint8_t* data, std::size_t size);

// Whether the orientation swaps the picture's width and height (5 to 8).
bool OrientationSwapsSides(int orientation);

// `source`'s width × height RGBA pixels, rows top-down, written to `out`
// turned as the orientation says (out holds as many pixels, its sides
// swapped when OrientationSwapsSides).
void OrientPixels(const std::uint8_t* source, int width, int height, int orientation, std::uint8_t* out);
