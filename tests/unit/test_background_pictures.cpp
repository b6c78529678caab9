// The own pictures as GL textures, in an offscreen context: what Add makes,
// each failure's message, and damaged or unusual picture files.
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <fstream>

// The encoder's own code leaves some aggregate members to their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "TempHome.h"
#include "custom_background_test.h"
#include "engine_test_gl.h"
#include "fake_main_context.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "pictures/PictureLevels.h"
#include "resources/PictureUpload.h"
#include "ui/BackgroundPictures.h"

namespace {

struct Pictures {
    TestGlContext gl;
    FakeMainContext context;
    BackgroundPictures textures{&context};
    bool ownImage = false, stopOwnImages = false;
    int curImageRow = -1;
    CustomBackgroundModel model{{ownImage, stopOwnImages, curImageRow}, textures};

    Pictures() { RecordMessages(); }
    // Every picture begun is made, or has failed, as the frame loop would
    // see it through.
    void MakeAll() {
        while (textures.Pump(BackgroundPictures::Clock::time_point::max()))
            if (!textures.WaitForWorkers()) break;
    }
};

using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A picture of width × height in one colour, encoded as "png" or "bmp".
Bytes Encoded(const char* format, int width, int height) {
    const Bytes rgb(static_cast<std::size_t>(width) * height * 3, 0x80);
    Bytes out;
    if (std::string(format) == "png")
        stbi_write_png_to_func(AppendBytes, &out, width, height, 3, rgb.data(), width * 3);
    else
        stbi_write_bmp_to_func(AppendBytes, &out, width, height, 3, rgb.data());
    return out;
}

// A valid PNG header declaring width × height pixels, then one pixel's data.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = Encoded("png", 1, 1);
    for (const auto& [at, side] : {std::pair{16, width}, std::pair{20, height}})
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
    return png;
}

std::string DataFile(const char* name) {
    return std::string(VANTREL_SOURCE_DIR) + "/tests/data/" + name;
}

Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

GLint TexParameter(GLuint texture, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint LevelParameter(GLuint texture, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
    return value;
}

}  // namespace

TEST(BackgroundPictures, AddMakesALinearClampedPowerOfTwoTexture) {
    Pictures p;
    if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
    TempHome home;
    const std::string path = home.root() + "/wide.png";
    WriteFile(path, Encoded("png", 300, 100));

    ASSERT_TRUE(p.model.AddImage(path));
    EXPECT_TRUE(p.model.IsListEmpty());  // its row comes once it is made
    p.MakeAll();
    ASSERT_EQ(p.model.Rows().size(), 1u);
    const GLuint texture = static_cast<GLuint>(p.model.m_arrTextures[0]);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(p.context.binds, 2);     // begun, then handed to GL
    EXPECT_EQ(p.context.releases, 2);  // no context left current
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(TexParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(texture, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(TexParameter(texture, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_WIDTH), 512);
    EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_HEIGHT), 128);
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());

    // A removed picture that is not on screen is deleted in the main context.
    p.model.OnRemoveImage(0);
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(p.context.releases, 3);
}

