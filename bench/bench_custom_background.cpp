// The user's own pictures with software OpenGL, kept to a 1920 x 1080
// display: adding one 4096 x 4096 JPEG, and restoring a list of ten of
// them as at start-up. The workers decode; what counts for the frames is the
// main thread's share: the add itself and each pump of the frame loop (a
// tick gives the pictures what its frames leave, at most 8 ms). Prints
// numbers; asserts nothing.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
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

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Pumps as the frame loop does, a tick's share at a time, until `done`;
// prints the longest pump and the main thread's whole share.
void PumpLikeTheFrames(BackgroundPictures& pictures, const std::function<bool()>& done, const char* what,
                       Clock::time_point start) {
    double longest = 0, total = 0;
    int pumps = 0;
    while (!done()) {
        const auto pump = Clock::now();
        pictures.Pump(pump + std::chrono::milliseconds(8));
        glFinish();
        const double ms = MsSince(pump);
        longest = std::max(longest, ms);
        total += ms;
        ++pumps;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::printf("%s: %.0f ms; %d pumps, the longest %.1f ms, %.0f ms on the main thread in all\n", what,
                MsSince(start), pumps, longest, total);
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
    textures.SetLargestDisplaySide(1920);
    bool ownImage = false, stopOwnImages = false;
    int curImageRow = -1;
    CustomBackgroundModel model({ownImage, stopOwnImages, curImageRow}, textures);

    const std::string big = dir + "/big.jpg";
    WriteJpeg(big, 4096, 4096);
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        model.AddImage(big);
        std::printf("AddImage, 4096 x 4096 JPEG: %.1f ms on the main thread, then\n", MsSince(start));
        PumpLikeTheFrames(textures, [&] { return !model.IsListEmpty(); }, "  made", start);
        model.OnRemoveAllImages();
    }

    for (int i = 0; i < 10; ++i) {
        const std::string path = dir + "/wall" + std::to_string(i) + ".jpg";
        WriteJpeg(path, 4096, 4096);
        plat::WriteProfileString(SettingsPath(), "Custom Images", "ImageList" + std::to_string(i), path);
    }
    plat::WriteProfileString(SettingsPath(), "Custom Images", "ImageSum", "10");
    plat::WriteProfileString(SettingsPath(), "Custom Images", "OwnImage", "1");
    plat::WriteProfileString(SettingsPath(), "Custom Images", "CycImage", "1");
    const auto start = Clock::now();
    model.LoadSettings();
    std::printf("LoadSettings, ten 4096 x 4096 JPEGs: %.0f ms, %zu rows\n", MsSince(start), model.Rows().size());
    model.ShowFirstPicture();
    PumpLikeTheFrames(textures, [&] { return model.AwaitedTexture() == 0; }, "  the first picture shown", start);
    PumpLikeTheFrames(textures, [&] { return textures.Pending() == 0; }, "  all ten made", start);

    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
