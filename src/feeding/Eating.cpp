#include <cmath>

#include "engine/FishBase.h"
#include "feeding/FeedingConstants.h"
#include "feeding/FishFeeding.h"
#include "feeding/FishFood.h"

namespace {

// Each pellet in reach is pulled 1/200 of the way towards the head.
constexpr float kPullDivisor = 200.0f;
constexpr float kGrowth = 1.0f;  // one size step of the fish's class

}  // namespace

void EatFood(CFishBase& fish, int species, CFishFood food[kFoodDropCount]) {
    const FeedingConstants* constants = FeedingFor(species);
    if (!constants) return;
    const EatingBox& reach = constants->reach;
    for (int i = 0; i < kFoodDropCount; ++i) {
        CFishFood& drop = food[i];
        if (!drop.IsActive()) continue;
        for (int j = 0; j < 3; ++j) {
            // The stored position leaves out the pellet's spin about the drop
            // point, so the fish eat where the pellet was dropped to, not
            // where it is drawn circling.
            const float* pellet = drop.m_pelletPos[j];
            const float dx = fish.m_ptHead[0] - pellet[0];
            const float dy = fish.m_ptHead[1] - pellet[1];
            const float dz = fish.m_ptHead[2] - pellet[2];
            if (std::fabs(dx) >= reach.x || std::fabs(dy) >= reach.y || std::fabs(dz) >= reach.z) continue;
            drop.MovePellet(j, dx / kPullDivisor, dy / kPullDivisor, 0.0f);
            if (drop.m_pellets[j].present > 0.0f) {
                drop.RemovePellet(j);
                fish.ChangeSize(kGrowth, true);
            }
        }
    }
}
