#include <cmath>

#include "engine/FishBase.h"
#include "feeding/FeedingConstants.h"
#include "feeding/FishFeeding.h"
#include "feeding/FishFood.h"
#include "feeding/PelletAngles.h"

namespace {

constexpr float kNearWindow = 20.0f;  // food this close in x and y draws the fish
constexpr float kSlowWindow = 3.0f;   // this close, the fish slows down
constexpr float kYawThreshold = 1.0f;  // below this the pellet counts as ahead: climb or dive
constexpr float kReverseTurn = 180.0f;
constexpr float kSpeedStep = 0.1f;
constexpr float kSlowSpeed = 0.1f;
constexpr int kTurnBy = 7;  // turn kind: by the amount given

// The pellet that decides whether a drop is near: the first one still
// present, else the last one whether present or not.
int FirstPresentPellet(const CFishFood& drop) {
    if (!drop.IsPelletGone(0)) return 0;
    if (!drop.IsPelletGone(1)) return 1;
    return 2;
}

bool Within(const CFishBase& fish, const float pellet[3], float window) {
    return std::fabs(fish.m_ptHead[0] - pellet[0]) < window && std::fabs(fish.m_ptHead[1] - pellet[1]) < window;
}

// Turns the fish towards the pellet: by the pitch while the pellet lies on
// the heading line, otherwise by the yaw, the short way when the pellet is
// ahead in x and the long way round when it is behind.
void TurnTowards(CFishBase& fish, const float pellet[3]) {
    const float pitch = PitchToPellet(fish, pellet);
    const float yaw = YawToPellet(fish, pellet);
    const float headX = fish.m_ptHead[0];
    if (std::fabs(yaw) < kYawThreshold) {
        fish.TurnPitch(pitch, fish.m_ptHead[1] <= pellet[1], kTurnBy);
        return;
    }
    if ((fish.m_bHeadNegX && headX > pellet[0]) || (fish.m_bHeadPosX && headX < pellet[0])) {
        fish.TurnYaw(yaw, fish.m_ptHead[2] > pellet[2], kTurnBy);
    }
    if ((fish.m_bHeadNegX && headX < pellet[0]) || (fish.m_bHeadPosX && headX > pellet[0])) {
        fish.TurnYaw(kReverseTurn - std::fabs(yaw), true, kTurnBy);
    }
}

}  // namespace

void SeekFood(CFishBase& fish, int species, int index, const CFishFood food[kFoodDropCount]) {
    const FeedingConstants* constants = FeedingFor(species);
    if (!constants) return;
    fish.SetFeeding(false);
    for (int i = 0; i < kFoodDropCount; ++i) {
        const CFishFood& drop = food[i];
        if (!drop.IsActive()) continue;
        const float* first = drop.m_pelletPos[FirstPresentPellet(drop)];
        if (Within(fish, first, kNearWindow)) {
            fish.SetFeeding(true);
            fish.EaseSpeed(kSpeedStep, constants->chaseSpeed);
            TurnTowards(fish, drop.m_pelletPos[index % 3]);
        }
        if (Within(fish, first, kSlowWindow)) fish.EaseSpeed(kSpeedStep, kSlowSpeed);
    }
}
