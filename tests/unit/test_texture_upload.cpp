// What every road from a picture file to a texture leaves in texture memory,
// read back from GL: a picture of four coloured quarters goes in, and each
// texel must hold its quarter's colour, with the picture's bottom row at
// t = 0 and its top row at t = 1, at level 0 and at a smaller level.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "TempHome.h"
#include "bmp_test_file.h"
#include "custom_background_test.h"
#include "engine_test_gl.h"
#include "fake_main_context.h"
#include "resources/Textures.h"
#include "ui/BackgroundPictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Quarters as the viewer sees the picture: bottom left, bottom right, top
// left, top right. Orange turns blue when red and blue trade places.
using Quarters = std::array<Rgba, 4>;
constexpr Quarters kOpaque = {{{255, 128, 0, 255}, {30, 200, 60, 255}, {20, 60, 230, 255}, {250, 230, 40, 255}}};
constexpr Quarters kTranslucent = {{{255, 128, 0, 255}, {30, 200, 60, 160}, {20, 60, 230, 96}, {250, 230, 40, 32}}};
// The backgrounds' reader turns pure black, and only that, transparent.
constexpr Quarters kBlackCorner = {{{255, 128, 0, 255}, {30, 200, 60, 255}, {20, 60, 230, 255}, {0, 0, 0, 0}}};

int QuarterOf(int x, int y, int width, int height, bool rowsTopDown) {
    const bool top = rowsTopDown ? y < height / 2 : y >= height / 2;
    return (top ? 2 : 0) + (x >= width / 2 ? 1 : 0);
}

// A plain uncompressed bitmap, rows bottom-up: 8 bits through a palette of
// the four colours, or 24 and 32 bits in blue-green-red(-alpha) order.
Bytes BitmapFile(int width, int height, int bits, const Quarters& quarters) {
    const std::size_t palette = bits == 8 ? 4 * 4 : 0;
    const std::size_t rowBytes = static_cast<std::size_t>((bits * width + 31) / 32 * 4);
    Bytes file(54 + palette + rowBytes * height, 0);
    PutBmpHeaders(file, width, height, bits, palette, bits == 8 ? 4 : 0, static_cast<std::uint32_t>(rowBytes * height));
    for (int q = 0; q < 4 && bits == 8; ++q)
        Put(file, 54 + 4 * q, quarters[q].b | quarters[q].g << 8 | quarters[q].r << 16, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int q = QuarterOf(x, y, width, height, false);
            std::uint8_t* p = &file[54 + palette + rowBytes * y + static_cast<std::size_t>(x) * bits / 8];
            if (bits == 8) {
                p[0] = static_cast<std::uint8_t>(q);
                continue;
            }
            p[0] = quarters[q].b, p[1] = quarters[q].g, p[2] = quarters[q].r;
            if (bits == 32) p[3] = quarters[q].a;
        }
    return file;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A PNG, rows top-down as the format stores them.
Bytes Png(int width, int height, const Quarters& quarters) {
    Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba& c = quarters[QuarterOf(x, y, width, height, true)];
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    Bytes out;
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

// The user's picture through the road the Custom Background dialog takes:
// begun, prepared by the workers, handed to GL a band of rows per pump.
GLuint OwnPicture(const std::string& path, bool restored) {
    FakeMainContext context;
    BackgroundPictures pictures(&context);
    const int texture = restored ? pictures.StartRestored(path) : pictures.StartAdded(path);
    while (pictures.Pump(BackgroundPictures::Clock::time_point::min()))
        if (!pictures.WaitForWorkers() && pictures.Pending() == 0) break;
    return static_cast<GLuint>(texture);
}

struct Level {
    int width = 0, height = 0;
    Bytes rgba;
};

Level ReadLevel(GLuint texture, int level) {
    Level out;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &out.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &out.height);
    if (out.width <= 0 || out.height <= 0) return out;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    return out;
}

// Every texel of the level holds its quarter's colour (row 0 is t = 0, the
// picture's bottom). A picture enlarged by the scaler blends the two texels
// either side of a quarter's edge, which are left out then.
void ExpectQuarters(const std::string& what, const Level& level, const Quarters& quarters, bool blendsAtEdges) {
    ASSERT_GT(level.width, 0) << what << ": no such level";
    int wrong = 0;
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x) {
            const float dx = std::fabs(x + 0.5f - level.width / 2.0f), dy = std::fabs(y + 0.5f - level.height / 2.0f);
            if (blendsAtEdges && (dx < 1 || dy < 1)) continue;
            const Rgba& want = quarters[QuarterOf(x, y, level.width, level.height, false)];
            const std::uint8_t* got = &level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4];
            const int want4[4] = {want.r, want.g, want.b, want.a};
            bool same = true;
            for (int c = 0; c < 4; ++c) same = same && std::abs(got[c] - want4[c]) <= 3;
            if (!same && wrong++ == 0)
                ADD_FAILURE() << what << ", " << level.width << " x " << level.height << ", texel (" << x << ", "
                              << y << "): got " << +got[0] << " " << +got[1] << " " << +got[2] << " " << +got[3]
                              << ", want " << want4[0] << " " << want4[1] << " " << want4[2] << " " << want4[3];
        }
    EXPECT_EQ(wrong, 0) << what << ": texels of the wrong colour";
}

