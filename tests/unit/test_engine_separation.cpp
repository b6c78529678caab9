// Separation of close fish: the grid search must turn exactly the fish the
// walk over every pair turns, in the same order.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/Separation.h"
#include "engine_test_fish.h"

namespace {

// The walk over all pairs, as the fish pass once did it.
void SeparateByPairs(const std::vector<FishSlot>& slots, std::vector<TestFish>& fish) {
    // slots[j] and fish[j] describe the same fish.
    const int count = static_cast<int>(slots.size());
    // Pairs (j, k) with j < k are visited in j order, then k order. Because the pitch clamp makes
    // order matter, the grid's turns must come out in this same order.
    for (int j = 0; j < count; ++j) {
        for (int k = j + 1; k < count; ++k) {
            const FishSlot& a = slots[j];
            const FishSlot& b = slots[k];
            // Close means strictly under 5 on every axis; a gap of exactly 5 is not close.
            if (!(std::fabs(a.x - b.x) < 5 && std::fabs(a.y - b.y) < 5 && std::fabs(a.z - b.z) < 5)) continue;
            // The first fish of a pair turns for species 0..25, the second only for 0..24. A fish
            // turns up only if strictly higher, so at equal heights both turn down.
            if (a.species >= 0 && a.species <= 25) fish[j].TurnPitch(1.0f, a.y > b.y, 5);
            if (b.species >= 0 && b.species <= 24) fish[k].TurnPitch(1.0f, b.y > a.y, 5);
        }
    }
}

void SeparateByGrid(CSeparationGrid& grid, const std::vector<FishSlot>& slots, std::vector<TestFish>& fish) {
    // Turns are applied in the order FindTurns returns them, each to the fish at its slot.
    for (const SeparationTurn& t : grid.FindTurns(slots.data(), static_cast<int>(slots.size())))
        fish[t.slot].TurnPitch(1.0f, t.up, 5);
}

// Only the pitch target is set, so any turn shows as a change of that one value.
std::vector<TestFish> FishWithPitch(const std::vector<float>& pitch) {
    std::vector<TestFish> fish(pitch.size());
    for (std::size_t i = 0; i < pitch.size(); ++i) fish[i].m_fPitchTarget = pitch[i];
    return fish;
}

TEST(EngineSeparation, ClosePairsTurnApart) {
    struct Row {
        const char* name;
        FishSlot a, b;
        float pitchA, pitchB;  // after the pass, from 0
    };
    // Each FishSlot reads x, y, z, species, flag. The expected pitches are +1 for a turn up and -1
    // for a turn down, from 0.
    const Row rows[] = {
        {"exactly 5 apart in x is not close", {0, 0, -60, 0, false}, {5, 1, -60, 0, false}, 0, 0},
        {"exactly 5 apart in z is not close", {0, 0, -60, 0, false}, {0, 0, -65, 0, false}, 0, 0},
        {"just inside 5 on every axis", {0, 0, -60, 0, false}, {4.99f, 4.99f, -64.99f, 0, false}, -1, 1},
        {"the upper turns up, the lower down", {0, 3, -60, 1, false}, {1, 1, -60, 1, false}, 1, -1},
        {"equal heights: both turn down", {0, 2, -60, 3, false}, {1, 2, -60, 3, false}, -1, -1},
        {"two of species 25: only the first turns", {0, 2, -60, 25, false}, {1, 2, -60, 25, false}, -1, 0},
        {"species 5 with species 40", {0, 2, -60, 5, false}, {1, 1, -60, 40, false}, 1, 0},
        {"species 40 with species 5", {0, 2, -60, 40, false}, {1, 1, -60, 5, false}, 0, -1},
        {"species 26 and above never turn", {0, 2, -60, 26, false}, {1, 1, -60, 125, false}, 0, 0},
    };
    // One grid serves every row, so any fish it kept between calls would show up as a wrong turn.
    CSeparationGrid grid;
    for (const Row& r : rows) {
        const std::vector<FishSlot> slots = {r.a, r.b};
        std::vector<TestFish> fish = FishWithPitch({0, 0});
        SeparateByGrid(grid, slots, fish);
        EXPECT_EQ(fish[0].m_fPitchTarget, r.pitchA) << r.name;
        EXPECT_EQ(fish[1].m_fPitchTarget, r.pitchB) << r.name;
    }
    // A null pointer with a count of 0 must give no turns.
    EXPECT_TRUE(grid.FindTurns(nullptr, 0).empty()) << "no fish, no turns";

    // A fish close to two others turns once for each.
    const std::vector<FishSlot> three = {{0, 0, -60, 0, false}, {1, 1, -60, 30, false}, {-1, 2, -60, 30, false}};
    std::vector<TestFish> fish = FishWithPitch({0, 0, 0});
    SeparateByGrid(grid, three, fish);
    EXPECT_EQ(fish[0].m_fPitchTarget, -2.0f);
}

TEST(EngineSeparation, GridMatchesThePairWalkOnRandomRegistries) {
    // Crowded registries, fish near cell borders and the pitch clamp: the
    // clamp makes the order of the turns matter.
    struct Run {
        const char* name;
        int count;
        float width, height, depth;
        bool onBorders;  // positions snapped to multiples of 2.5
    };
    const Run runs[] = {{"crowded", 400, 20, 12, 12, false},
                        {"tank", 2000, 170, 57, 41, false},
                        {"on cell borders", 600, 25, 10, 10, true}};
    CSeparationGrid grid;
    // A fixed seed keeps the random registries the same on every run.
    std::mt19937 random(1234);
    for (const Run& run : runs) {
        for (int trial = 0; trial < 5; ++trial) {
            std::uniform_real_distribution<float> x(-run.width / 2, run.width / 2);
            std::uniform_real_distribution<float> y(-run.height / 2, run.height / 2);
            // Depths are centred on -60.
            std::uniform_real_distribution<float> z(-60 - run.depth / 2, -60 + run.depth / 2);
            std::uniform_int_distribution<int> speciesPick(0, 40);
            std::uniform_int_distribution<int> pitchPick(0, 4);
            // Targets at or next to ±45 put many fish near the clamp, where the order of turns
            // changes the result.
            const float pitches[] = {-45, 45, -44, 44, 0};
            std::vector<FishSlot> slots(run.count);
            std::vector<float> pitch(run.count);
            for (int i = 0; i < run.count; ++i) {
                FishSlot& s = slots[i];
                s.x = x(random);
                s.y = y(random);
                s.z = z(random);
                if (run.onBorders) {
                    // Many pairs then sit exactly 5 apart or on a cell border.
                    s.x = std::round(s.x / 2.5f) * 2.5f;
                    s.y = std::round(s.y / 2.5f) * 2.5f;
                    s.z = std::round(s.z / 2.5f) * 2.5f;
                }
                const int pick = speciesPick(random);
                // Picks 31..40 become species 131..140, so about 10 in 41 fish never turn.
                s.species = pick <= 30 ? pick : 100 + pick;  // 0..30, and a share of 131..140
                s.flag = false;
                pitch[i] = pitches[pitchPick(random)];
            }
            std::vector<TestFish> byPairs = FishWithPitch(pitch);
            std::vector<TestFish> byGrid = FishWithPitch(pitch);
            SeparateByPairs(slots, byPairs);
            SeparateByGrid(grid, slots, byGrid);
            int changed = 0;
            for (int i = 0; i < run.count; ++i) {
                // ASSERT stops the test at the first fish that differs.
                ASSERT_EQ(byGrid[i].m_fPitchTarget, byPairs[i].m_fPitchTarget)
                    << run.name << " trial " << trial << " fish " << i;
                changed += byPairs[i].m_fPitchTarget != pitch[i];
            }
            // Confirms the trial really had close pairs, so the comparison was not trivially
            // equal.
            EXPECT_GT(changed, 0) << run.name << " trial " << trial << ": the registry had close pairs";
        }
    }
}

}  // namespace
