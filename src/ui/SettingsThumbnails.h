#pragma once

#include <cstddef>
#include <cstdint>

// The Settings dialog's ten thumbnails, one per built-in background and in
// the backgrounds' order: each control's id and place in dialog units. The
// build shrinks every background to its thumbnail's pixels (tools/assetgen)
// from the bytes it stores for the aquarium, so a thumbnail always matches
// its picture and costs nothing to decode when the dialog is made.
struct ThumbnailPlace {
    int id, x, y, w, h;
};
inline constexpr int kThumbnailCount = 10;
inline constexpr ThumbnailPlace kThumbnailPlaces[kThumbnailCount] = {
    {1071, 9, 16, 120, 66},  {1056, 130, 16, 125, 68}, {1057, 257, 16, 125, 68}, {1058, 381, 16, 120, 66},
    {1051, 505, 16, 120, 66}, {1064, 9, 91, 120, 66},  {1065, 130, 91, 120, 66}, {1066, 256, 91, 120, 68},
    {1067, 380, 91, 120, 68}, {1068, 505, 91, 120, 66},
};
// Pixels per dialog unit, as the dialogs are laid out.
inline constexpr int kThumbnailPixelsPerUnit = 2;

inline constexpr int ThumbnailWidth(int k) { return kThumbnailPlaces[k].w * kThumbnailPixelsPerUnit; }
inline constexpr int ThumbnailHeight(int k) { return kThumbnailPlaces[k].h * kThumbnailPixelsPerUnit; }
// Red-green-blue, rows top-down; the thumbnails lie one after another.
inline constexpr std::size_t ThumbnailBytes(int k) {
    return static_cast<std::size_t>(ThumbnailWidth(k)) * ThumbnailHeight(k) * 3;
}

// Thumbnail k's pixels as linked into the program; null when what is linked
// is not the ten thumbnails.
const std::uint8_t* SettingsThumbnailRgb(int k);
