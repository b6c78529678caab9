// The user's own pictures with software OpenGL: adding one 4000 x 3000 JPEG
// (the display frames stall while it loads) and restoring a list of ten
// 1920 x 1080 JPEGs at start-up. Prints numbers; asserts nothing.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The encoder's own code leaves some aggregate members to their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "../tests/unit/engine_test_gl.h"
#include "platform/Profile.h"
#include "platform/TempDir.h"
#include "ui/BackgroundPictures.h"

namespace {

using Clock = std::chrono::steady_clock;

// The offscreen context is the main one and stays current.
class CurrentContext : public MainContext {
public:
    bool Exists() const override { return true; }
    bool MakeCurrent() override { return true; }
    void Release() override {}
};

// A photograph-like picture: smooth gradients with fine noise, so the
// encoder cannot shrink it to nothing.
void WriteJpeg(const std::string& path, int width, int height) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    unsigned noise = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            p[0] = static_cast<unsigned char>(x * 255 / width);
            p[1] = static_cast<unsigned char>(y * 255 / height);
            p[2] = static_cast<unsigned char>((noise >> 16) & 63);
        }
    stbi_write_jpg(path.c_str(), width, height, 3, rgb.data(), 90);
}

double MedianMs(int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        glFinish();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main() {
    TestGlContext gl(64, 64);
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL\n");
        return 0;
    }
    char tmpl[] = "/tmp/vantrel-bench-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    setenv("VANTREL_TEST_MESSAGES", "record", 1);

    CurrentContext context;
    BackgroundPictures textures(&context);
    bool ownImage = false, stopOwnImages = false;
    int curImageRow = -1;
    CustomBackgroundModel model({ownImage, stopOwnImages, curImageRow}, textures);

    const std::string big = dir + "/big.jpg";
    WriteJpeg(big, 4000, 3000);
    const double addMs = MedianMs(5, [&] {
        model.AddImage(big);
        model.OnRemoveAllImages();
    });
    std::printf("AddImage, 4000 x 3000 JPEG: %.0f ms (median of 5)\n", addMs);

    std::string section;
    for (int i = 0; i < 10; ++i) {
        const std::string path = dir + "/wall" + std::to_string(i) + ".jpg";
        WriteJpeg(path, 1920, 1080);
        plat::WriteProfileString(SettingsPath(), "Custom Images", "ImageList" + std::to_string(i), path);
    }
    plat::WriteProfileString(SettingsPath(), "Custom Images", "ImageSum", "10");
    const double restoreMs = MedianMs(3, [&] { model.LoadSettings(); });
    std::printf("LoadSettings, ten 1920 x 1080 JPEGs: %.0f ms (median of 3), %zu rows\n", restoreMs,
                model.Rows().size());

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
