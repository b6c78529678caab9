// One Draw of each fish model class under software OpenGL: the CPU time of
// the call, taken with the first species of the class in the species table
// and its variant. Prints numbers; asserts nothing.
#include <GL/gl.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <set>

#include "../tests/unit/engine_test_gl.h"
#include "engine/Species.h"
#include "platform/Random.h"
#include "tank_camera.h"

namespace {

constexpr int kDraws = 2000;

// The CPU microseconds of one Draw of a fish of the species, averaged.
double CpuPerDraw(const FishClassInfo& cls, int species) {
    std::unique_ptr<unsigned char[]> storage(new unsigned char[cls.size + cls.align]);
    void* at = storage.get();
    std::size_t space = cls.size + cls.align;
    at = std::align(cls.align, cls.size, at, space);
    cls.construct(at);
    CFishBase& fish = *cls.base(at);
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fX = 1;
    fish.m_fZ = -60;
    const unsigned noCao[18] = {};
    const DrawArgs args = SpeciesDrawArgs(species, noCao);
    const std::clock_t cpu = std::clock();
    for (int i = 0; i < kDraws; ++i) {
        glPushMatrix();
        glTranslatef(fish.m_fX, fish.m_fY, fish.m_fZ);
        cls.draw(fish, args);
        glPopMatrix();
    }
    glFinish();
    const double us = 1e6 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kDraws;
    cls.destroy(at);
    return us;
}

}  // namespace

int main() {
    TestGlContext gl;
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(800, 600);
    plat::srand(1);
    std::printf("class                species  CPU per Draw (us)\n");
    std::set<const FishClassInfo*> seen;
    for (int species = 0; species < kSpeciesTableSize; ++species) {
        const FishClassInfo* cls = FindFishClass(GetSpecies(species).model);
        if (!cls || !seen.insert(cls).second) continue;
        std::printf("%-20s %7d  %17.1f\n", cls->name, species, CpuPerDraw(*cls, species));
    }
    return 0;
}
