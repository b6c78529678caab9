#include "feeding/PelletAngles.h"

#include <cmath>

#include "engine/FishBase.h"
#include "engine/FishMath.h"

namespace {

// Every near-zero test and every stand-in divisor.
constexpr float kEpsilon = 0.0001f;
// Pi as a float, a hair below the true value; the whole-degree results of
// the pitch depend on it (atan(1) gives just above 45).
constexpr double kPi = 3.1415925f;

// The raw angle of the four quadrants folded back into 0 .. 90.
int FoldPitch(int r) {
    if (r >= 0 && r < 90) return r;
    if (r >= 90 && r < 180) return 180 - r;
    if (r >= 180 && r < 270) return 270 - r;
    if (r >= 270 && r < 360) return 360 - r;
    return r;
}

// A slope, with the stand-in divisor when the run is near zero.
float Slope(float rise, float run) { return std::fabs(run) > kEpsilon ? rise / run : rise / kEpsilon; }

}  // namespace

float PitchToPellet(float headX, float headY, float pelletX, float pelletY) {
    const float dx = pelletX - headX;
    const float dy = pelletY - headY;
    if (dx == 0.0f && dy == 0.0f) return 0.0f;
    if (std::fabs(dx) < kEpsilon) {
        if (dy < 0.0f) return 270.0f;
        if (dy > 0.0f) return 90.0f;
    }
    if (std::fabs(dy) < kEpsilon) return dx > 0.0f ? 0.0f : 180.0f;

    // The quotient is a float, its arctangent a double: the float overload
    // rounds about one quotient in fifty to the next whole degree down.
    const float q = dy / dx;
    const int a = static_cast<int>(std::atan(static_cast<double>(std::fabs(q))) * 180.0 / kPi);
    int r;
    if (dx > 0.0f) r = dy > 0.0f ? a : a + 270;
    else r = dy > 0.0f ? a + 90 : a + 180;
    return static_cast<float>(FoldPitch(r));
}

float YawToPellet(float fishX, float fishZ, float headX, float headZ, float pelletX, float pelletZ) {
    const float heading = Slope(headZ - fishZ, headX - fishX);
    const float toPellet = Slope(fishZ - pelletZ, fishX - pelletX);
    const float d = toPellet * heading + 1.0f;
    const float t = std::fabs((toPellet - heading) / (std::fabs(d) > kEpsilon ? d : kEpsilon));
    return static_cast<float>(RadToDeg(std::atan(static_cast<double>(t))));
}

float PitchToPellet(const CFishBase& fish, const float pellet[3]) {
    return PitchToPellet(fish.m_ptHead[0], fish.m_ptHead[1], pellet[0], pellet[1]);
}

float YawToPellet(const CFishBase& fish, const float pellet[3]) {
    return YawToPellet(fish.m_fX, fish.m_fZ, fish.m_ptHead[0], fish.m_ptHead[2], pellet[0], pellet[2]);
}
