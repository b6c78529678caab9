// One Draw of each of the guppy, stickleback, sculpin, tuna, ray, dartfish,
// gourami, koi, catfish, sunfish and rice fish model classes (every variant
// form) under software OpenGL: the CPU time of the
// call with the rasteriser's work finished. Prints numbers; asserts nothing.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "../tests/unit/engine_test_gl.h"
#include "engine/FishClass.h"
#include "models/FishGuppyBlueGrass.h"
#include "models/FishHariyoM.h"
#include "models/FishKazika.h"
#include "models/FishKihada.h"
#include "models/FishKoi.h"
#include "models/FishManbou.h"
#include "models/FishManta.h"
#include "models/FishMedakaF.h"
#include "models/FishModel12.h"
#include "models/FishModel13.h"
#include "models/FishNamazu.h"
#include "platform/Random.h"
#include "tank_camera.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDraws = 2000;

template <class T>
void Measure(const char* name, int variant) {
    static const FishClassInfo info = DescribeFishClass<T>(name);
    plat::srand(1);
    T fish;
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fZ = -60;
    fish.m_fX = 1;
    const std::clock_t cpu = std::clock();
    const auto wall = Clock::now();
    for (int i = 0; i < kDraws; ++i) {
        glPushMatrix();
        glTranslatef(fish.m_fX, fish.m_fY, fish.m_fZ);
        info.draw(fish, DrawArgs{variant, 0});
        glPopMatrix();
        glFinish();
    }
    const double cpuUs = 1e6 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kDraws;
    const std::chrono::duration<double, std::micro> spent = Clock::now() - wall;
    std::printf("%-20s %7d  %17.1f  %18.1f\n", name, variant, cpuUs, spent.count() / kDraws);
}

}  // namespace

int main() {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    std::printf("%-20s %7s  %17s  %18s\n", "class", "variant", "CPU per Draw (us)", "wall per Draw (us)");
    for (int variant : {0, 3, 4, 5, 7}) Measure<CFishGuppyBlueGrass>("CFishGuppyBlueGrass", variant);
    Measure<CFishHariyoM>("CFishHariyoM", 0);
    Measure<CFishKazika>("CFishKazika", 0);
    Measure<CFishKihada>("CFishKihada", 0);
    for (int variant : {0, 3, 4, 5}) Measure<CFishManta>("CFishManta", variant);
    for (int variant : {0, 2, 3}) Measure<CFishModel12>("CFishModel12", variant);
    Measure<CFishModel13>("CFishModel13", 0);
    for (int variant : {0, 2}) Measure<CFishKoi>("CFishKoi", variant);
    Measure<CFishNamazu>("CFishNamazu", 0);
    Measure<CFishManbou>("CFishManbou", 0);
    Measure<CFishMedakaF>("CFishMedakaF", 0);
    return 0;
}
