/*
 * Works out power-of-two texture sides for a picture, then caps them by the display limit and the
 * texture size limit.
 */
#include "pictures/PictureSize.h"

#include <algorithm>

namespace {

int RoundedSide(int side, SideRounding rounding) {
    if (side < 1) return 1;
    if (rounding == SideRounding::Up) return PowerOfTwoAtLeast(side);
    int power = 1;
    // Nearest keeps halving until 1 or 3 is left, and 3 counts as 4: 5 → 2 → 1 gives 4, while 6 →
    // 3 gives 8.
    for (unsigned value = static_cast<unsigned>(side);; value >>= 1, power *= 2) {
        if (value == 1) return power;
        if (value == 3) return power * 4;
    }
}

}  // namespace

int PowerOfTwoAtLeast(int side) {
    int power = 1;
    while (power < side && power < (1 << 30)) power *= 2;
    return power;
}

TextureShape PictureTextureShape(int width, int height, SideRounding rounding, int largestDisplaySide,
                                 int maxTextureSize) {
    int cap = std::max(1, maxTextureSize);
    if (largestDisplaySide > 0) cap = std::min(cap, PowerOfTwoAtLeast(largestDisplaySide));
    return {std::min(RoundedSide(width, rounding), cap), std::min(RoundedSide(height, rounding), cap)};
}
