// One CFishModel09 Draw (1640 vertices through the bend matrix) under
// software OpenGL: the CPU time of the call, the calls alone and with the
// rasteriser's work finished. Prints numbers; asserts nothing.
#include <cstdio>

#include "../tests/unit/engine_test_gl.h"
#include "model_draw_timing.h"
#include "models/FishModel09.h"
#include "tank_camera.h"

int main() {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    CFishModel09 fish = BenchFish<CFishModel09>();
    PrintDrawTimingHeader();
    TimeDraws("kinds 0-24", fish, [&](int i) { fish.Draw(i % 25); });
    return 0;
}
