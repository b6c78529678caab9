// CFishKazika, the sculpin: its wave slots and their reset, its parts at
// rest, its turn, its mouth and its paired fins.
#include "models/FishKazika.h"
#include "models_test_util.h"

namespace {

// Tests of the sculpin model built by OpenWaterFish with seed 51. They check its wave slots before
// and after SetWaveParams, and the parts of one Draw at rest, including an anal fin emitted twice.
// They also cover the head's stepped turn toward m_fYawTarget, the mouth timer, the jaw waves
// Animate writes into a Waves record, and the opposite sweeps of the pectoral and pelvic fins.
// Vertex offsets come from the part counts, in the order the rest test lists them.
CFishKazika MakeFish() { return OpenWaterFish<CFishKazika>(51); }

// Stills the fish at the given size, then records and returns the vertices of one Draw.
std::vector<RecordingSink::Emitted> DrawStill(CFishKazika& fish, int size) {
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw();
    return sink.vertices;
}

TEST(ModelKazika, SlotsBeforeAndAfterAWanderEvent) {
    CFishKazika fish = MakeFish();
    // A fresh fish has zero amplitude in slots 0 and 7, the second value of each entry.
    ExpectSlots(fish, {{0, 0.22439946f, 0, 0.52359873f}, {1, 0, 0.003f, 0},
                       {2, 0, 0.003f, 0},                {3, 1.5707963f, 0.01f, 0.52359873f},
                       {4, 1.5707963f, 0.01f, 0.52359873f}, {5, 0.13089968f, 0.05f, 0.39269906f},
                       {7, 0.15707962f, 0, 0.39269906f}, {9, 1.5707963f, 0.01f, 0.52359873f},
                       {10, 0.78539813f, 0.03f, 0.52359873f}},
                "constructed, slot");
    for (float speed : {0.1f, 0.3f}) {
        CFishKazika reset = MakeFish();
        const float k = speed >= 0.2f ? 1.5f : 1.0f;
        // The ramps own the amplitudes of slots 0 and 7: the reset keeps them.
        reset.m_wave[0].amp = 0.03f;
        reset.m_wave[7].amp = 0.024f;
        const std::vector<int> n = PeekRandom(52, 1);
        reset.SetWaveParams(speed, speed, speed, false);
        // The next number is still the first one peeked from seed 52, so SetWaveParams drew none.
        EXPECT_EQ(plat::rand(), n[0]) << "the reset draws nothing";
        // The preset 0.03 and 0.024 survive, while the third values of slots 0 and 7 still take k.
        // Slot 1 is unchanged, and every other listed amplitude and third value is scaled.
        ExpectSlots(reset,
                    {{0, 0.22439946f, 0.03f, 0.52359873f * k},
                     {1, 0, 0.003f, 0},
                     {3, 1.5707963f, 0.01f * k, 0.52359873f * k},
                     {4, 1.5707963f, 0.01f * k, 0.52359873f * k},
                     {5, 0.13089968f, 0.05f * k, 0.39269906f * k},
                     {7, 0.15707962f, 0.024f, 0.39269906f * k},
                     {9, 1.5707963f, 0.01f * k, 0.52359873f * k},
                     {10, 0.78539813f, 0.03f * k, 0.52359873f * k}},
                    "reset at " + std::to_string(speed) + ", slot");
    }
}

TEST(ModelKazika, PartsAtRestAndTheAnalFinTwice) {
    CFishKazika fish = MakeFish();
    const std::vector<RecordingSink::Emitted> v = DrawStill(fish, 1);
    const PartSpan anal = {"anal fin", 88, {-0.048f, -0.001f, -0.133f}, {0.275f, 0.006f, -0.015f}, {0.005f, 0.601f},
                           {1.005f, 1.222f}};
    PartSpan again = anal;
    again.name = "anal fin again";
    // The counts total 990. Body, snout, chin, the fins and the first anal fin come first, so the
    // anal fin starts at 668; its copy follows the tail and eyes at 902.
    ExpectPartSpans(v,
                    {
                        {"body", 448, {-0.453f, -0.101f, -0.055f}, {0.29f, 0.101f, 0.12f}, {0.063f, 0.932f},
                         {1.425f, 1.745f}},
                        {"snout", 64, {-0.5f, -0.056f, -0.014f}, {-0.441f, 0.056f, 0.088f}, {0.073f, 0.097f},
                         {1.521f, 1.686f}},
                        {"chin", 48, {-0.5f, -0.056f, -0.023f}, {-0.449f, 0.056f, 0.016f}, {0.063f, 0.097f},
                         {1.485f, 1.522f}},
                        {"spiny dorsal", 10, {-0.255f, -0.004f, 0.114f}, {-0.053f, 0.001f, 0.171f}, {0.005f, 0.363f},
                         {1.31f, 1.411f}},
                        {"soft dorsal", 14, {-0.053f, -0.007f, 0.073f}, {0.286f, 0.001f, 0.173f}, {0.005f, 0.634f},
                         {1.755f, 1.94f}},
                        {"pectoral fans", 56, {-0.318f, -0.191f, -0.089f}, {-0.092f, 0.191f, 0.098f},
                         {0.648f, 0.995f}, {1.755f, 1.993f}},
                        {"pelvic fins", 28, {-0.301f, -0.028f, -0.172f}, {-0.164f, 0.028f, -0.033f}, {0.005f, 0.284f},
                         {1.232f, 1.298f}},
                        anal,
                        {"tail", 90, {0.287f, -0.016f, -0.068f}, {0.5f, 0.016f, 0.132f}, {0.611f, 0.995f},
                         {1.011f, 1.701f}},
                        {"eyes", 56, {-0.445f, -0.051f, 0.041f}, {-0.396f, 0.051f, 0.093f}, {0.438f, 0.601f},
                         {1.232f, 1.412f}},
                        again,
                    },
                    1.0f, "sculpin", 1e-3f);
    ASSERT_EQ(v.size(), 990u);
    for (int i = 0; i < 88; ++i) {
        // Exact equality shows the second anal fin repeats the first one vertex for vertex, with
        // no shift or mirror.
        for (int a = 0; a < 3; ++a) EXPECT_EQ(v[902 + i].pos[a], v[668 + i].pos[a]) << "anal vertex " << i;
    }
}

TEST(ModelKazika, TheHeadTurnsByItsStepEveryThirdDraw) {
    struct Row {
        float target;
        std::vector<float> yaw;  // after draws 1 to 6
    };
    // With target 180 the yaw steps by 10 at draws 3 and 6; with target 4 it steps by 1. The step
    // therefore varies with the target, and the yaw moves only every third draw.
    for (const Row& r : {Row{180, {0, 0, 10, 10, 10, 20}}, Row{4, {0, 0, 1, 1, 1, 2}}}) {
        CFishKazika fish = MakeFish();
        fish.m_fYaw = 0;
        fish.m_fYawTarget = r.target;
        for (std::size_t draw = 0; draw < r.yaw.size(); ++draw) {
            fish.m_nWanderTick = 0;
            fish.Draw();
            EXPECT_FLOAT_EQ(fish.m_fYaw, r.yaw[draw]) << "target " << r.target << ", draw " << draw + 1;
        }
    }
}

TEST(ModelKazika, TheMouthFlipsEvery22DrawsAndBothJawsSeeOneFlag) {
    CFishKazika fish = MakeFish();
    // From tick 5 the flag clears on draw 17, the 22 - 5 frames left in its period.
    fish.m_wave[1].tick = 5;
    int draws = 0;
    while (fish.m_bFinFlag && draws < 40) {
        fish.m_nWanderTick = 0;
        fish.Draw();
        ++draws;
    }
    EXPECT_EQ(draws, 17);

    // The frame of the flip still draws both jaws shut; the next opens both.
    CFishKazika open = MakeFish();
    open.m_bFinFlag = 0;
    // Flag 0 with the tick at 21 makes this very Animate call the one that flips the flag.
    open.m_wave[1].tick = 21;
    CFishKazika::Waves w{};
    // Animate fills a value-initialized Waves, so the jaw values can be read without drawing.
    open.Animate(w);
    EXPECT_EQ(open.m_bFinFlag, 1) << "the flag flipped";
    for (int c = 0; c < 4; ++c) {
        // Both jaws get the same ramp, 0.003 x c, running 0, 0.003, 0.006 and 0.009, so they agree
        // on the frame of the flip.
        EXPECT_FLOAT_EQ(w.upperJaw[c], 0.003f * static_cast<float>(c)) << c;
        EXPECT_FLOAT_EQ(w.lowerJaw[c], 0.003f * static_cast<float>(c)) << c;
    }
}

TEST(ModelKazika, ThePectoralsSweepTogetherThePelvicsApart) {
    CFishKazika fish = MakeFish();
    // The rest vertices at size 4 are the baseline each moved vertex is compared with.
    const std::vector<RecordingSink::Emitted> rest = DrawStill(fish, 4);
    CFishKazika moving = MakeFish();
    StillFish(moving, 4);
    moving.m_wave[5] = {1.5707963f, 0, 0.0f, 0.05f, 0.0f};  // every pectoral value 0.05
    moving.m_wave[7] = {1.5707963f, 0, 0.0f, 0.0f, 0.0f};   // pelvic value j: j x 0.004
    RecordingSink sink;
    moving.Draw();
    // The pectorals start after body, snout, chin and both dorsals: 448 + 64 + 48 + 10 + 14 = 584.
    const int pectoral = 448 + 64 + 48 + 10 + 14;
    for (int i = 0; i < 56; ++i) {
        const float dy = sink.vertices[pectoral + i].pos[1] - rest[pectoral + i].pos[1];
        const bool edge = i % 2 == 1;
        // Odd vertices are the fans' edges and move 0.2 = 0.05 x 4 toward +y on both fans; the
        // even roots stay put.
        EXPECT_NEAR(dy, edge ? 0.2f : 0.0f, 1e-5) << "pectoral vertex " << i << ": both fans toward +y";
    }
    // The pelvics follow the 56 pectoral vertices, at 640.
    const int pelvic = pectoral + 56;
    for (int i = 0; i < 28; ++i) {
        const float dy = sink.vertices[pelvic + i].pos[1] - rest[pelvic + i].pos[1];
        // j is the column, 0 to 6, within each fin's 14 vertices. The first fin moves +y by 0.016
        // x j = 0.004 x j x 4 and the second fin moves the same distance toward -y, so column 6
        // moves 0.096.
        const float j = static_cast<float>(i % 14 / 2);
        EXPECT_NEAR(dy, (i < 14 ? 1 : -1) * 0.016f * j, 1e-5) << "pelvic vertex " << i;
    }
}

}  // namespace
