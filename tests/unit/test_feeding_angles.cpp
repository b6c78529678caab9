// The two angles food seeking turns a fish by.
#include <gtest/gtest.h>

#include "feeding/PelletAngles.h"

namespace {

constexpr float kEps = 0.0001f;

TEST(PelletAngles, PitchFromTheHeadPointToThePellet) {
    // (dx, dy) from the head point to the pellet. Only the +x, upward
    // quadrant gives the elevation; the others give 90 minus it, and the
    // axes stay unfolded.
    struct Row {
        float dx, dy;
        float pitch;
    };
    const Row rows[] = {
        {0, 0, 0},          {0, 3, 90},          {kEps / 2, 3, 90},  {0, -3, 270},
        {3, 0, 0},          {3, kEps / 2, 0},    {-3, 0, 180},       {-3, kEps / 2, 180},
        {-kEps / 2, 0, 180},  // a near-zero dx with dy exactly 0 falls through to the dy test
        {1, 1, 45},         {-1, 1, 45},         {-1, -1, 45},       {1, -1, 45},
        {2, 1, 26},         {-2, 1, 64},         {-2, -1, 64},       {2, -1, 64},
        {10, 1, 5},         {-10, 1, 85},        {1, 10, 84},        {-1, 10, 6},
        {1, 0.122784555f, 7},  // just above 7 degrees in double, just below in float
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PitchToPellet(0, 0, r.dx, r.dy), r.pitch) << "(dx, dy) = (" << r.dx << ", " << r.dy << ")";
    }
    EXPECT_EQ(PitchToPellet(5, -7, 7, -6), 26.0f) << "measured from the head point";
}

TEST(PelletAngles, YawBetweenHeadingAndPellet) {
    // The fish at (x0, z0); head point and pellet in the x-z plane.
    struct Row {
        float x0, z0, hx, hz, px, pz;
        float yaw;
        float tolerance;
    };
    const Row rows[] = {
        {0, 0, 1, 0, 10, 1, 5.711f, 0.001f},
        {0, 0, 2, 1, 4, 1, 12.529f, 0.001f},
        {0, 0, 1, 1, 5, 5, 0, 0},       // ahead ...
        {0, 0, 1, 1, -5, -5, 0, 0},     // ... and behind alike
        {0, 0, 1, 1, 5, -5, 89.997f, 0.001f},   // perpendicular: the stand-in divisor
        {0, 0, 1, 1, 0, 0, 45, 0.0001f},        // the pellet at the fish's position
        {0, 0, 0, 1, 0, 5, 0.007f, 0.0005f},    // both slopes from the stand-in divisor
        {0, 0, 0, 1, 5, 0, 89.994f, 0.001f},
        {10, -60, 11, -60, 20, -59, 5.711f, 0.001f},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(YawToPellet(r.x0, r.z0, r.hx, r.hz, r.px, r.pz), r.yaw, r.tolerance)
            << "head (" << r.hx << ", " << r.hz << "), pellet (" << r.px << ", " << r.pz << ")";
    }
}

}  // namespace
