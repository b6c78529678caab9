/*
 * Builds a lookup table of the species numbers 0..149 from ranges that map each number to a model
 * class and a Draw variant, plus extra plant textures for some of species 100..124. It keeps a
 * registry of the installed model classes and fills a species' fish array with fish placed on the
 * floor grid. The table is built once, on the first GetSpecies call. Every placement draws ten
 * numbers from plat::rand, so the order of PopulateSpecies calls fixes the random sequence every
 * later draw sees.
 */
#include "engine/Species.h"

#include <algorithm>
#include <array>

#include "engine/FloorGrid.h"
#include "platform/Random.h"

namespace {

using M = FishModel;

// An inclusive run of species numbers, first..last. For example, {52, 53, TurquoiseDiscus, 5,
// true} gives species 52 variant 5 and species 53 variant 6.
struct SpeciesRange {
    int first;
    int last;
    FishModel model;
    int variant;  // of the first species of the range
    bool variantCounts;  // the variant counts up along the range
};

// The table by model class, as ranges of species numbers.
constexpr SpeciesRange kRanges[] = {
    {0, 0, M::Angel, 0, false}, {12, 12, M::Angel, 0, false}, {65, 65, M::Angel, 3, false},
    {66, 66, M::Angel, 4, false},
    {1, 1, M::TurquoiseDiscus, 0, false}, {21, 21, M::TurquoiseDiscus, 0, false},
    {23, 23, M::TurquoiseDiscus, 0, false}, {50, 50, M::TurquoiseDiscus, 4, false},
    {52, 53, M::TurquoiseDiscus, 5, true},
    {2, 2, M::DemeKin, -1, false}, {14, 14, M::DemeKin, -1, false}, {100, 124, M::DemeKin, 0, true},
    {3, 3, M::GuppyBlueGrass, 0, false}, {15, 15, M::GuppyBlueGrass, 0, false},
    {60, 64, M::GuppyBlueGrass, 3, true},
    {4, 4, M::HariyoM, 0, false}, {16, 16, M::HariyoM, 0, false},
    {5, 5, M::RedDevil, 0, false}, {20, 20, M::RedDevil, 0, false}, {67, 68, M::RedDevil, 3, true},
    {6, 6, M::BlueTang, 0, false}, {13, 13, M::BlueTang, 0, false},
    {7, 7, M::Kihada, 0, false}, {18, 18, M::Kihada, 0, false},
    {8, 8, M::Kazika, 0, false}, {17, 17, M::Kazika, 0, false},
    {9, 9, M::Amago, 0, false}, {11, 11, M::Amago, 0, false}, {22, 22, M::Amago, 0, false},
    {24, 24, M::Amago, 0, false}, {71, 74, M::Amago, 5, true},
    {10, 10, M::Manta, 0, false}, {19, 19, M::Manta, 0, false}, {75, 77, M::Manta, 3, true},
    {25, 25, M::Model02, 0, false}, {26, 26, M::Benizake, 0, false},
    {27, 27, M::Model01, 0, false}, {51, 51, M::Model01, 2, false},
    {28, 28, M::AngelS, 0, false}, {29, 29, M::Model07, 0, false},
    {30, 30, M::AsiaArowana, 0, false}, {43, 43, M::AsiaArowana, 0, false},
    {59, 59, M::AsiaArowana, 3, false},
    {31, 31, M::Model03, 0, false}, {45, 45, M::Model03, 0, false},
    {32, 32, M::Model05, 0, false}, {47, 47, M::Model05, 0, false}, {58, 58, M::Model05, 3, false},
    {33, 33, M::Model06, 0, false}, {48, 48, M::Model06, 0, false}, {69, 70, M::Model06, 3, true},
    {34, 34, M::Model08, 0, false}, {49, 49, M::Model08, 0, false},
    {35, 35, M::Model10, 0, false}, {41, 41, M::Model10, 0, false},
    {36, 36, M::Model11, 0, false}, {44, 44, M::Model11, 0, false}, {54, 55, M::Model11, 3, true},
    {37, 37, M::Model12, 0, false}, {42, 42, M::Model12, 0, false}, {56, 57, M::Model12, 2, true},
    {38, 38, M::Model13, 0, false}, {40, 40, M::Model13, 0, false},
    {39, 39, M::Model04, 0, false}, {46, 46, M::Model04, 0, false},
    {78, 78, M::Bora, 0, false}, {79, 79, M::MedakaF, 0, false},
    {80, 80, M::Manbou, 0, false}, {97, 97, M::Manbou, 2, false},
    {81, 81, M::Koi, 0, false}, {95, 96, M::Koi, 1, true},
    {82, 82, M::Namazu, 0, false},
    {83, 83, M::Oikawa, 0, false}, {98, 98, M::Oikawa, 1, false},
    {84, 84, M::NeonTetra, 0, false}, {92, 93, M::NeonTetra, 1, true},
    {85, 85, M::Zatou, 0, false},
    {86, 86, M::ShovelNose, 0, false}, {99, 99, M::ShovelNose, 1, false},
    {87, 87, M::Sharksucker, 0, false},
    {88, 88, M::RedBetta, 0, false}, {90, 91, M::RedBetta, 1, true},
    {89, 89, M::Rantyu, 0, false}, {94, 94, M::Rantyu, 1, false},
    {125, 149, M::Model09, 0, true},
};

// The composite class's extra plant textures for species 100..124.
constexpr std::pair<int, int> kCaoTextures[] = {
    {101, 9}, {102, 10}, {105, 10}, {124, 10}, {106, 11}, {108, 12},
    {111, 13}, {115, 14}, {119, 14}, {121, 15}, {122, 16},
};

// The ranges cover each species 0..149 once. Every entry starts with caoTexture -1, and then the
// texture list overwrites it for the species it names.
std::array<SpeciesEntry, kSpeciesTableSize> BuildTable() {
    std::array<SpeciesEntry, kSpeciesTableSize> table{};
    for (const SpeciesRange& r : kRanges) {
        for (int s = r.first; s <= r.last; ++s) {
            // For example, in {100, 124, DemeKin, 0, true}, species 107 gets variant 7; a single
            // range such as {2, 2, DemeKin, -1, false} keeps its variant -1.
            const int variant = r.variantCounts ? r.variant + (s - r.first) : r.variant;
            table[s] = SpeciesEntry{r.model, variant, -1};
        }
    }
    // The numbers here are indexes into the 18 textures that SpeciesDrawArgs receives; for
    // example, species 105 uses texCao[10].
    for (const auto& [species, cao] : kCaoTextures) table[species].caoTexture = cao;
    return table;
}

const std::array<SpeciesEntry, kSpeciesTableSize>& Table() {
    // A function-local static, initialised once on the first call; C++ makes that initialisation
    // thread-safe.
    static const std::array<SpeciesEntry, kSpeciesTableSize> table = BuildTable();
    return table;
}

// The model classes the program installed (RegisterFishClass); a model
// without one gets no fish.
std::array<const FishClassInfo*, static_cast<int>(FishModel::Count)>& Classes() {
    // Every slot is nullptr until RegisterFishClass fills it.
    static std::array<const FishClassInfo*, static_cast<int>(FishModel::Count)> classes{};
    return classes;
}

// Step a of a fish's placement and the seven numbers drawn after it; places
// the fish when it has no position yet and always gives it its swim box.
void PlaceFish(CFishBase& fish, int rows, const TankBounds& tank, bool apply) {
    // a is a height of 0..49, b a depth of 0..19 and row one of the floor rows. The seven numbers
    // after them are drawn and discarded, so every call takes ten numbers whether or not apply is
    // set.
    const int a = plat::rand() % 50;
    const int b = plat::rand() % 20;
    const int row = plat::rand() % rows;
    const float* p = g_floorGrid[row][20];
    for (int modulus : {5, 10, 45, 2, 180, 2, 2}) static_cast<void>(plat::rand() % modulus);
    if (!apply) return;
    // x exactly 0 counts as not yet placed, so a fish standing at x 0 is placed anew.
    if (fish.m_fX == 0.0f) {
        fish.m_fX = p[0];
        // For example, with the default minY -22, a floor point y of 3 and a = 10: (-22 - 3 + 10)
        // + 10 = -5.
        fish.m_fY = (tank.minY - p[1] + a) + 10.0f;
        fish.m_fZ = (tank.minZ + p[2]) + b;
    }
    // The top is passed before the bottom, and the z floor is raised by 9, so the default tank
    // gives z -41..0.
    fish.SetBounds(tank.minX, tank.maxX, tank.maxY, tank.minY, tank.minZ + 9.0f, tank.maxZ);
}

}  // namespace

