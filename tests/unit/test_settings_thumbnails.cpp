// The Settings dialog's thumbnails are the built-in backgrounds shrunk: in
// the backgrounds' order, upright, in red-green-blue. Compared on a coarse
// grid of mean colours, which shrinking keeps.
#include <gtest/gtest.h>

#include "TempHome.h"
#include "pictures/BmpImage.h"
#include "platform/AssetTable.h"
#include "resources/ResourceRoad.h"
#include "ui/SettingsThumbnails.h"

namespace {

constexpr int kGrid = 4;

struct Rgb24 {
    const std::uint8_t* pixels;
    int width, height;
    bool bottomUp;
};

// The mean of one channel over grid cell (cx, cy).
double CellMean(const Rgb24& p, int cx, int cy, int channel) {
    const int x0 = cx * p.width / kGrid, x1 = (cx + 1) * p.width / kGrid;
    const int y0 = cy * p.height / kGrid, y1 = (cy + 1) * p.height / kGrid;
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
        const int row = p.bottomUp ? p.height - 1 - y : y;
        for (int x = x0; x < x1; ++x) sum += p.pixels[(static_cast<std::size_t>(row) * p.width + x) * 3 + channel];
    }
    return sum / ((x1 - x0) * (y1 - y0));
}

TEST(SettingsThumbnails, EachIsItsBackgroundShrunk) {
    TempHome home;
    for (int k = 0; k < kThumbnailCount; ++k) {
        std::vector<std::uint8_t> background;
        BmpInfo info;
        LoadBuiltinAsset(plat::kBackgroundIds[k], "BackGround" + std::to_string(k),
                         [&](const std::string& path) { background = LoadBmpRgb(path, info); });
        ASSERT_FALSE(background.empty()) << "background " << k;
        const std::uint8_t* thumbnail = SettingsThumbnailRgb(k);
        ASSERT_NE(thumbnail, nullptr) << "thumbnail " << k;
        const Rgb24 big{background.data(), info.width, info.height, true};
        const Rgb24 small{thumbnail, ThumbnailWidth(k), ThumbnailHeight(k), false};
        for (int cy = 0; cy < kGrid; ++cy)
            for (int cx = 0; cx < kGrid; ++cx)
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(CellMean(small, cx, cy, c), CellMean(big, cx, cy, c), 3.0)
                        << "thumbnail " << k << " cell " << cx << "," << cy << " channel " << c;
    }
}

}  // namespace