TEST(BackgroundPictures, EachFailureSaysWhyAndChangesNothing) {
    TempHome home;
    const std::string good = home.root() + "/good.png", text = home.root() + "/text.jpg",
                      large = home.root() + "/large.png";
    WriteFile(good, Encoded("png", 8, 8));
    WriteFile(text, Bytes{'h', 'e', 'l', 'l', 'o'});
    WriteFile(large, PngClaiming(12000, 8000));
    const struct {
        const char* name;
        bool view, exists, bindable;
        std::string path;
        std::string message;
        int releases;
    } cases[] = {
        {"no view", false, true, true, good, "Vantrel|未关联主窗口，无法加载纹理", 0},
        {"no main context", true, false, true, good, "Vantrel|主OpenGL上下文无效", 0},
        {"cannot bind", true, true, false, good, "Vantrel|绑定主上下文失败", 1},
        {"not a picture", true, true, true, text, "Vantrel|纹理加载失败：unknown image type", 1},
        {"missing file", true, true, true, home.root() + "/gone.png", "Vantrel|纹理加载失败：can't open file", 1},
        {"too large", true, true, true, large,
         "Vantrel|纹理加载失败：picture too large: 12000 × 8000 pixels (at most 64 million)", 1},
    };
    for (const auto& c : cases) {
        Pictures p;
        if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
        p.context.exists = c.exists;
        p.context.bindable = c.bindable;
        if (!c.view) p.textures.SetContext(nullptr);
        EXPECT_FALSE(p.model.AddImage(c.path)) << c.name;
        EXPECT_TRUE(p.model.IsListEmpty()) << c.name;
        EXPECT_EQ(p.model.m_arrTextures[0], 0) << c.name;
        EXPECT_EQ(plat::TakeRecordedMessages(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(p.context.releases, c.releases) << c.name;
    }
}

TEST(BackgroundPictures, DamagedAndUnusualFilesLoadOrSayWhy) {
    TempHome home;
    Bytes truncated = Encoded("png", 64, 64);
    truncated.resize(truncated.size() / 2);
    const struct {
        const char* name;
        Bytes bytes;
        bool loads;
    } cases[] = {
        {"text.jpg", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G'}, false},
        {"truncated.png", truncated, false},
        {"empty.png", Bytes{}, false},
        {"huge.png", PngClaiming(60000, 60000), false},
        {"too_large.png", PngClaiming(12000, 8000), false},
        {"progressive.jpg", FileBytes(DataFile("progressive.jpg")), true},
        {"interlaced.png", FileBytes(DataFile("interlaced.png")), true},
        {"deep16.png", FileBytes(DataFile("deep16.png")), true},
        {"plain.bmp", Encoded("bmp", 33, 17), true},
        // Kinds refused whole, as the README says.
        {"tiny.gif", FileBytes(DataFile("tiny.gif")), false},
        {"tiny.webp", FileBytes(DataFile("tiny.webp")), false},
        {"tiny.tif", FileBytes(DataFile("tiny.tif")), false},
        {"rle8.bmp", FileBytes(DataFile("rle8.bmp")), false},
    };
    for (const auto& c : cases) {
        Pictures p;
        if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
        const std::string path = home.root() + "/" + c.name;
        WriteFile(path, c.bytes);

        p.model.AddImage(path);
        p.MakeAll();
        EXPECT_EQ(p.model.Rows().size(), c.loads ? 1u : 0u) << c.name;
        std::vector<std::string> messages = plat::TakeRecordedMessages();
        EXPECT_EQ(messages.size(), c.loads ? 0u : 1u) << c.name;
        if (!c.loads && !messages.empty()) {
            EXPECT_EQ(messages[0].rfind("Vantrel|纹理加载失败：", 0), 0u) << c.name << ": " << messages[0];
        }

        // The restore path: the loader's own box, then the path's.
        p.model.AddImageFile(path);
        p.MakeAll();
        EXPECT_EQ(p.model.Rows().size(), c.loads ? 2u : 0u) << c.name;
        messages = plat::TakeRecordedMessages();
        const std::vector<std::string> restoreFailure = {"Error|Failed to load texture",
                                                         "Vantrel|(" + path + ")image loading error."};
        EXPECT_EQ(messages, c.loads ? std::vector<std::string>{} : restoreFailure) << c.name;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
    }
}

TEST(BackgroundPictures, MadeABandAtATimeAndListedInTheOrderAdded) {
    Pictures p;
    if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
    TempHome home;
    const std::string big = home.root() + "/big.png", small = home.root() + "/small.png";
    WriteFile(big, Encoded("png", 1500, 1000));
    WriteFile(small, Encoded("png", 8, 8));
    p.textures.SetLargestDisplaySide(600);

    ASSERT_TRUE(p.model.AddImage(big));
    ASSERT_TRUE(p.model.AddImage(small));
    ASSERT_EQ(p.model.PendingAdds(), 2);
    // The small picture is prepared long before the big one, yet its row
    // waits; the big one takes several pumps and is never ready half made.
    int pumps = 0;
    while (p.textures.Pump(BackgroundPictures::Clock::now())) {
        ++pumps;
        if (p.model.IsListEmpty()) {
            EXPECT_EQ(p.textures.Pending(), 2) << "pump " << pumps;
        }
        if (!p.textures.WaitForWorkers() && p.textures.Pending() == 0) break;
    }
    EXPECT_GT(pumps, 2);
    ASSERT_EQ(p.model.Rows().size(), 2u);
    EXPECT_EQ(p.model.Rows()[0].path, big);
    EXPECT_EQ(p.model.Rows()[1].path, small);
    // Kept to the largest display: 1500 × 1000 rounds up to 2048 × 1024,
    // at most the 1024 at or above its 600.
    const GLuint texture = static_cast<GLuint>(p.model.m_arrTextures[0]);
    EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_WIDTH), 1024);
    EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_HEIGHT), 1024);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Laying out a texture's storage cannot be split, so a pump with less time
