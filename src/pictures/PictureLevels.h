#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/PictureSize.h"

// A user's picture made ready for the texture upload, all on the CPU so that
// it can be done away from the thread that draws: decoded, its rows turned
// bottom-up (the picture's top row ends at t = 1), scaled to the texture's
// power-of-two sides and, when asked, reduced to every mipmap level.
struct PictureLevels {
    // Level 0 first, each the previous one halved (a side of 1 stays 1);
    // 8-bit RGBA, rows bottom-up and packed.
    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };
    std::vector<Level> levels;
};

// How one picture is to be prepared.
struct PictureRequest {
    SideRounding rounding = SideRounding::Up;
    bool mipmaps = false;
    int largestDisplaySide = 0;  // 0: no display limit
    int maxTextureSize = 1 << 14;
};

// The cheap checks of a picture file, without decoding its pixels: what the
// decoder would refuse from the header alone. False with the reason.
bool ProbePicture(const std::vector<std::uint8_t>& file, std::string& error);

// Decodes and prepares the file's picture. False with the decoder's reason.
bool PreparePicture(const std::vector<std::uint8_t>& file, const PictureRequest& request, PictureLevels& out,
                    std::string& error);

// The next mipmap level of a packed RGBA level: each texel the rounded mean
// of the 2 × 2 (or 2 × 1 along a side of 1) texels it covers.
PictureLevels::Level HalvedLevel(const PictureLevels::Level& level);
