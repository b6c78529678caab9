// One CFishModel09 Draw (1640 vertices through the bend matrix) under
// software OpenGL: the CPU time of the call, the calls alone and with the
// rasteriser's work finished. Prints numbers; asserts nothing.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "../tests/unit/engine_test_gl.h"
#include "tank_camera.h"
#include "models/FishModel09.h"
#include "platform/Random.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main() {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    plat::srand(1);
    CFishModel09 fish;
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fZ = -60;
    fish.m_fX = 1;
    constexpr int kDraws = 2000;
    std::printf("draws  finished  CPU per Draw (us)  wall per Draw (us)\n");
    for (bool finished : {false, true}) {
        const std::clock_t cpu = std::clock();
        const auto wall = Clock::now();
        for (int i = 0; i < kDraws; ++i) {
            glPushMatrix();
            glTranslatef(fish.m_fX, fish.m_fY, fish.m_fZ);
            fish.Draw(i % 25);
            glPopMatrix();
            if (finished) glFinish();
        }
        glFinish();
        const double cpuUs = 1e6 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kDraws;
        const std::chrono::duration<double, std::micro> spent = Clock::now() - wall;
        std::printf("%5d  %8s  %17.1f  %18.1f\n", kDraws, finished ? "yes" : "no", cpuUs, spent.count() / kDraws);
    }
    return 0;
}
