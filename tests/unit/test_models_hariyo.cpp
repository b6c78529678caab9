// CFishHariyoM, the stickleback: its wave slots and their reset, its parts
// at rest, the mouth and what one Draw draws.
#include "models/FishHariyoM.h"
#include "models_test_util.h"

namespace {

// Tests of the stickleback model built by OpenWaterFish with seed 41. They cover its wave slots
// before and after a SetWaveParams reset, which draws no random numbers. They also check each
// part's span and the hull's bounds at rest, the mouth timer kept in m_bFinFlag and
// m_wave[1].tick, and how many random numbers one Draw consumes. The vertex indices used assume
// parts come out in the order the PartsAtRest list gives.
CFishHariyoM MakeFish() { return OpenWaterFish<CFishHariyoM>(41); }

// Records one Draw and returns its vertices in the order they were emitted.
std::vector<RecordingSink::Emitted> DrawAt(CFishHariyoM& fish) {
    RecordingSink sink;
    fish.Draw();
    return sink.vertices;
}

TEST(ModelHariyo, SlotsBeforeAndAfterAWanderEvent) {
    CFishHariyoM fish = MakeFish();
    // The limit is four steps, 0.008 = 4 x 0.002, which the last test reaches.
    EXPECT_FLOAT_EQ(fish.m_fWobbleLimit, 0.008f);
    EXPECT_FLOAT_EQ(fish.m_fWobbleStep, 0.002f);
    // Each entry is a slot index followed by three of that slot's values; a fresh fish is checked
    // in all ten slots, 0 to 9.
    ExpectSlots(fish, {{0, 0.19634953f, 0.01f, 0.52359873f}, {1, 0, 0.005f, 0},
                       {2, 0, 0.005f, 0},                    {3, 1.5707963f, 0.01f, 0.52359873f},
                       {4, 0.13089968f, 0.05f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
                       {6, 0.15707962f, 0.01f, 0.39269906f}, {7, 0.19634953f, 0.01f, 0.52359873f},
                       {8, 1.5707963f, 0.01f, 0.52359873f},  {9, 0.39269906f, 0.03f, 0.52359873f}},
                "constructed, slot");
    for (float speed : {0.1f, 0.3f}) {
        CFishHariyoM reset = MakeFish();
        // The reset scales by 1.5 from speed 0.2 up, so 0.1 checks the plain values and 0.3 the
        // scaled ones.
        const float k = speed >= 0.2f ? 1.5f : 1.0f;
        const std::vector<int> n = PeekRandom(42, 1);
        reset.SetWaveParams(speed, speed, speed, false);
        // The next number is still the first one peeked from seed 42, so SetWaveParams consumed
        // none.
        EXPECT_EQ(plat::rand(), n[0]) << "the reset draws nothing";
        EXPECT_EQ(reset.m_bFinFlag, 0);
        // Slots 0 and 1 keep their constructed values unscaled. Slots 3, 8 and 9 get new first
        // values; in slot 3, for example, 1.5707963 falls to 0.7853981. Every later second and
        // third value takes the factor k.
        ExpectSlots(reset,
                    {{0, 0.19634953f, 0.01f, 0.52359873f},
                     {1, 0, 0.005f, 0},
                     {3, 0.7853981f, 0.02f * k, 0.52359873f * k},
                     {4, 0.13089968f, 0.02f * k, 0.39269906f * k},
                     {5, 0.13089968f, 0.05f * k, 0.39269906f * k},
                     {6, 0.15707962f, 0.01f * k, 0.39269906f * k},
                     {7, 0.19634953f, 0.01f * k, 0.52359873f * k},
                     {8, 0.31415924f, 0.05f * k, 0.52359873f * k},
                     {9, 0.7853981f, 0.03f * k, 0.52359873f * k}},
                    "reset at " + std::to_string(speed) + ", slot");
    }
}

TEST(ModelHariyo, PartsAtRest) {
    CFishHariyoM fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    // The spans give each part's count in emission order (body 480, each jaw 64, 870 in all), its
    // position bounds and two skin ranges, all to 1e-3.
    ExpectPartSpans(sink.vertices,
                    {
                        {"body", 480, {-0.452f, -0.057f, -0.139f}, {0.399f, 0.057f, 0.119f}, {0.059f, 0.994f},
                         {1.311f, 1.722f}},
                        {"lower jaw", 64, {-0.5f, -0.031f, -0.064f}, {-0.436f, 0.031f, -0.009f}, {0.005f, 0.076f},
                         {1.43f, 1.518f}},
                        {"upper jaw", 64, {-0.497f, -0.031f, -0.025f}, {-0.447f, 0.031f, 0.025f}, {0.009f, 0.064f},
                         {1.498f, 1.572f}},
                        {"dorsal fin", 10, {0.082f, -0.003f, 0.008f}, {0.312f, 0, 0.136f}, {0.308f, 0.781f},
                         {1.732f, 1.994f}},
                        {"pectoral fins", 36, {-0.163f, -0.139f, -0.106f}, {-0.072f, 0.139f, 0.055f},
                         {0.789f, 0.994f}, {1.732f, 1.995f}},
                        {"pelvic spines", 56, {-0.11f, -0.06f, -0.174f}, {-0.038f, 0.06f, -0.097f}, {0.011f, 0.106f},
                         {1.189f, 1.3f}},
                        {"anal fin", 8, {0.155f, 0, -0.147f}, {0.301f, 0.002f, -0.049f}, {0.339f, 0.774f},
                         {1.005f, 1.297f}},
                        {"tail fin", 24, {0.357f, -0.001f, -0.123f}, {0.5f, 0, 0.079f}, {0.786f, 0.995f},
                         {1.005f, 1.301f}},
                        {"eyes", 72, {-0.4f, -0.053f, -0.008f}, {-0.331f, 0.053f, 0.057f}, {0.008f, 0.19f},
                         {1.008f, 1.176f}},
                        {"front spine", 28, {-0.153f, -0.001f, 0.105f}, {-0.107f, 0.004f, 0.168f}, {0.005f, 0.118f},
                         {1.838f, 1.995f}},
                        {"second spine", 28, {-0.061f, -0.002f, 0.095f}, {0.008f, 0.003f, 0.174f}, {0.005f, 0.118f},
                         {1.838f, 1.995f}},
                    },
                    1.0f, "stickleback", 1e-3f);
    // Jaw tip to tail tip one length; the pelvic tips and the second spine
    // bound the hull's height.
    float lo[3] = {1, 1, 1}, hi[3] = {-1, -1, -1};
    for (const RecordingSink::Emitted& v : sink.vertices) {
        for (int a : {0, 2}) {
            lo[a] = std::min(lo[a], v.pos[a]);
            hi[a] = std::max(hi[a], v.pos[a]);
        }
    }
    EXPECT_FLOAT_EQ(lo[0], -0.5f);
    EXPECT_FLOAT_EQ(hi[0], 0.5f);
    // -0.173025 lies within 1e-3 of the pelvic spines' lowest z and the second spine's highest.
    EXPECT_FLOAT_EQ(lo[2], -0.173025f);
    EXPECT_FLOAT_EQ(hi[2], 0.173025f);
    // Every primitive the Draw began must be a quad strip.
    for (unsigned mode : sink.modes) EXPECT_EQ(mode, static_cast<unsigned>(GL_QUAD_STRIP));
}

TEST(ModelHariyo, TheMouthOpensOnDraw52MinusTheTickAndTheTipsPart) {
    CFishHariyoM fish = MakeFish();
    // With the timer at 10 the flag clears on draw 42, the 52 - 10 frames left, and the mouth
    // opens.
    fish.m_wave[1].tick = 10;
    int draws = 0;
    // The cap of 60 ends the loop with a wrong count if the flag never clears.
    while (fish.m_bFinFlag && draws < 60) {
        fish.m_nWanderTick = 0;
        fish.Draw();
        ++draws;
    }
    EXPECT_EQ(draws, 42);

    // Open at size 4: the jaws' columns part by c x 0.005 x 4 each way, the
    // tips (column 3) by 0.06; the column at the body stays.
    std::vector<RecordingSink::Emitted> drawn[2];
    for (int open = 0; open < 2; ++open) {
        CFishHariyoM still = MakeFish();
        StillFish(still, 4);
        // open 0 draws the mouth shut (flag 1) and open 1 draws it open (flag 0); nothing else
        // differs.
        still.m_bFinFlag = open ? 0 : 1;
        drawn[open] = DrawAt(still);
    }
    struct Row {
        const char* jaw;
        int first;  // the jaw's first vertex
        float sign;
    };
    for (const Row& r : {Row{"lower", 480, -1.0f}, Row{"upper", 544, 1.0f}}) {
        for (int i = r.first; i < r.first + 64; ++i) {
            // Each jaw has 64 vertices in rows of 8, two per column, so column runs 0 to 3. The
            // lower jaw starts after the body's 480 vertices and the upper jaw at 544.
            const int column = (i - r.first) % 8 / 2;
            // The shift is 0.02 x column, that is 0.005 x 4 at size 4, giving 0, 0.02, 0.04 and
            // 0.06 at the tips: downward for the lower jaw, upward for the upper.
            EXPECT_NEAR(drawn[1][i].pos[2] - drawn[0][i].pos[2], r.sign * 0.02f * static_cast<float>(column), 1e-5)
                << r.jaw << " jaw vertex " << i;
        }
    }
}

TEST(ModelHariyo, ADrawDrawsTheWobblesTwoNumbers) {
    // A seed whose first number sends the wobble three steps further up.
    unsigned seed = 43;
    while (PeekRandom(seed, 2)[0] % 10 != 0 || PeekRandom(seed, 2)[1] % 10 == 1) ++seed;
    CFishHariyoM fish = MakeFish();
    fish.m_nWanderTick = 0;
    fish.m_fPitchTarget = 10;
    const std::vector<int> n = PeekRandom(seed, 3);
    fish.Draw();
    // Finding the third peeked number next shows Draw took exactly two.
    EXPECT_EQ(plat::rand(), n[2]);
    // 0.008 is four steps of 0.002, the value of m_fWobbleLimit.
    EXPECT_FLOAT_EQ(fish.m_fWobble, 0.008f) << "one step and three more";
}

}  // namespace
