// CFishBenizake: its wave slots and fills, the snout, the fins' own waves
// and the parts of its mesh.
#include <cmath>

#include "models/FishBenizake.h"
#include "models_test_util.h"

namespace {

// Every test starts from the fish built by PlacedFish with the argument 5.
CFishBenizake MakeFish() { return PlacedFish<CFishBenizake>(5); }

// At birth slot 0 has amp 0. Slot 7 is the one slot the wander rows below expect to keep its birth
// values.
TEST(ModelBenizake, SlotsAtBirthAndAfterAWanderEvent) {
    CFishBenizake fish = MakeFish();
    ExpectSlots(fish,
                {{0, 0.2617994f, 0, 0.7853981f},
                 {1, 0, 0.003f, 0},
                 {2, 0, 0.003f, 0},
                 {3, 0.1963495f, 0.005f, 0.5235987f},
                 {4, 0, 0, 0},
                 {5, 0.1963495f, 0.05f, 0.5235987f},
                 {7, 0.1963495f, 0.03f, 0.5235987f},
                 {9, 0.1963495f, 0.01f, 0.5235987f},
                 {10, 0.3141592f, 0.02f, 0.7853981f}},
                "birth");
    struct Row {
        // m is the factor the wander applies to amp and step: 1 at speed 0.1 and 1.5 at speed 0.2.
        // For example, slot 3's amp becomes 0.015 x 1.5 = 0.0225.
        float speed, m;
    };
    for (const Row& r : {Row{0.1f, 1.0f}, Row{0.2f, 1.5f}}) {
        // The same fish is reused, so the second row also checks a second wander on a fish already
        // changed by the first.
        const std::vector<int> n = PeekRandom(3, 2);
        fish.SetWaveParams(r.speed, r.speed, r.speed, false);
        EXPECT_EQ(plat::rand(), n[1]) << "one number drawn and dropped";
        // The wander leaves the flag at 0, the open snout.
        EXPECT_EQ(fish.m_bFinFlag, 0);
        ExpectSlots(fish,
                    {{0, 0.2617994f, 0.1f * r.m, 0.7853981f * r.m},
                     {3, 0.6283185f, 0.015f * r.m, 0.3926991f * r.m},
                     {5, 0.1963495f, 0.01f * r.m, 0.5235987f * r.m},
                     {7, 0.1963495f, 0.03f, 0.5235987f}},
                    r.speed == 0.1f ? "wander at 0.1" : "wander at 0.2");
    }
}

TEST(ModelBenizake, WavesOfOneFrame) {
    CFishBenizake fish = MakeFish();
    fish.m_bFinFlag = 0;  // the snout open
    fish.m_wave[1].tick = 0;
    fish.m_wave[0].tick = 0;
    fish.m_wave[0].phase = 0.4f;
    CFishBenizake::Waves w{};
    fish.Animate(w);
    // The factor 4 scales both jaws. Lower column 0 lifts by 0.084 and column 6 by 0.012; the
    // upper jaw spans ten columns, from 0.12 down.
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(w.lowerJaw[k], 4 * 0.003f * (7 - k), 1e-6) << "lower jaw " << k;
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(w.upperJaw[k], 4 * 0.003f * (10 - k), 1e-6) << "upper jaw " << k;
    EXPECT_NEAR(w.upperJaw[0], 0.03f * 4, 1e-6) << "the upper half lifts by 0.03 x size at the front";
    for (int i = 0; i < 12; ++i) {
        // Column 8, for example, gives 1 x 0.01 x sin(8 x 0.2617994 + 0.4) x 4, about 0.0241.
        const float expected = i <= 7 ? 0.0f : (i - 7) * 0.01f * std::sin(i * 0.2617994f + 0.4f) * 4;
        EXPECT_NEAR(w.body[i], expected, 1e-6) << "body " << i << ": still up to column 7";
    }
    // The tail uses slot 10's birth freq and amp. The pectoral uses slot 5's birth freq and its
    // 0.05 amp.
    EXPECT_NEAR(w.tail[3], std::sin(3 * 0.3141592f) * 4 * 0.02f, 1e-6);
    EXPECT_NEAR(w.pectoral[2], std::sin(2 * 0.1963495f) * 4 * 0.05f, 1e-6);
}

TEST(ModelBenizake, FinClockFlipsBetweenTheTwoJawFills) {
    // The lower jaw follows the flag before the clock flips it, the upper
    // jaw the flag after.
    CFishBenizake fish = MakeFish();
    fish.m_bFinFlag = 0;
    fish.m_wave[1].tick = 30;  // past any limit the clock can draw
    CFishBenizake::Waves w{};
    fish.Animate(w);
    // Lower jaw open with the upper jaw at zero shows the flip happened between the two fills. The
    // tick is back at 0 after the flip.
    EXPECT_GT(w.lowerJaw[0], 0.0f);
    EXPECT_EQ(w.upperJaw[0], 0.0f);
    EXPECT_EQ(fish.m_bFinFlag, 1);
    EXPECT_EQ(fish.m_wave[1].tick, 0);
}

TEST(ModelBenizake, PhaseSteps) {
    struct Row {
        const char* name;
        // slot is the wave under test and tick its starting count.
        int slot, tick;
        int draws;      // Draw frames run
        bool stepped;   // the phase has stepped after them
    };
    const Row rows[] = {
        {"slot 3 runs twice a frame: the 7th run is in the 4th frame", 3, 0, 4, true},
        {"... not in the 3rd", 3, 0, 3, false},
        {"slot 7 steps every 4th frame", 7, 0, 4, true},
        {"... not on the 3rd", 7, 0, 3, false},
        {"slot 0 every 5th", 0, 0, 5, true},
        {"slot 10 every 7th", 10, 0, 6, false},
    };
    for (const Row& r : rows) {
        // Each row gets a fresh fish, so no row inherits the ticks of the one before it.
        CFishBenizake fish = MakeFish();
        fish.m_wave[r.slot].tick = r.tick;
        // 0.5 is a marker value. Any change to it means the phase stepped.
        fish.m_wave[r.slot].phase = 0.5f;
        for (int i = 0; i < r.draws; ++i) {
            CFishBenizake::Waves w{};
            fish.Animate(w);
        }
        EXPECT_EQ(fish.m_wave[r.slot].phase != 0.5f, r.stepped) << r.name;
    }

    // A step between the two runs: the rear back fin is a step ahead of the dorsal fin.
    CFishBenizake fish = MakeFish();
    // s3 is a reference, so by the time the checks read it its phase has already moved. That is
    // why they use the literal 0.5 and read only freq, amp and step through it.
    WaveOsc& s3 = fish.m_wave[3];
    // Tick 5 puts the step between the frame's two runs of slot 3.
    s3.tick = 5;
    s3.phase = 0.5f;
    CFishBenizake::Waves w{};
    fish.Animate(w);
    // Column 1 of the dorsal fin is sin(freq + 0.5) x 4 x amp. The rear back fin below adds the
    // step, because its run comes after it.
    EXPECT_NEAR(w.dorsal[1], std::sin(s3.freq + 0.5f) * 4 * s3.amp, 1e-6);
    EXPECT_NEAR(w.adipose[1], std::sin(s3.freq + 0.5f + s3.step) * 4 * s3.amp, 1e-6);
}

TEST(ModelBenizake, MeshParts) {
    CFishBenizake fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    // No total is checked here. The ten parts add up to 450 vertices.
    ExpectPartSpans(sink.vertices,
                    {{"body", 192, {-0.422f, -0.070f, -0.149f}, {0.416f, 0.070f, 0.121f}},
                     {"upper jaw", 80, {-0.5f, -0.047f, -0.080f}, {-0.388f, 0.047f, 0.028f}},
                     {"lower jaw", 56, {-0.495f, -0.040f, -0.081f}, {-0.394f, 0.040f, -0.008f}},
                     {"dorsal fin", 8, {-0.026f, 0, 0.083f}, {0.111f, 0, 0.197f}},
                     {"rear back fin", 10, {0.241f, 0, 0.026f}, {0.316f, 0, 0.051f}},
                     {"pectoral fins", 20, {-0.261f, -0.172f, -0.120f}, {-0.176f, 0.172f, -0.1065f}},
                     {"pelvic fins", 12, {-0.004f, -0.089f, -0.197f}, {0.071f, 0.089f, -0.133f}},
                     {"anal fin", 10, {0.163f, 0, -0.180f}, {0.293f, 0, -0.056f}},
                     {"tail fin", 22, {0.341f, 0, -0.150f}, {0.5f, 0, 0.106f}},
                     {"eyes", 40, {-0.410f, -0.050f, -0.049f}, {-0.374f, 0.050f, -0.013f}}},
                    1.0f, "CFishBenizake");
}

TEST(ModelBenizake, OpenSnoutAndMirroredFinPairs) {
    CFishBenizake fish = MakeFish();
    StillFish(fish, 4);
    RecordingSink closed;
    fish.Draw();

    StillFish(fish, 4);
    fish.m_bFinFlag = 0;
    // Tick 0 keeps the clock from flipping the open flag during this Draw.
    fish.m_wave[1].tick = 0;
    // The pectoral slot is set after StillFish so that the fins beat in this Draw.
    WaveOsc& pectoral = fish.m_wave[5];
    pectoral.freq = 0.5f;
    pectoral.amp = 0.05f;
    pectoral.phase = 0.7f;
    RecordingSink open;
    fish.Draw();

    // The upper jaw's first column leads its strips; the lower jaw follows its 80 vertices.
    const std::size_t upperTip = 192, lowerTip = 192 + 80;
    // 0.12 and -0.084 are the column 0 fills of the two jaws, 4 x 0.003 x 10 and 4 x 0.003 x 7, as
    // in WavesOfOneFrame.
    EXPECT_NEAR(open.vertices[upperTip].pos[2] - closed.vertices[upperTip].pos[2], 0.12f, 1e-5);
    EXPECT_NEAR(open.vertices[lowerTip].pos[2] - closed.vertices[lowerTip].pos[2], -0.084f, 1e-5);

    // The -y pectoral fin's 10 vertices, then its mirror: mirror images while they beat.
    const std::size_t left = 192 + 80 + 56 + 8 + 10, right = left + 10;
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(open.vertices[right + i].pos[1], -open.vertices[left + i].pos[1], 1e-6) << "pectoral " << i;
        EXPECT_NEAR(open.vertices[right + i].pos[2], open.vertices[left + i].pos[2], 1e-6) << "pectoral " << i;
    }
    EXPECT_GT(open.vertices[left + 2].pos[1], closed.vertices[left + 2].pos[1]) << "the -y fin's tip folds inward";
    EXPECT_GT(open.vertices[left + 2].pos[2], closed.vertices[left + 2].pos[2]) << "and rises";
}

}  // namespace
