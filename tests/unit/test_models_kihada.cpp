// CFishKihada, the tuna: its wave slots and their reset, its parts at rest
// and their fixed points, the pinned tail wave, the mouth, the finlets'
// blend and the pectorals' beat.
#include <cmath>

#include "models/FishKihada.h"
#include "models_test_util.h"

namespace {

// Tests of the tuna model built by OpenWaterFish with seed 61. They check its wave slots and the
// SetWaveParams reset, and the parts of one Draw at rest, with points that must land exactly on
// set extents. They also cover the tail wave Animate pins to zero, the 22-frame mouth timer, the
// finlets' turn blended along the body and the pectorals' shared beat. The Part offsets hold only
// while parts keep their emission order and counts.
CFishKihada MakeFish() { return OpenWaterFish<CFishKihada>(61); }

// Stills the fish at the given size and returns the vertices one Draw records.
std::vector<RecordingSink::Emitted> DrawStill(CFishKihada& fish, int size) {
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw();
    return sink.vertices;
}

// Where each part's vertices start in one Draw.
enum Part {
    // Each offset adds the previous part's count from the rest test; the body's 480 and the jaws'
    // 80 and 48 put the first dorsal at 608.
    kBody = 0,
    kFirstDorsal = 480 + 80 + 48,
    kSecondDorsal = kFirstDorsal + 20,
    kUpperFinlets = kSecondDorsal + 12,
    kPectorals = kUpperFinlets + 40,
    kPelvics = kPectorals + 28,
    kAnal = kPelvics + 20,
    kLowerFinlets = kAnal + 10,
    kTail = kLowerFinlets + 40,
    // The eyes start at 830 and run 108 vertices, so one Draw emits 938.
    kEyes = kTail + 52,
};

TEST(ModelKihada, SlotsBeforeAndAfterAWanderEvent) {
    CFishKihada fish = MakeFish();
    // Slots 6 and 8 start with zero amplitude; only slots 0, 1, 3, 6, 8 and 12 are checked.
    ExpectSlots(fish, {{0, 0.19634953f, 0, 0.52359873f}, {1, 0, 0.005f, 0},
                       {3, 0.19634953f, 0.01f, 0.52359873f}, {6, 0.15707962f, 0, 0.39269906f},
                       {8, 0.13089968f, 0, 0.39269906f}, {12, 0.13089968f, 0.01f, 0.52359873f}},
                "constructed, slot");
    for (float speed : {0.1f, 0.3f}) {
        CFishKihada reset = MakeFish();
        const float k = speed >= 0.2f ? 1.5f : 1.0f;
        reset.m_wave[6].amp = 0.06f;  // the ramps' own
        reset.m_wave[8].amp = 0.04f;
        const std::vector<int> n = PeekRandom(62, 1);
        reset.SetWaveParams(speed, speed, speed, false);
        // The next number is still the first one peeked from seed 62, so the reset drew none.
        EXPECT_EQ(plat::rand(), n[0]) << "the reset draws nothing";
        // The preset amplitudes of slots 6 and 8 are kept while their third values scale by k.
        // Slots 3 and 8 take new first values. Slots 0 and 12 pass through unscaled, even at speed
        // 0.3.
        ExpectSlots(reset,
                    {{0, 0.19634953f, 0, 0.52359873f},
                     {3, 0.7853981f, 0.02f * k, 0.52359873f * k},
                     {6, 0.15707962f, 0.06f, 0.39269906f * k},
                     {8, 0.31415924f, 0.04f, 0.52359873f * k},
                     {12, 0.13089968f, 0.01f, 0.52359873f}},
                    "reset at " + std::to_string(speed) + ", slot");
    }
}

TEST(ModelKihada, PartsAtRestAndTheirFixedPoints) {
    CFishKihada fish = MakeFish();
    const std::vector<RecordingSink::Emitted> v = DrawStill(fish, 1);
    ExpectPartSpans(v,
                    {
                        {"body", 480, {-0.438f, -0.094f, -0.144f}, {0.423f, 0.094f, 0.109f}, {0.008f, 0.995f},
                         {1.006f, 1.276f}},
                        {"upper jaw", 80, {-0.498f, -0.044f, -0.05f}, {-0.425f, 0.044f, 0.034f}, {0.008f, 0.1f},
                         {1.06f, 1.197f}},
                        {"lower jaw", 48, {-0.5f, -0.039f, -0.084f}, {-0.428f, 0.039f, -0.026f}, {0.005f, 0.083f},
                         {1.07f, 1.132f}},
                        {"first dorsal", 20, {-0.23f, -0.004f, 0.097f}, {-0.031f, 0, 0.206f}, {0.005f, 0.407f},
                         {1.775f, 1.995f}},
                        {"second dorsal", 12, {-0.013f, -0.00025f, 0.083f}, {0.179f, -0.00025f, 0.141f},
                         {0.236f, 0.686f}, {1.287f, 1.422f}},
                        {"upper finlets", 40, {0.066f, 0, -0.029f}, {0.369f, 0.006f, 0.079f}, {0.419f, 0.623f},
                         {1.431f, 1.503f}},
                        {"pectorals", 28, {-0.291f, -0.335f, -0.043f}, {-0.221f, 0.335f, 0.043f}, {0.419f, 0.708f},
                         {1.512f, 1.995f}},
                        {"pelvics", 20, {-0.257f, -0.055f, -0.206f}, {-0.19f, 0.055f, -0.13f}, {0.005f, 0.224f},
                         {1.287f, 1.563f}},
                        {"anal fin", 10, {0.05f, -0.00025f, -0.183f}, {0.218f, -0.00025f, -0.102f}, {0.005f, 0.409f},
                         {1.572f, 1.764f}},
                        {"lower finlets", 40, {0.103f, 0, -0.103f}, {0.372f, 0.006f, -0.001f}, {0.759f, 0.995f},
                         {1.287f, 1.376f}},
                        {"tail fin", 52, {0.374f, -0.006f, -0.182f}, {0.5f, 0, 0.121f}, {0.745f, 0.995f},
                         {1.388f, 1.991f}},
                        {"eyes", 108, {-0.452f, -0.048f, -0.018f}, {-0.417f, 0.048f, 0.019f}, {0.242f, 0.354f},
                         {1.437f, 1.554f}},
                    },
                    1.0f, "tuna", 1e-3f);
    // The extents the hull's fractions give, each reached exactly.
    EXPECT_FLOAT_EQ(v[kFirstDorsal].pos[2], 0.205176f) << "the first dorsal's front top";
    // The pelvic tip mirrors the first dorsal's top, and vertex 12 of each 14-vertex pectoral
    // reaches ±0.334516.
    EXPECT_FLOAT_EQ(v[kPelvics + 8].pos[2], -0.205176f) << "the pelvic tip";
    EXPECT_FLOAT_EQ(v[kPectorals + 12].pos[1], -0.334516f) << "the -y pectoral's tip";
    EXPECT_FLOAT_EQ(v[kPectorals + 26].pos[1], 0.334516f) << "the +y pectoral's tip";
    // Every odd tail vertex sits exactly at y = -0.00025, the same y the second dorsal and anal
    // fin spans show.
    for (int i = 1; i < 52; i += 2) EXPECT_EQ(v[kTail + i].pos[1], -0.00025f) << "tail edge " << i;
    // Each lower finlet's root serves two columns; the upper row's base line
    // ends on its roots.
    for (int g = 0; g < 10; ++g) {
        for (int a = 0; a < 3; ++a) {
            // Lower finlet g has four vertices, and its root appears twice, at 4g and 4g + 2.
            EXPECT_EQ(v[kLowerFinlets + 4 * g].pos[a], v[kLowerFinlets + 4 * g + 2].pos[a]) << "lower root " << g;
            // Vertex 20 + 2g + 1 of the upper row equals vertex 2g, so 21 matches 0 and 23 matches
            // 2.
            EXPECT_EQ(v[kUpperFinlets + 20 + 2 * g + 1].pos[a], v[kUpperFinlets + 2 * g].pos[a]) << "upper root " << g;
        }
    }
}

TEST(ModelKihada, TheTailWaveIsPinnedAtItsLobesRoots) {
    CFishKihada fish = MakeFish();
    fish.m_wave[12].phase = 1.0f;
    fish.m_wave[12].freq = 0.3f;
    CFishKihada::Waves w{};
    fish.Animate(w);
    // Entries 3 and 23 must be exactly zero while their neighbours 2 and 24 are not, so the zeros
    // come from the pinning and not from a flat wave.
    EXPECT_EQ(w.tail[3], 0.0f);
    EXPECT_EQ(w.tail[23], 0.0f);
    EXPECT_NE(w.tail[2], 0.0f);
    EXPECT_NE(w.tail[24], 0.0f);
}

TEST(ModelKihada, TheMouthFlipsEvery22Draws) {
    CFishKihada fish = MakeFish();
    // From tick 0 the flag flips at draws 22, 44 and 66, one period apart.
    fish.m_wave[1].tick = 0;
    std::vector<int> flips;
    unsigned char flag = fish.m_bFinFlag;
    for (int draw = 1; draw <= 66; ++draw) {
        fish.m_nWanderTick = 0;
        fish.Draw();
        if (fish.m_bFinFlag != flag) flips.push_back(draw);
        flag = fish.m_bFinFlag;
    }
    EXPECT_EQ(flips, (std::vector<int>{22, 44, 66}));
}

TEST(ModelKihada, FinletsBlendFromMidBodyToTheTailRoot) {
    CFishKihada level = MakeFish();
    // The straight fish at size 1 is the reference each finlet's angle is measured from.
    const std::vector<RecordingSink::Emitted> straight = DrawStill(level, 1);
    // A settled body whose segments 12 and 13 head 10 degrees off: the last
    // finlets turn by 0.45 x 20 = 9 degrees, the first two not at all.
    CFishKihada fish = MakeFish();
    StillFish(fish, 1);
    fish.m_bHeadTurned = fish.m_bBodyTurned = 1;
    fish.m_nSegYaw[12] = fish.m_nSegYaw[13] = 10;
    RecordingSink sink;
    fish.Draw();
    const auto turn = [&](int i) {
        const float* a = sink.vertices[i].pos;
        const float* b = straight[i].pos;
        // The turn is the change in a vertex's angle about the z axis, taken from atan2 of its y
        // and x.
        return std::atan2(a[1], a[0]) - std::atan2(b[1], b[0]);
    };
    // The first lower finlet's first vertex must not turn at all, while vertex 39 of each row
    // turns the full 9 degrees, within 1e-5 radians.
    EXPECT_NEAR(turn(kLowerFinlets), 0.0, 1e-6) << "first finlet";
    EXPECT_NEAR(turn(kLowerFinlets + 39), 9 * 3.14159265 / 180, 1e-5) << "last finlet";
    EXPECT_NEAR(turn(kUpperFinlets + 39), 9 * 3.14159265 / 180, 1e-5) << "last upper finlet";
}

TEST(ModelKihada, ThePectoralsBeatTogether) {
    CFishKihada fish = MakeFish();
    const std::vector<RecordingSink::Emitted> rest = DrawStill(fish, 4);
    CFishKihada moving = MakeFish();
    StillFish(moving, 4);
    moving.m_wave[6].phase = 1.5707963f;  // value c: c x 0.01
    RecordingSink sink;
    moving.Draw();
    for (int i = 0; i < 28; ++i) {
        // Each side has 14 vertices, two per column, and both sides rise by 0.04 x column, the
        // 0.01 x c value times size 4. The fins beat in one direction, and column 6 rises 0.24.
        const float dz = sink.vertices[kPectorals + i].pos[2] - rest[kPectorals + i].pos[2];
        EXPECT_NEAR(dz, 0.04f * static_cast<float>(i % 14 / 2), 1e-5) << "pectoral vertex " << i;
    }
}

}  // namespace
