// The fish pass drawn offscreen on one 1920 x 1080 display with software
// OpenGL: every fish drawn (and moved), registered and kept apart, the food
// drops drawn and food falling by itself. Fish of every species whose model
// class exists share the counts out. Prints numbers; asserts nothing.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "../tests/unit/engine_test_gl.h"
#include "tank_camera.h"
#include "engine/FloorGrid.h"
#include "feeding/FoodDropping.h"
#include "engine/Separation.h"
#include "engine/Species.h"
#include "feeding/FishFood.h"
#include "platform/Random.h"

namespace {

using Clock = std::chrono::steady_clock;

// One tank's whole state for a pass: the fish of each species, the slots each pass fills with fish
// positions for separation, the separation grid, the food drops, and the auto-feed tick that
// persists between passes.
struct Tank {
    CFishArray fish[kSpeciesTableSize];
    std::vector<FishSlot> slots = std::vector<FishSlot>(kFishSlotCount);
    CSeparationGrid separation;
    CFishFood food[kFoodDropCount];
    int autoFeedTick = 0;
    unsigned texCao[18] = {};
};

// Spreads count fish over the species that can swim, at most 50 each.
bool Populate(Tank& tank, int count) {
    // Only species whose model class exists can be drawn, so only they receive fish.
    std::vector<int> swimming;
    for (int s = 0; s < kSpeciesTableSize; ++s)
        if (FindFishClass(GetSpecies(s).model)) swimming.push_back(s);
    if (swimming.empty()) return false;
    std::vector<int> counts(kSpeciesTableSize, 0);
    // Fish are dealt round-robin over the swimming species, so with 3 of them a count of 7 gives
    // 3, 2 and 2; a species that already has 50 skips its turn, so the tank can hold fewer than
    // count.
    for (int k = 0; k < count; ++k) {
        int& c = counts[swimming[k % swimming.size()]];
        if (c < 50) ++c;
    }
    for (int s = 0; s < kSpeciesTableSize; ++s) PopulateSpecies(tank.fish[s], s, counts[s], TankBounds{});
    return true;
}

// Draws and moves every fish, then registers its position, and returns how many fish were
// registered.
int RunPass(Tank& tank) {
    int registered = 0;
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        const DrawArgs args = SpeciesDrawArgs(s, tank.texCao);
        for (int i = 0; i < tank.fish[s].GetSize(); ++i) {
            CFishBase& f = tank.fish[s][i];
            glPushMatrix();
            glTranslatef(f.m_fX, f.m_fY, f.m_fZ);
            tank.fish[s].Draw(i, args);
            glPopMatrix();
            // The slot takes the position after Draw has moved the fish.
            tank.slots[registered++] = FishSlot{f.m_fX, f.m_fY, f.m_fZ, s, false};
        }
    }
    // Separation looks only at the slots filled in this pass.
    tank.separation.FindTurns(tank.slots.data(), registered);
    for (CFishFood& drop : tank.food) {
        if (!drop.IsActive()) continue;
        glPushMatrix();
        drop.Draw();
        glPopMatrix();
    }
    // AutoFeed advances the shared tick, so food falls by itself across passes.
    AutoFeed(tank.food, tank.autoFeedTick);
    return registered;
}


}  // namespace

int main() {
    TestGlContext gl(1920, 1080);
    if (!gl.Available()) {
        std::printf("no offscreen OpenGL context\n");
        return 0;
    }
    FillFloorGrid(170, 50, 1);
    SetTankCamera(1920, 1080);
    glEnable(GL_TEXTURE_2D);
    std::printf("fish    pass per display (ms)\n");
    for (int count : {50, 500, 7500}) {
        Tank tank;
        // Reseeding makes every count start from the same random tank.
        plat::srand(1);
        if (!Populate(tank, count)) {
            std::printf("no model class exists yet\n");
            return 0;
        }
        // One pass outside the timing, so what is set up on first use is not counted.
        int drawn = RunPass(tank);
        // The 7500-fish tank gets 5 passes instead of 20, keeping its run short.
        const int passes = count >= 5000 ? 5 : 20;
        const auto start = Clock::now();
        for (int p = 0; p < passes; ++p) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drawn = RunPass(tank);
            // Waiting for the rasteriser puts its work inside the timed pass.
            glFinish();
        }
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        std::printf("%5d  %8.2f  (%d fish drawn)\n", count, spent.count() / passes, drawn);
        // Each drop releases its list before the tank goes out of scope and the next count builds
        // a new one.
        for (CFishFood& drop : tank.food) drop.ReleaseList();
    }
    return 0;
}
