// Feeds arbitrary bytes to the reader of a JPEG's EXIF orientation, then
// turns a small picture of sides the input chooses as it says, and back:
// the orientation must be one of the eight, and turning it back must give
// the picture as it was.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "pictures/ExifOrientation.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// The orientation that undoes this one: the two quarter turns undo each
// other, every other one undoes itself.
int Undoing(int orientation) { return orientation == 6 ? 8 : orientation == 8 ? 6 : orientation; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int orientation = JpegExifOrientation(data, size);
    Check(orientation >= 1 && orientation <= 8);

    const int width = size > 0 ? 1 + data[size - 1] % 7 : 1, height = 1 + static_cast<int>(size % 5);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * height * 4);
    std::iota(picture.begin(), picture.end(), std::uint8_t{0});  // every byte different
    std::vector<std::uint8_t> turned(picture.size()), back(picture.size());
    OrientPixels(picture.data(), width, height, orientation, turned.data());
    const bool swapped = OrientationSwapsSides(orientation);
    OrientPixels(turned.data(), swapped ? height : width, swapped ? width : height, Undoing(orientation), back.data());
    Check(back == picture);
    return 0;
}
