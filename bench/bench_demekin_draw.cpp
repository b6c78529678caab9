// One CFishDemeKin Draw under software OpenGL: the plain telescope eye
// (kind -1, 932 vertices) and the hooded kind 19 (5584 vertices, the
// heaviest fish), the calls alone and with the rasteriser's work finished.
// Prints numbers; asserts nothing.
#include <cstdio>

#include "../tests/unit/engine_test_gl.h"
#include "model_draw_timing.h"
#include "models/FishDemeKin.h"
#include "tank_camera.h"

int main() {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    CFishDemeKin fish = BenchFish<CFishDemeKin>();
    PrintDrawTimingHeader();
    TimeDraws("kind -1", fish, [&](int) { fish.Draw(-1, 0); });
    TimeDraws("kind 19", fish, [&](int) { fish.Draw(19, 0); });
    return 0;
}
