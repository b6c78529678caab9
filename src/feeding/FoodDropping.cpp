/*
 * Starts food drops in the first inactive slot: AutoFeed at a random spot once every 501 calls,
 * and DropClickedFood at a clicked point, taking a random busy drop when none is free.
 */
#include "feeding/FoodDropping.h"

#include "feeding/FishFood.h"
#include "platform/Random.h"

namespace {

// Returns nullptr when every drop is active.
CFishFood* FirstFree(CFishFood food[kFoodDropCount]) {
    for (int i = 0; i < kFoodDropCount; ++i)
        if (!food[i].IsActive()) return &food[i];
    return nullptr;
}

}  // namespace

void AutoFeed(CFishFood food[kFoodDropCount], int& tick) {
    if (tick == 0) {
        // The three numbers are drawn even when no drop is free.
        const int a = plat::rand() % 10;
        const int b = plat::rand() % 10;
        const int c = plat::rand();
        // x lies in -9..9, its sign set by whether c is even.
        const float x = static_cast<float>(c % 2 == 0 ? -a : a);
        if (CFishFood* drop = FirstFree(food)) {
            drop->Drop(x, static_cast<float>(b), -50.0f);
            drop->SetActive(true);
        }
    }
    // The tick runs 0..500 and then wraps, so drops come on calls 0, 501, 1002 and so on.
    if (++tick > 500) tick = 0;
}

void DropClickedFood(CFishFood food[kFoodDropCount], float x, float y) {
    CFishFood* drop = FirstFree(food);
    if (!drop) {
        // Both restarts of a busy drop stay: each draws the numbers every
        // later draw depends on.
        drop = &food[plat::rand() % kFoodDropCount];
        drop->Restart();
    }
    drop->Drop(x, y - 2.0f, -70.0f);
    drop->SetActive(true);
}