// The first level past 0 whose sides are both at least `side`, or 0.
int SmallerLevel(GLuint texture, int side) {
    for (int level = 1; level < 16; ++level) {
        const Level l = ReadLevel(texture, level);
        if (l.width == 0) return 0;
        if (l.width >= side && l.height >= side) return level;
    }
    return 0;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(TextureUpload, EveryRoadKeepsColoursAndRows) {
    TestGlContext gl(64, 64);
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    TempHome home;
    RecordMessages();
    enum Road { Bitmap, Background, AddedPicture, RestoredPicture };
    const struct {
        const char* what;
        Road road;
        int width, height, bits;  // bits 0: a PNG
        const Quarters& quarters;
        bool blendsAtEdges, mipmapped;
        int levelSides[2];  // level 0's sides the road must give
    } rows[] = {
        {"8-bit bitmap, power-of-two sides", Bitmap, 8, 8, 8, kOpaque, false, false, {8, 8}},
        {"8-bit bitmap, scaled", Bitmap, 12, 6, 8, kOpaque, true, false, {16, 8}},
        {"24-bit bitmap, as stored", Bitmap, 8, 8, 24, kOpaque, false, false, {8, 8}},
        {"24-bit bitmap, scaled", Bitmap, 12, 6, 24, kOpaque, true, false, {16, 8}},
        {"32-bit bitmap, as stored", Bitmap, 8, 8, 32, kTranslucent, false, false, {8, 8}},
        {"32-bit bitmap, scaled", Bitmap, 12, 6, 32, kTranslucent, true, false, {16, 8}},
        {"background, power-of-two sides", Background, 8, 8, 24, kBlackCorner, false, true, {8, 8}},
        {"background, scaled by the mipmap builder", Background, 12, 6, 24, kBlackCorner, false, true, {16, 8}},
        {"own picture added", AddedPicture, 12, 6, 0, kTranslucent, true, false, {16, 8}},
        {"own picture restored, in bands", RestoredPicture, 512, 512, 0, kTranslucent, false, true, {512, 512}},
        {"own picture restored, scaled", RestoredPicture, 20, 10, 0, kOpaque, true, true, {16, 8}},
    };
    int n = 0;
    for (const auto& row : rows) {
        const std::string path = home.root() + "/picture" + std::to_string(n++) + (row.bits ? ".bmp" : ".png");
        WriteFile(path, row.bits ? BitmapFile(row.width, row.height, row.bits, row.quarters)
                                 : Png(row.width, row.height, row.quarters));
        GLuint texture = 0;
        switch (row.road) {
            case Bitmap: LoadBmpTexture(path, texture); break;
            case Background: LoadMipmappedTexture(path, texture); break;
            case AddedPicture: texture = OwnPicture(path, false); break;
            case RestoredPicture: texture = OwnPicture(path, true); break;
        }
        ASSERT_NE(texture, 0u) << row.what;
        const Level top = ReadLevel(texture, 0);
        EXPECT_EQ(top.width, row.levelSides[0]) << row.what;
        EXPECT_EQ(top.height, row.levelSides[1]) << row.what;
        ExpectQuarters(std::string(row.what) + ", level 0", top, row.quarters, row.blendsAtEdges);
        if (row.mipmapped) {
            const int smaller = SmallerLevel(texture, row.blendsAtEdges ? 4 : 2);
            ASSERT_GT(smaller, 0) << row.what << ": no smaller level";
            ExpectQuarters(std::string(row.what) + ", level " + std::to_string(smaller), ReadLevel(texture, smaller),
                           row.quarters, row.blendsAtEdges);
        }
        glDeleteTextures(1, &texture);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << row.what;
    }
}
