#include "pictures/PictureLevels.h"

#include <cstring>

#include "pictures/ImageScale.h"
#include "pictures/UserPicture.h"

namespace {

using Level = PictureLevels::Level;

// The rounded mean of four 8-bit samples.
std::uint8_t Mean4(unsigned a, unsigned b, unsigned c, unsigned d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

// Halves both sides of RGBA rows `stride` bytes apart (negative to read
// upwards): each texel the mean of the 2 × 2 it covers. Sides of 1 stay 1.
Level Halved(const std::uint8_t* src, int width, int height, std::ptrdiff_t stride) {
    Level out;
    out.width = width > 1 ? width / 2 : 1;
    out.height = height > 1 ? height / 2 : 1;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const int dx = width > 1 ? 4 : 0;
    const std::ptrdiff_t dy = height > 1 ? stride : 0;
    std::uint8_t* dst = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* top = src + static_cast<std::ptrdiff_t>(y) * (height > 1 ? 2 : 1) * stride;
        const std::uint8_t* bottom = top + dy;
        for (int x = 0; x < out.width; ++x) {
            const int i = x * (width > 1 ? 8 : 4);
            for (int c = 0; c < 4; ++c)
                *dst++ = Mean4(top[i + c], top[i + dx + c], bottom[i + c], bottom[i + dx + c]);
        }
    }
    return out;
}

bool IsPowerOfTwoMultiple(int side, int of) {
    if (of <= 0 || side < of || side % of != 0) return false;
    const int factor = side / of;
    return (factor & (factor - 1)) == 0;
}

// Each texel the rounded mean of the fx × fy block it covers; the source
// rows `stride` bytes apart (negative to read upwards).
Level Reduced(const std::uint8_t* src, std::ptrdiff_t stride, int width, int fx, int height, int fy) {
    Level out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const unsigned count = static_cast<unsigned>(fx * fy);
    std::vector<unsigned> sums(static_cast<std::size_t>(width) * 4);
    std::uint8_t* dst = out.pixels.data();
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int row = 0; row < fy; ++row) {
            const std::uint8_t* p = src + static_cast<std::ptrdiff_t>(y * fy + row) * stride;
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < fx; ++k, p += 4)
                    for (int c = 0; c < 4; ++c) sums[static_cast<std::size_t>(x) * 4 + c] += p[c];
        }
        for (unsigned sum : sums) *dst++ = static_cast<std::uint8_t>((sum + count / 2) / count);
    }
    return out;
}

}  // namespace

Level HalvedLevel(const Level& level) {
    return Halved(level.pixels.data(), level.width, level.height, static_cast<std::ptrdiff_t>(level.width) * 4);
}

bool ProbePicture(const std::vector<std::uint8_t>& file, std::string& error) {
    if (CheckPictureHeader(file.data(), file.size())) return true;
    error = LastPictureError();
    return false;
}

bool PreparePicture(const std::vector<std::uint8_t>& file, const PictureRequest& request, PictureLevels& out,
                    std::string& error) {
    DecodedPixels decoded;
    if (!DecodePixels(file.data(), file.size(), decoded)) {
        error = LastPictureError();
        return false;
    }
    const TextureShape shape = PictureTextureShape(decoded.width, decoded.height, request.rounding,
                                                   request.largestDisplaySide, request.maxTextureSize);
    // The rows are read from the bottom up, so the picture's top row ends at t = 1.
    const std::ptrdiff_t topDown = static_cast<std::ptrdiff_t>(decoded.width) * 4;
    const std::uint8_t* bottomRow = decoded.pixels.get() + (decoded.height - 1) * topDown;

    // A picture whose sides are its texture's times powers of two is
    // reduced by plain block means: cheap, and the very texels the general
    // scaler's area average would give.
    Level level;
    int width = decoded.width, height = decoded.height;
    if (IsPowerOfTwoMultiple(width, shape.width) && IsPowerOfTwoMultiple(height, shape.height) &&
        (width > shape.width || height > shape.height)) {
        level = Reduced(bottomRow, -topDown, shape.width, width / shape.width, shape.height, height / shape.height);
        decoded.pixels.reset();
        width = level.width;
        height = level.height;
    }
    // A reduced level is already bottom-up; the decoder's rows are read upwards.
    const bool reduced = !decoded.pixels;
    const std::uint8_t* first = reduced ? level.pixels.data() : bottomRow;
    const std::ptrdiff_t stride = (reduced ? 1 : -1) * static_cast<std::ptrdiff_t>(width) * 4;
    if (width != shape.width || height != shape.height) {
        std::vector<std::uint8_t> scaled = ScaleImage(first, width, height, 4, stride, shape.width, shape.height);
        level = Level{shape.width, shape.height, std::move(scaled)};
    } else if (!reduced) {
        level = Level{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
        for (int y = 0; y < height; ++y)
            std::memcpy(level.pixels.data() + static_cast<std::size_t>(y) * width * 4, first + y * stride,
                        static_cast<std::size_t>(width) * 4);
    }
    decoded.pixels.reset();

    out.levels.clear();
    out.levels.push_back(std::move(level));
    while (request.mipmaps && (out.levels.back().width > 1 || out.levels.back().height > 1))
        out.levels.push_back(HalvedLevel(out.levels.back()));
    return true;
}
