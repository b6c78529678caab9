#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// The Settings dialog's thumbnails from the stored backgrounds (24-bit
// bitmaps as EncodeBmp24 writes them, in background order): each shrunk to
// its thumbnail's size by averaging the block of pixels every thumbnail
// pixel covers, laid out as ui/SettingsThumbnails.h says.
std::vector<std::uint8_t> ShrinkBackgrounds(const std::vector<const std::vector<std::uint8_t>*>& backgrounds);

}  // namespace assetgen
