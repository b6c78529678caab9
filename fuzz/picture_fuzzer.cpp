// Feeds arbitrary bytes to everything that reads a picture without GL: the
// bitmap headers and palette, the fit to a texture size, the mipmap
// reader's form and the decoder of the user's pictures.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/BmpImage.h"
#include "pictures/UserPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BmpImage image;
    if (ParseBmp(std::vector<std::uint8_t>(data, data + size), image)) {
        PreparedImage fit;
        FitBmpImage(image, 4096, fit);
        FitBmpImage(image, 64, fit);
    }
    BmpInfo info;
    const std::vector<std::uint8_t> rgb = ParseBmpRgb(data, size, info);
    if (!rgb.empty()) RgbToRgba(rgb);
    RgbaPicture picture;
    if (DecodePicture(data, size, picture)) RowsBottomUp(picture);
    return 0;
}
