// The species of the classes whose species draw more than one variant or
// skin (the others have their rows in the class table): each is registered
// for its species, is built and drawn through its class description as the
// species arrays do, draws its variant's mesh, balances its matrix pushes
// and puts its head where its hull says.
#include <algorithm>

#include "engine/Species.h"
#include "models_test_util.h"

namespace {

// One species per row: the class its model must resolve to, how many vertices one draw sends, the
// m_nSize the class sets and the hull's length at size 1. lineStrips defaults to 0, so only a row
// that draws GL_LINES needs to name it.
struct SpeciesRow {
    int species;
    const char* className;
    std::size_t vertices;
    int size;
    float hullLength;
    long lineStrips = 0;  // GL_LINES strips among the quad strips
};

// One class can serve several species with different vertex counts. CFishAngel sends 890 vertices
// for species 0 and 12 but 848 for 65, so the variant a species picks changes the mesh. Only
// species 69 draws lines (2 of them). The hull length is 1 except for the angel (0.64383) and the
// discus (0.843674).
const SpeciesRow kRows[] = {
    {0, "CFishAngel", 890, 4, 0.64383f},         {12, "CFishAngel", 890, 4, 0.64383f},
    {65, "CFishAngel", 848, 4, 0.64383f},        {66, "CFishAngel", 822, 4, 0.64383f},
    {9, "CFishAmago", 818, 4, 1.0f},             {11, "CFishAmago", 818, 4, 1.0f},
    {22, "CFishAmago", 818, 4, 1.0f},            {24, "CFishAmago", 818, 4, 1.0f},
    {71, "CFishAmago", 800, 4, 1.0f},            {72, "CFishAmago", 696, 4, 1.0f},
    {73, "CFishAmago", 726, 4, 1.0f},            {74, "CFishAmago", 800, 4, 1.0f},
    {25, "CFishModel02", 424, 4, 1.0f},          {27, "CFishModel01", 398, 4, 1.0f},
    {51, "CFishModel01", 384, 4, 1.0f},          {28, "CFishAngelS", 180, 6, 1.0f},
    {30, "CFishAsiaArowana", 374, 4, 1.0f},      {43, "CFishAsiaArowana", 374, 4, 1.0f},
    {59, "CFishAsiaArowana", 360, 4, 1.0f},
    {29, "CFishModel07", 440, 4, 1.0f},          {78, "CFishBora", 672, 4, 1.0f},
    {32, "CFishModel05", 436, 4, 1.0f},          {47, "CFishModel05", 436, 4, 1.0f},
    {58, "CFishModel05", 396, 4, 1.0f},          {33, "CFishModel06", 438, 4, 1.0f},
    {48, "CFishModel06", 438, 4, 1.0f},          {69, "CFishModel06", 378, 4, 1.0f, 2},
    {70, "CFishModel06", 414, 4, 1.0f},          {34, "CFishModel08", 520, 4, 1.0f},
    {49, "CFishModel08", 520, 4, 1.0f},          {35, "CFishModel10", 460, 4, 1.0f},
    {41, "CFishModel10", 460, 4, 1.0f},          {36, "CFishModel11", 484, 4, 1.0f},
    {44, "CFishModel11", 484, 4, 1.0f},          {54, "CFishModel11", 374, 4, 1.0f},
    {55, "CFishModel11", 374, 4, 1.0f},
    {83, "CFishOikawa", 872, 4, 1.0f},
    {98, "CFishOikawa", 872, 4, 1.0f},           {84, "CFishNeonTetra", 838, 4, 1.0f},
    {92, "CFishNeonTetra", 838, 4, 1.0f},        {93, "CFishNeonTetra", 838, 4, 1.0f},
    {85, "CFishZatou", 598, 4, 1.0f},            {86, "CFishShovelNose", 412, 4, 1.0f},
    {99, "CFishShovelNose", 412, 4, 1.0f},       {89, "CFishRantyu", 972, 4, 1.0f},
    {94, "CFishRantyu", 972, 4, 1.0f},
    {5, "CFishRedDevil", 970, 4, 1.0f},          {20, "CFishRedDevil", 970, 4, 1.0f},
    {67, "CFishRedDevil", 970, 4, 1.0f},         {68, "CFishRedDevil", 962, 4, 1.0f},
    {87, "CFishSharksucker", 806, 4, 1.0f},      {88, "CFishRedBetta", 832, 4, 1.0f},
    {90, "CFishRedBetta", 820, 4, 1.0f},
    {1, "CFishTurquoiseDiscus", 716, 4, 0.843674f},  {21, "CFishTurquoiseDiscus", 716, 4, 0.843674f},
    {23, "CFishTurquoiseDiscus", 716, 4, 0.843674f}, {50, "CFishTurquoiseDiscus", 668, 4, 0.843674f},
    {52, "CFishTurquoiseDiscus", 624, 4, 0.843674f}, {53, "CFishTurquoiseDiscus", 656, 4, 0.843674f},
};

TEST(ModelSpecies, EachSpeciesSwimsInItsClass) {
    // SpeciesDrawArgs takes an array of eighteen texture names, as the OpenGL test passes its
    // eighteen generated ones; none is generated here.
    const unsigned noCao[18] = {};
    for (const SpeciesRow& r : kRows) {
        const std::string label = "species " + std::to_string(r.species);
        // A null class means the species has no model class; the ASSERT then stops the test rather
        // than dereference it.
        const FishClassInfo* info = FindFishClass(GetSpecies(r.species).model);
        ASSERT_NE(info, nullptr) << label;
        EXPECT_STREQ(info->name, r.className) << label;

        // Reseeding before each build gives every row the same random start, so a row's counts do
        // not depend on the rows before it.
        plat::srand(31);
        Held held(*info);
        CFishBase& fish = *held;
        EXPECT_EQ(fish.m_nSize, r.size) << label;
        // With heading and pitch 0 the fish swims straight along -x from x 10, well inside these
        // bounds, so a single draw both moves it and places its head on a known line.
        fish.SetBounds(-85, 85, 30, -22, -41, 0);
        fish.m_fX = 10;
        fish.m_fY = 5;
        fish.m_fZ = -60;
        fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 0;
        fish.m_fPitch = fish.m_fPitchTarget = 0;
        RecordingSink sink;
        // The draw goes through the class description with the species' arguments, the same path
        // the species arrays use, so the variant comes from the species number.
        info->draw(fish, SpeciesDrawArgs(r.species, noCao));
        EXPECT_EQ(sink.vertices.size(), r.vertices) << label;
        // Each Begin is recorded in modes and each End counted, so equal sizes mean every
        // primitive was closed.
        EXPECT_EQ(sink.modes.size(), static_cast<std::size_t>(sink.ends)) << label;
        EXPECT_GE(sink.Count(ModelCall::Push), 1) << label << ": the frame pushed";
        EXPECT_EQ(sink.Count(ModelCall::Pop), sink.Count(ModelCall::Push)) << label << ": every push popped";
        const auto count = [&](unsigned mode) { return std::count(sink.modes.begin(), sink.modes.end(), mode); };
        // Every primitive must be a quad strip except the row's GL_LINES ones. For species 69 that
        // is 2 lines and the rest quad strips; for every other row it is quad strips only.
        EXPECT_EQ(count(GL_LINES), r.lineStrips) << label;
        EXPECT_EQ(count(GL_QUAD_STRIP) + r.lineStrips, static_cast<long>(sink.modes.size())) << label;
        ExpectSkinInRange(sink.vertices, label);
        // Heading 0 swims toward -x, where the head leads by half the hull.
        EXPECT_LT(fish.m_fX, 10.0f) << label << ": the fish moved";
        // The head leads the centre by half the scaled hull toward -x. For the angel, 4 × 0.64383
        // / 2 = 1.28766 ahead of m_fX; for the discus, 1.687348.
        EXPECT_NEAR(fish.m_ptHead[0], fish.m_fX - r.size * r.hullLength / 2, 1e-4) << label;
        // The tight box's x extent is the whole scaled hull, for example 4 × 1.0 = 4 for most rows
        // and 4 × 0.843674 = 3.374696 for the discus.
        EXPECT_NEAR(fish.m_boxTight[0] - fish.m_boxTight[1], r.size * r.hullLength, 1e-4) << label;
    }
}

}  // namespace
