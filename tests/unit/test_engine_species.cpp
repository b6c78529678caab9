// The species table, the per-species arrays and the population change.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/FloorGrid.h"
#include "engine/Species.h"
#include "engine_test_fish.h"

namespace {

// Lets the test model class stand in for one model class while a test runs.
class ClassStandIn {
public:
    // The previous class returned by RegisterFishClass is kept, and the destructor puts it back,
    // so later tests see the registration as it was.
    explicit ClassStandIn(FishModel model) : m_model(model), m_previous(RegisterFishClass(model, &TestFishClass())) {}
    ~ClassStandIn() { RegisterFishClass(m_model, m_previous); }

private:
    FishModel m_model;
    const FishClassInfo* m_previous;
};

TEST(EngineSpecies, TableMapsEverySpeciesToItsClassAndArguments) {
    struct Row {
        int species;
        FishModel model;
        int variant, cao;
    };
    // The rows include the ends of ranges: species 124 is still DemeKin, while 125 and 149 are
    // Model09.
    const Row rows[] = {
        {0, FishModel::Angel, 0, -1},         {65, FishModel::Angel, 3, -1},
        {53, FishModel::TurquoiseDiscus, 6, -1}, {2, FishModel::DemeKin, -1, -1},
        {100, FishModel::DemeKin, 0, -1},     {101, FishModel::DemeKin, 1, 9},
        {124, FishModel::DemeKin, 24, 10},    {64, FishModel::GuppyBlueGrass, 7, -1},
        {74, FishModel::Amago, 8, -1},        {77, FishModel::Manta, 5, -1},
        {25, FishModel::Model02, 0, -1},      {51, FishModel::Model01, 2, -1},
        {57, FishModel::Model12, 3, -1},      {96, FishModel::Koi, 2, -1},
        {91, FishModel::RedBetta, 2, -1},     {125, FishModel::Model09, 0, -1},
        {149, FishModel::Model09, 24, -1},
    };
    for (const Row& r : rows) {
        const SpeciesEntry& e = GetSpecies(r.species);
        EXPECT_EQ(e.model, r.model) << "species " << r.species;
        EXPECT_EQ(e.variant, r.variant) << "species " << r.species;
        EXPECT_EQ(e.caoTexture, r.cao) << "species " << r.species;
    }

    std::map<FishModel, int> perClass;
    // Counts the table's entries per model; a map of size Count means every model appears at least
    // once.
    for (int s = 0; s < kSpeciesTableSize; ++s) ++perClass[GetSpecies(s).model];
    EXPECT_EQ(perClass.size(), static_cast<std::size_t>(FishModel::Count)) << "every class serves a species";
    EXPECT_EQ(perClass[FishModel::Angel], 4);
    EXPECT_EQ(perClass[FishModel::Amago], 8);
    EXPECT_EQ(perClass[FishModel::DemeKin], 27);

    unsigned cao[18];
    // The textures are numbered 100..117, so each extra texture shows which index was used:
    // species 101 gives 109 (cao[9]) and 122 gives 116 (cao[16]).
    for (int i = 0; i < 18; ++i) cao[i] = 100u + i;
    struct ArgsRow {
        int species, variant, extra;
    };
    for (const ArgsRow& r : {ArgsRow{2, -1, -1}, ArgsRow{100, 0, 0}, ArgsRow{101, 1, 109}, ArgsRow{122, 22, 116},
                             ArgsRow{60, 3, 0}}) {
        const DrawArgs args = SpeciesDrawArgs(r.species, cao);
        EXPECT_EQ(args.variant, r.variant) << "species " << r.species;
        EXPECT_EQ(args.extraTexture, r.extra) << "species " << r.species;
    }
}

TEST(EngineSpecies, ArraysGrowByTheCapacityRuleAndKeepTheirFish) {
    CFishArray fish;
    fish.SetClass(&TestFishClass());
    struct Step {
        int count, size, capacity;
    };
    // Size and capacity after each resize. Growing 3 to 5 gives capacity 7, 8 gives 11 and 41
    // gives 45. Shrinking to 2 keeps 11, 0 drops the storage, and after that 3 and 40 get exactly
    // their count.
    const Step steps[] = {{3, 3, 3}, {5, 5, 7}, {8, 8, 11}, {2, 2, 11}, {0, 0, 0}, {3, 3, 3}, {40, 40, 40}, {41, 41, 45}};
    for (const Step& s : steps) {
        // The first fish is marked before each resize, so the check below can see it survived a
        // reallocation.
        if (fish.GetSize() > 0) fish[0].m_fX = 12.5f;
        fish.SetSize(s.count);
        EXPECT_EQ(fish.GetSize(), s.size) << "count " << s.count;
        EXPECT_EQ(fish.GetCapacity(), s.capacity) << "count " << s.count;
        EXPECT_EQ(fish.HasStorage(), s.count > 0) << "count " << s.count;
        if (s.count > 0 && s.capacity != s.count) {
            EXPECT_EQ(fish[0].m_fX, 12.5f) << "count " << s.count;
        }
    }

    // Each new fish is constructed in index order: five draws apiece.
    CFishArray more;
    more.SetClass(&TestFishClass());
    // The draws that the two constructions use, in order: fish 0 takes n[0..4] and fish 1 takes
    // n[5..9].
    const std::vector<int> n = PeekRandom(9, 10);
    more.SetSize(2);
    EXPECT_EQ(more[0].m_fPitchTarget, n[0] % 45);
    EXPECT_EQ(more[1].m_fYawTarget, n[6] % 180);
    EXPECT_EQ(more[1].m_nWanderTick, n[9] % 200);
    // A freshly constructed fish starts in state 8 at x 0.
    EXPECT_EQ(more[1].m_nState, 8);
    EXPECT_EQ(more[1].m_fX, 0.0f);
}

TEST(EngineSpecies, PopulateSpeciesPlacesNewFishOnTheFloor) {
    // Placement reads the floor, so a 170 by 50 floor grid must be filled first.
    ASSERT_TRUE(FillFloorGrid(170, 50, 1));
    ClassStandIn standIn(FishModel::Model02);
    const TankBounds tank;
    CFishArray fish;
    const std::vector<int> n = PeekRandom(1, 40);
    PopulateSpecies(fish, 25, 2, tank);
    ASSERT_EQ(fish.GetSize(), 2);
    // Two fish take 5 construction draws each and 10 placement draws each: 2 * 5 + 2 * 10 = 30, so
    // the next draw is n[30].
    EXPECT_EQ(plat::rand(), n[2 * 5 + 2 * 10]) << "five draws per new fish, ten per fish placed";

    for (int i = 0; i < 2; ++i) {
        // Fish i's placement draws begin after the ten construction draws, at n[10 + 10 * i].
        const int* p = &n[10 + 10 * i];
        // row chooses x as row - 85, spanning -85..84; a lifts y above the floor, and b sets z
        // from -80 to -61.
        const int a = p[0] % 50, b = p[1] % 20, row = p[2] % 170;
        const float floorY = static_cast<float>(std::cos((row + 20) * 0.125) * (30 * 0.04f));
        EXPECT_FLOAT_EQ(fish[i].m_fX, static_cast<float>(row - 85)) << "fish " << i;
        EXPECT_FLOAT_EQ(fish[i].m_fY, (-22 - floorY + a) + 10) << "fish " << i;
        EXPECT_FLOAT_EQ(fish[i].m_fZ, static_cast<float>(-80 + b)) << "fish " << i;
        // The swim box comes from the default TankBounds, the same for each fish.
        EXPECT_EQ(fish[i].m_fMinX, -85.0f);
        EXPECT_EQ(fish[i].m_fMaxX, 85.0f);
        EXPECT_EQ(fish[i].m_fMaxY, 40.0f);
        EXPECT_EQ(fish[i].m_fMinY, -17.0f);
        EXPECT_EQ(fish[i].m_fFrontZ, -41.0f);
    }

    // The same count again: nothing constructed or placed, but every fish
    // still draws its ten numbers and gets its swim box anew. A fish at
    // exactly x = 0 counts as unplaced.
    const float x1 = fish[1].m_fX;
    // Fish 0 now counts as unplaced and is placed again from m[2]. Fish 1 keeps its x, but its
    // swim box is rewritten.
    fish[0].m_fX = 0;
    fish[1].m_fMaxY = 0;
    const std::vector<int> m = PeekRandom(77, 21);
    PopulateSpecies(fish, 25, 2, tank);
    EXPECT_EQ(fish[0].m_fX, static_cast<float>(m[2] % 170 - 85));
    EXPECT_EQ(fish[1].m_fX, x1);
    EXPECT_EQ(fish[1].m_fMaxY, 40.0f);
    // 2 * 10 placement draws and no construction draws, so the next draw is m[20].
    EXPECT_EQ(plat::rand(), m[20]);
}

TEST(EngineSpecies, PopulationNeedsTheModelClass) {
    CFishArray fish;
    const std::vector<int> n = PeekRandom(3, 1);
    // Unregistering Kazika's class and then restoring the previous one right after the call keeps
    // other tests unaffected.
    const FishClassInfo* previous = RegisterFishClass(FishModel::Kazika, nullptr);
    PopulateSpecies(fish, 8, 5, TankBounds{});
    RegisterFishClass(FishModel::Kazika, previous);
    EXPECT_EQ(fish.GetSize(), 0);
    // The generator is untouched, so its next draw is still the first one peeked.
    EXPECT_EQ(plat::rand(), n[0]) << "no fish, no draws";

    // Species 100..149 draw their placement numbers twice.
    ClassStandIn standIn(FishModel::Model09);
    CFishArray high;
    const std::vector<int> m = PeekRandom(3, 26);
    // One fish of species 130: 5 construction draws plus 10 placement draws taken twice makes 25,
    // so the next draw is m[25].
    PopulateSpecies(high, 130, 1, TankBounds{});
    EXPECT_EQ(high.GetSize(), 1);
    EXPECT_EQ(plat::rand(), m[25]);
}

TEST(EngineSpecies, FloorGridFormulaAndLimits) {
    ASSERT_TRUE(FillFloorGrid(170, 50, 1));
    // For this 170 by 50 grid, point [i][j] holds x = i - 85, z = j - 50 and y = cos((i + j) *
    // 0.125) * 1.6. For [80][10] that is x -5, z -40 and an angle of 90 * 0.125 = 11.25.
    EXPECT_FLOAT_EQ(g_floorGrid[80][10][0], -5.0f);
    EXPECT_NEAR(g_floorGrid[80][10][1], std::cos(11.25) * 1.6, 1e-5);
    EXPECT_FLOAT_EQ(g_floorGrid[80][10][2], -40.0f);
    EXPECT_FLOAT_EQ(g_floorGrid[0][0][0], -85.0f);
    EXPECT_FLOAT_EQ(g_floorGrid[169][48][2], -2.0f);
    // Column j stops at 48, so column 49 is never written.
    for (float v : g_floorGrid[30][49]) EXPECT_EQ(v, 0.0f) << "the last column stays 0";

    // Too large for the grid: reported, and nothing is written past it.
    EXPECT_FALSE(FillFloorGrid(5000, 300, 1));
    EXPECT_FALSE(FillFloorGrid(300, 5000, 1));
    // [999][298] holds 999 - 5000 / 2, the x that the 5000-wide call writes.
    EXPECT_FLOAT_EQ(g_floorGrid[999][298][0], 999.0f - 2500.0f);
    // The whole grid is zeroed and the standard floor refilled, so later tests see the usual 170
    // by 50 floor.
    for (int i = 0; i < kFloorGridSize; ++i)
        for (int j = 0; j < kFloorGridSize; ++j) g_floorGrid[i][j][0] = g_floorGrid[i][j][1] = g_floorGrid[i][j][2] = 0;
    ASSERT_TRUE(FillFloorGrid(170, 50, 1));
}

}  // namespace