// There is no range check, so species must lie in 0..149.
const SpeciesEntry& GetSpecies(int species) { return Table()[species]; }

DrawArgs SpeciesDrawArgs(int species, const unsigned texCao[18]) {
    const SpeciesEntry& e = GetSpecies(species);
    DrawArgs args;
    args.variant = e.variant;
    // Only the DemeKin class gets an extra texture: the listed plant texture when there is one,
    // otherwise -1 for variant -1 (species 2 and 14) and 0 for the rest, so species 100 gets 0 and
    // species 101 gets texCao[9].
    if (e.model == FishModel::DemeKin)
        args.extraTexture = e.caoTexture >= 0 ? static_cast<int>(texCao[e.caoTexture]) : (e.variant < 0 ? -1 : 0);
    return args;
}

const FishClassInfo* FindFishClass(FishModel model) { return Classes()[static_cast<int>(model)]; }

const FishClassInfo* RegisterFishClass(FishModel model, const FishClassInfo* cls) {
    // Handing back the old class lets a caller put it back later.
    const FishClassInfo* previous = Classes()[static_cast<int>(model)];
    Classes()[static_cast<int>(model)] = cls;
    return previous;
}

void PopulateSpecies(CFishArray& fish, int species, int count, const TankBounds& tank) {
    // The class is set only while the array has none, so a later call keeps the class already
    // there.
    if (!fish.Class()) fish.SetClass(FindFishClass(GetSpecies(species).model));
    fish.SetSize(count);

    // The floor rows the fish start on: one per unit across the tank, never
    // past the grid.
    const int rows = std::clamp(static_cast<int>(tank.maxX - tank.minX), 1, kFloorGridSize);
    // The loop bound is read back after SetSize rather than taken from count.
    const int n = fish.GetSize();
    for (int i = 0; i < n; ++i) PlaceFish(fish[i], rows, tank, true);
    // The first pass has already given each fish an x, so only a fish whose floor point had x 0 is
    // moved again here. Species above 100 only draw the numbers.
    if (species >= 100) {
        // The range delegates draw every fish's numbers once more; the
        // first of them also places and bounds the fish again with them.
        for (int i = 0; i < n; ++i) PlaceFish(fish[i], rows, tank, species == 100);
    }
}
