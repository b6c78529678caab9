#pragma once

#include "Image.h"

namespace assetgen {

inline constexpr int kBackgroundWidth = 1024;
inline constexpr int kBackgroundHeight = 512;

// Background k = 0..9, in the order of the styles offered to the user.
Image PaintBackground(int k);

}  // namespace assetgen
