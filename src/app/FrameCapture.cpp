/*
 * Reads the current GL viewport back and writes it as a binary PPM file, and reads test settings
 * from the environment. CaptureFrameForTest reads its file name and tick only on its first call,
 * then saves a frame only for display 0 at that tick. SaveViewportPpm does the readback, and
 * WritePpm writes the file.
 */
#include "app/FrameCapture.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// An unset or empty variable gives -1; text that is not a number gives 0 from strtol.
long CaptureTick() {
    const char* tick = std::getenv("VANTREL_TEST_CAPTURE_TICK");
    return tick && *tick ? std::strtol(tick, nullptr, 10) : -1;
}

// Rows come back bottom-up; the file wants them top-down. Written under
// another name and renamed, so a reader never sees half a picture.
bool WritePpm(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb) {
    const std::string partial = path + ".tmp";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    const size_t row = static_cast<size_t>(width) * 3;
    for (int y = height - 1; y >= 0; --y) std::fwrite(rgb.data() + row * y, 1, row, out);
    return std::fclose(out) == 0 && std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace

bool SaveViewportPpm(const std::string& path) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    // Alignment 1 leaves no padding between rows, so each row is exactly width×3 bytes, as
    // WritePpm assumes. Under the default of 4, a 2-pixel row of 6 bytes would be padded to 8.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return WritePpm(path, width, height, rgb);
}

void CaptureFrameForTest(long tick, int displayIndex) {
    static const char* path = std::getenv("VANTREL_TEST_CAPTURE");
    // Both statics are set on the first call, so later changes to the variables have no effect.
    static const long captureTick = CaptureTick();
    if (!path || !*path || displayIndex != 0 || tick != captureTick) return;
    SaveViewportPpm(path);
}

std::vector<std::pair<int, int>> TestRipplePoints() {
    std::vector<std::pair<int, int>> points;
    const char* text = std::getenv("VANTREL_TEST_RIPPLES");
    int x = 0, y = 0, used = 0;
    // %n records how many characters the pair used, so text moves past it. Parsing stops at the
    // first piece that is not x,y: for example, "10,20 30,40" gives two points.
    while (text && std::sscanf(text, " %d,%d%n", &x, &y, &used) == 2) {
        points.emplace_back(x, y);
        text += used;
    }
    return points;
}
