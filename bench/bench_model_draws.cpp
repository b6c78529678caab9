// One Draw of each of the dartfish, gourami, koi, catfish, sunfish and rice
// fish classes under software OpenGL: the CPU time of the call, with the
// rasteriser's work left pending and finished. Prints numbers; asserts
// nothing.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "../tests/unit/engine_test_gl.h"
#include "engine/FishClass.h"
#include "engine/Species.h"
#include "models/FishClassList.h"
#include "platform/Random.h"
#include "tank_camera.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Measured {
    const char* name;
    int species;  // drawn with this species' variant
};

void Measure(const Measured& m) {
    const FishClassInfo& info = *FindFishClass(GetSpecies(m.species).model);
    alignas(16) unsigned char storage[4096];
    if (info.size > sizeof storage) return;
    plat::srand(1);
    info.construct(storage);
    CFishBase& fish = *info.base(storage);
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fZ = -60;
    fish.m_fX = 1;
    DrawArgs args;
    args.variant = GetSpecies(m.species).variant;
    constexpr int kDraws = 2000;
    for (bool finished : {false, true}) {
        const std::clock_t cpu = std::clock();
        const auto wall = Clock::now();
        for (int i = 0; i < kDraws; ++i) {
            glPushMatrix();
            glTranslatef(fish.m_fX, fish.m_fY, fish.m_fZ);
            info.draw(fish, args);
            glPopMatrix();
            if (finished) glFinish();
        }
        glFinish();
        const double cpuUs = 1e6 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kDraws;
        const std::chrono::duration<double, std::micro> spent = Clock::now() - wall;
        std::printf("%-13s %4d  %8s  %17.1f  %18.1f\n", m.name, m.species, finished ? "yes" : "no", cpuUs,
                    spent.count() / kDraws);
    }
    info.destroy(storage);
}

}  // namespace

int main() {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    InstallBuiltInFishClasses();
    std::printf("class      species  finished  CPU per Draw (us)  wall per Draw (us)\n");
    for (const Measured& m : {Measured{"CFishModel12", 37}, Measured{"CFishModel12", 56}, Measured{"CFishModel13", 38},
                              Measured{"CFishKoi", 96}, Measured{"CFishNamazu", 82}, Measured{"CFishManbou", 80},
                              Measured{"CFishMedakaF", 79}})
        Measure(m);
    return 0;
}