// left than it needs passes it over; one with room lays it out, and a
// picture passed over often enough is laid out all the same.
TEST(BackgroundPictures, StorageIsLaidOutOnlyInAPumpWithRoom) {
    using Clock = BackgroundPictures::Clock;
    Pictures p;
    if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
    TempHome home;
    const std::string path = home.root() + "/small.png";
    WriteFile(path, Encoded("png", 64, 64));
    const auto shortOfRoom = [] {
        return Clock::now() + BackgroundPictures::kLayoutRoom - std::chrono::milliseconds(1);
    };
    const GLuint first = static_cast<GLuint>(p.textures.StartAdded(path));
    const GLuint second = static_cast<GLuint>(p.textures.StartAdded(path));
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);

    // Both prepared, and handed over by pumps short of room only.
    p.textures.Pump(shortOfRoom());
    while (p.textures.WaitForWorkers()) p.textures.Pump(shortOfRoom());
    for (const GLuint texture : {first, second}) {
        EXPECT_FALSE(p.textures.IsReady(static_cast<int>(texture)));
        EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_WIDTH), 0) << "texture " << texture;
    }

    // A pump with room lays out the first one's storage, and only that one.
    p.textures.Pump(Clock::now() + 2 * BackgroundPictures::kLayoutRoom);
    EXPECT_TRUE(p.textures.IsReady(static_cast<int>(first)));
    EXPECT_EQ(LevelParameter(first, GL_TEXTURE_WIDTH), 64);
    EXPECT_FALSE(p.textures.IsReady(static_cast<int>(second)));

    int pumps = 0;
    while (!p.textures.IsReady(static_cast<int>(second)) && pumps < 2 * BackgroundPictures::kMaxLayoutWaits) {
        p.textures.Pump(shortOfRoom());
        ++pumps;
    }
    EXPECT_EQ(pumps, BackgroundPictures::kMaxLayoutWaits);
    EXPECT_EQ(LevelParameter(second, GL_TEXTURE_WIDTH), 64);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(BackgroundPictures, RestoredPicturesAreMipmappedAndRepeat) {
    Pictures p;
    if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
    TempHome home;
    const std::string path = home.root() + "/wall.png";
    WriteFile(path, Encoded("png", 300, 100));
    p.model.AddImageFile(path);
    ASSERT_EQ(p.model.Rows().size(), 1u);
    const int texture = p.model.m_arrTextures[0];
    EXPECT_FALSE(p.textures.IsReady(texture));
    p.MakeAll();
    EXPECT_TRUE(p.textures.IsReady(texture));
    const GLuint name = static_cast<GLuint>(texture);
    EXPECT_EQ(LevelParameter(name, GL_TEXTURE_WIDTH), 256);  // the nearest power of two
    EXPECT_EQ(LevelParameter(name, GL_TEXTURE_HEIGHT), 128);
    EXPECT_EQ(TexParameter(name, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(TexParameter(name, GL_TEXTURE_WRAP_S), GL_REPEAT);
    GLint last = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 8, GL_TEXTURE_WIDTH, &last);
    EXPECT_EQ(last, 1);  // every level down to 1 × 1
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
}

TEST(PictureUpload, ABandAStepUntilEveryLevelIsIn) {
    TestGlContext gl;
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
    PictureLevels picture;
    std::string error;
    PictureRequest request;
    request.mipmaps = true;
    ASSERT_TRUE(PreparePicture(Encoded("png", 512, 512), request, picture, error)) << error;
    const std::vector<std::uint8_t> level0 = picture.levels[0].pixels;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    PictureUpload upload(texture, std::move(picture), true);

    // A megabyte of level 0 alone takes four bands; a step whose time is up
    // still does one.
    int steps = 1;
    while (!upload.Step(PictureUpload::Clock::now())) ++steps;
    EXPECT_GE(steps, 4);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    std::vector<std::uint8_t> back(level0.size());
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
    EXPECT_EQ(back, level0);
    EXPECT_EQ(TexParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(TexParameter(texture, GL_TEXTURE_WRAP_T), GL_REPEAT);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(BackgroundPictures, TheRestoredListTakesOverThePicturesBegunEarly) {
    Pictures p;
    if (!p.gl.Available()) GTEST_SKIP() << "no offscreen OpenGL";
    TempHome home;
    const std::string path = home.root() + "/wall.png";
    WriteFile(path, Encoded("png", 8, 8));  // every byte 0x80
    plat::WriteProfileString(SettingsPath(), "Custom Images", "ImageList0", path);
    plat::WriteProfileString(SettingsPath(), "Custom Images", "ImageSum", "1");

    BeginRestoredPicturesEarly(0);
    // The file changes after it was begun: the list gets the picture as it
    // was begun, not a second decoding of the new file.
    Bytes other(static_cast<std::size_t>(8) * 8 * 3, 0x10), encoded;
    stbi_write_png_to_func(AppendBytes, &encoded, 8, 8, 3, other.data(), 8 * 3);
    WriteFile(path, encoded);
    p.model.LoadSettings();
    ASSERT_EQ(p.model.Rows().size(), 1u);
    p.MakeAll();
    const GLuint texture = static_cast<GLuint>(p.model.m_arrTextures[0]);
    std::vector<std::uint8_t> texels(8 * 8 * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[0], 0x80);
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
}
