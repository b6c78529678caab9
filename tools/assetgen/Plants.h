#pragma once

#include "Image.h"

namespace assetgen {

// Plant texture "cao" n, n = 0..17: leaves, grass and petals, most on black
// so their outline shows where they are blended.
Image PaintPlantTexture(int n);

}  // namespace assetgen
