// Eating: the reach around the head point, the pull towards the head, and
// growth by the fish's own class.
#include <gtest/gtest.h>

#include "feeding/FishFeeding.h"
#include "test_feeding_fish.h"

namespace {

using namespace feeding_test;

// The stand-in fish's head point.
constexpr Point kHead = {-2, 0, -60};
// kFar lies 38 units from kHead along x, outside every reach tested below.
constexpr Point kFar = {-40, 0, -60};

TEST(EatFood, PelletsInReachAreEatenAndTheFishGrowsOnceForEach) {
    // Three pellets in reach in one call, two from one drop and one from
    // another; an inactive drop in reach gives nothing.
    struct Row {
        const char* what;
        const FishTraits& traits;
        int species;
        float size;  // whole-size classes: m_nSize; others: m_fSize
        float grown;
    };
    // Three pellets are eaten per call. Whole sizes grow by 1 each, so 2 becomes 5, and they are
    // capped at 6 or at 7. The 25-kind grows 2.5 to 5.5. Composites grow by 0.01 each, so 0.02
    // becomes 0.05, capped at 0.06.
    const Row rows[] = {
        {"whole size from 2", WholeSizeTraits(), 30, 2, 5},
        {"whole size from 4, at most 6", WholeSizeTraits(), 1, 4, 6},
        {"whole size already 6", WholeSizeTraits(), 99, 6, 6},
        {"whole size 5..7 from 5", LargeWholeSizeTraits(), 28, 5, 7},
        {"25-kind from 2.5", Model09Traits(), 125, 2.5f, 5.5f},
        {"25-kind from 4, at most 6", Model09Traits(), 149, 4, 6},
        {"composite from 0.02", DemeKinTraits(), 100, 0.02f, 0.05f},
        {"composite from 0.05, at most 0.06", DemeKinTraits(), 124, 0.05f, 0.06f},
        {"composite of species 2 from 0.03", DemeKinTraits(), 2, 0.03f, 0.06f},
    };
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        // Drops 0 and 3 hold pellets at head, far, head and at far, head, far. Drop 6 is made
        // inactive and is expected to keep all three of its pellets.
        PlaceDrop(food[0], kHead, kFar, kHead);
        PlaceDrop(food[3], kFar, kHead, kFar);
        PlaceDrop(food[6], kHead);
        food[6].SetActive(false);
        StandInFish fish(r.traits);
        if (r.traits.sizeMode == SizeMode::Whole) fish.m_nSize = static_cast<int>(r.size);
        else fish.m_fSize = r.size;
        // Recorded so the fractional-size classes can be checked for leaving m_nSize unchanged.
        const int wholeBefore = fish.m_nSize;

        EatFood(fish, r.species, food);

        const bool whole = r.traits.sizeMode == SizeMode::Whole;
        EXPECT_FLOAT_EQ(whole ? static_cast<float>(fish.m_nSize) : fish.m_fSize, r.grown) << r.what;
        if (!whole) {
            EXPECT_EQ(fish.m_nSize, wholeBefore) << r.what << ": the whole size stays";
        }
        const float present[3][3] = {{0, 1, 0}, {1, 0, 1}, {1, 1, 1}};
        const int drops[3] = {0, 3, 6};
        for (int d = 0; d < 3; ++d) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(food[drops[d]].m_pellets[j].present, present[d][j])
                    << r.what << ": drop " << drops[d] << " pellet " << j;
            }
        }
    }
}

TEST(EatFood, TheReachIsStrictAndLargerForTheLaterSpecies) {
    // The pellet at the head point - (dx, dy, dz).
    struct Row {
        int species;
        float dx, dy, dz;
        bool eaten;
    };
    // Each offset sits just past or just inside a reach. Species 30 reaches 4.5 in x and y and 15
    // in z, and the bound itself is not eaten. The rows for 100 and 124 use 6 in x and 9 in y, and
    // the rows for 125 and 149 use 40 in z.
    const Row rows[] = {
        {30, 4.5f, 0, 0, false},  {30, 4.49f, 0, 0, true},   {30, 0, -4.5f, 0, false},
        {30, 0, 4.49f, 0, true},  {30, 0, 0, 15, false},     {30, 0, 0, -14.9f, true},
        {2, 0, 5, 0, false},      {14, 0, 0, 20, false},     {100, 6, 0, 0, false},
        {100, -5.99f, 0, 0, true}, {124, 0, 9, 0, false},    {124, 0, -8.99f, 0, true},
        {125, 0, 0, -40, false},  {149, 0, 0, 39.9f, true},  {149, 5.9f, 8.9f, 39.9f, true},
    };
    for (const Row& r : rows) {
        CFishFood food[kFoodDropCount];
        PlaceDrop(food[0], {kHead.x - r.dx, kHead.y - r.dy, kHead.z - r.dz}, kFar, kFar);
        StandInFish fish(WholeSizeTraits());
        EatFood(fish, r.species, food);
        EXPECT_EQ(food[0].m_pellets[0].present == 0.0f, r.eaten)
            << "species " << r.species << " (" << r.dx << ", " << r.dy << ", " << r.dz << ")";
        // The whole-size fish starts at 4, so one eaten pellet is expected to give 5.
        EXPECT_EQ(fish.m_nSize, r.eaten ? 5 : 4)
            << "species " << r.species << " (" << r.dx << ", " << r.dy << ", " << r.dz << ")";
    }
}

TEST(EatFood, PelletsInReachArePulledTowardsTheHeadGoneOrNot) {
    // Pellet 0 present, pellet 1 already gone, both in reach: both move
    // 1/200 of the way in x and y (never in z); only pellet 0 is eaten.
    CFishFood food[kFoodDropCount];
    // Seen from the head (-2, 0, -60), pellet 0 lies at dx 2, dy −3 and pellet 1 at dx −2, dy 2.
    // Each offset is expected to move 1/200 of that gap toward the head, for example, offX of
    // pellet 0 is 0.5 − 2/200.
    PlaceDrop(food[0], {0, -3, -70}, {-4, 2, -50}, kFar);
    food[0].m_pellets[1].present = 0.0f;
    for (FoodPellet& p : food[0].m_pellets) p.offX = p.offY = p.offZ = 0.5f;
    StandInFish fish(WholeSizeTraits());

    EatFood(fish, 30, food);

    const FoodPellet* p = food[0].m_pellets;
    EXPECT_FLOAT_EQ(p[0].offX, 0.5f - 2.0f / 200);
    EXPECT_FLOAT_EQ(p[0].offY, 0.5f + 3.0f / 200);
    EXPECT_FLOAT_EQ(p[1].offX, 0.5f + 2.0f / 200);
    EXPECT_FLOAT_EQ(p[1].offY, 0.5f - 2.0f / 200);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(p[j].offZ, 0.5f) << "pellet " << j;
    EXPECT_EQ(p[2].offX, 0.5f) << "out of reach";
    EXPECT_EQ(p[0].present, 0.0f);
    EXPECT_EQ(p[2].present, 1.0f);
    EXPECT_EQ(fish.m_nSize, 5) << "one growth, for the pellet still there";
    // EatFood is expected to change only the pellet offsets; m_pelletPos still holds 0.
    EXPECT_EQ(food[0].m_pelletPos[0][0], 0.0f) << "stored positions wait for the next Draw";
}

}  // namespace
