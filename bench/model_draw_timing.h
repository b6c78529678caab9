#pragma once

// The CPU and wall time of one model class's Draw under software OpenGL,
// the calls alone and with the rasteriser's work finished, one table row
// each.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "../tests/unit/engine_test_gl.h"
#include "platform/Random.h"
#include "tank_camera.h"

// A fish of class Fish in mid-tank, as the population code places one.
template <class Fish>
Fish BenchFish() {
    plat::srand(1);
    Fish fish;
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fZ = -60;
    fish.m_fX = 1;
    return fish;
}

// Runs timings() in an offscreen context under the tank's camera, below
// the table's header: a benchmark's whole main.
template <class Timings>
int TimeInTank(Timings timings) {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    std::printf("%-10s  draws  finished  CPU per Draw (us)  wall per Draw (us)\n", "drawing");
    timings();
    return 0;
}

// draw(i) draws the fish for the i-th time, inside the fish pass's matrix.
template <class Fish, class DrawOnce>
void TimeDraws(const char* label, Fish& fish, DrawOnce draw) {
    constexpr int kDraws = 2000;
    for (bool finished : {false, true}) {
        const std::clock_t cpu = std::clock();
        const auto wall = std::chrono::steady_clock::now();
        for (int i = 0; i < kDraws; ++i) {
            glPushMatrix();
            glTranslatef(fish.m_fX, fish.m_fY, fish.m_fZ);
            draw(i);
            glPopMatrix();
            if (finished) glFinish();
        }
        glFinish();
        const double cpuUs = 1e6 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kDraws;
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - wall;
        std::printf("%-10s  %5d  %8s  %17.1f  %18.1f\n", label, kDraws, finished ? "yes" : "no", cpuUs,
                    spent.count() / kDraws);
    }
}
