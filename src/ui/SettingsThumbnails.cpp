/*
 * Locates thumbnail k's pixels in one linked blob by adding up the byte sizes of the thumbnails
 * stored before it.
 */
#include "ui/SettingsThumbnails.h"

// Both ends of the thumbnails, from SettingsThumbnailsBlob.S.
extern "C" const std::uint8_t vantrel_settings_thumbs[];
extern "C" const std::uint8_t vantrel_settings_thumbs_end[];

const std::uint8_t* SettingsThumbnailRgb(int k) {
    std::size_t offset = 0, total = 0;
    for (int t = 0; t < kThumbnailCount; ++t) {
        if (t < k) offset += ThumbnailBytes(t);
        total += ThumbnailBytes(t);
    }
    const auto linked = static_cast<std::size_t>(vantrel_settings_thumbs_end - vantrel_settings_thumbs);
    // A blob whose length differs from the summed sizes gives null for every k.
    if (k < 0 || k >= kThumbnailCount || linked != total) return nullptr;
    return vantrel_settings_thumbs + offset;
}
