// The CPU time of one Draw of each model class under software OpenGL: one
// fish of the class's first species, drawn (and moved) again and again on a
// 1920 x 1080 offscreen display, turning now and then so its body bends.
// Prints numbers; asserts nothing.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../tests/unit/engine_test_gl.h"
#include "tank_camera.h"
#include "engine/FishArray.h"
#include "engine/Species.h"
#include "platform/Random.h"

namespace {

constexpr int kDraws = 4000;

// The CPU microseconds of one Draw of the first fish of species s.
double MicrosecondsPerDraw(CFishArray& fish, int s) {
    const unsigned texCao[18] = {};
    const DrawArgs args = SpeciesDrawArgs(s, texCao);
    const std::clock_t start = std::clock();
    for (int d = 0; d < kDraws; ++d) {
        CFishBase& f = fish[0];
        if (d % 200 == 0) f.m_fYawTarget = f.m_fYawTarget > 90.0f ? 0.0f : 180.0f;
        glPushMatrix();
        glTranslatef(f.m_fX, f.m_fY, f.m_fZ);
        fish.Draw(0, args);
        glPopMatrix();
    }
    glFinish();
    return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kDraws;
}

}  // namespace

int main() {
    TestGlContext gl(1920, 1080);
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    SetTankCamera(1920, 1080);
    glEnable(GL_TEXTURE_2D);
    std::printf("class               species  CPU per Draw (us)\n");
    std::vector<const FishClassInfo*> seen;
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        const FishClassInfo* cls = FindFishClass(GetSpecies(s).model);
        if (!cls || std::find(seen.begin(), seen.end(), cls) != seen.end()) continue;
        seen.push_back(cls);
        plat::srand(1);
        CFishArray fish;
        PopulateSpecies(fish, s, 1, TankBounds{});
        std::printf("%-18s  %7d  %8.2f\n", cls->name, s, MicrosecondsPerDraw(fish, s));
    }
    return 0;
}
