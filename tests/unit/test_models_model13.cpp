// CFishModel13: the jaws' ramps, the dorsal waves' shared clock, its wander
// reset, and the parts of its mesh with the extents and skin they fill.
#include <cmath>

#include "models/FishModel13.h"
#include "models_test_util.h"

namespace {

// Every test builds its own fish through PlacedFish with the argument 13.
CFishModel13 MakeFish() { return PlacedFish<CFishModel13>(13); }

TEST(ModelModel13, JawRampsAndTheFlipFrame) {
    CFishModel13 fish = MakeFish();
    fish.m_bFinFlag = 0;  // the mouth open
    fish.m_wave[1].tick = 0;
    CFishModel13::Waves w{};
    w.lowerJaw[6] = w.upperJaw[6] = 0.5f;  // the last values are left as they were
    fish.Animate(w);
    // The open jaws fall by 0.012 per column over six columns, from 0.084 to 0.024. The seventh
    // value keeps the 0.5 set before the call.
    const float ramp[7] = {0.084f, 0.072f, 0.06f, 0.048f, 0.036f, 0.024f, 0.5f};
    for (int k = 0; k < 7; ++k) {
        EXPECT_NEAR(w.lowerJaw[k], ramp[k], 1e-6) << "lower jaw " << k;
        EXPECT_NEAR(w.upperJaw[k], ramp[k], 1e-6) << "upper jaw " << k;
    }
    fish.m_wave[1].tick = 25;  // past any limit the timer draws
    CFishModel13::Waves flip{};
    fish.Animate(flip);
    EXPECT_NEAR(flip.lowerJaw[0], 0.084f, 1e-6);
    EXPECT_EQ(flip.upperJaw[0], 0.0f);
}

TEST(ModelModel13, BothDorsalWavesShareOneClock) {
    CFishModel13 fish = MakeFish();
    StillFish(fish, 4);
    // Slot 3 holds the same values that ExpectSlots reports for it at birth: 0.52359873, amplitude
    // 0.01 and step 0.39269906.
    fish.m_wave[3] = {0.0f, 0, 0.52359873f, 0.01f, 0.39269906f};
    int steps = 0;
    float phase = 0.0f;
    CFishModel13::Waves w{};
    // Over seven frames the phase is watched once per frame. It must change in just two of them,
    // and each change is one step of 0.39269906.
    for (int frame = 1; frame <= 7; ++frame) {
        w = {};
        fish.Animate(w);
        if (fish.m_wave[3].phase != phase) ++steps;
        phase = fish.m_wave[3].phase;
    }
    EXPECT_EQ(steps, 2) << "two runs a frame: steps in frames 4 and 7";
    EXPECT_FLOAT_EQ(phase, 2 * 0.39269906f);
    // Frame 7's second run stepped: the rear fin is one step ahead.
    EXPECT_NEAR(w.rearDorsal[1], std::sin(0.52359873f + phase) * 4 * 0.01f, 1e-6);
    // The front dorsal fin, filled before that second run, is one step behind the rear fin.
    EXPECT_NEAR(w.dorsal[1], std::sin(0.52359873f + 0.39269906f) * 4 * 0.01f, 1e-6);
}

TEST(ModelModel13, AWanderEventRetunesTheDorsalAndPectoralWaves) {
    CFishModel13 fish = MakeFish();
    ExpectSlots(fish, {{3, 0.52359873f, 0.01f, 0.39269906f}, {5, 0.031415924f, 0.05f, 0.39269906f}}, "at birth");
    struct Row {
        float speed, k;
    };
    // Speed 0.1 leaves factor k at 1, and speed 0.3 makes it 1.5. At 0.3, slot 3 gets amplitude
    // 0.0225 and step 0.589. Slot 7 keeps 0.0005 and 0.39269906 at either speed.
    for (const Row& r : {Row{0.1f, 1.0f}, Row{0.3f, 1.5f}}) {
        // n[0] is the next value plat::rand would return. Matching it after SetWaveParams shows
        // the call drew nothing.
        const std::vector<int> n = PeekRandom(4, 1);
        fish.SetWaveParams(r.speed, r.speed, r.speed, true);
        EXPECT_EQ(plat::rand(), n[0]) << "no number drawn";
        ExpectSlots(fish,
                    {{0, 0.26179937f, 0.1f * r.k, 0.7853981f * r.k},
                     {3, 0.6283185f, 0.015f * r.k, 0.39269906f * r.k},
                     {5, 0.13089968f, 0.01f * r.k, 0.39269906f * r.k},
                     {7, 0.15707962f, 0.0005f, 0.39269906f}},
                    "speed " + std::to_string(r.speed));
    }
}

TEST(ModelModel13, MeshPartsFillTheirExtentsAndSkin) {
    CFishModel13 fish = MakeFish();
    StillFish(fish, 1);
    RecordingSink sink;
    fish.Draw();
    // The counts add up to 574 vertices. Unlike the fish of model 12, this skin's second bounds
    // run from about 1.05 to 2.
    ExpectPartSpans(
        sink.vertices,
        {{"body", 224, {-0.390f, -0.067f, -0.145f}, {0.301f, 0.067f, 0.196f}, {0.141f, 0.988f}, {1.052f, 1.327f}},
         {"upper jaw", 84, {-0.499f, -0.057f, -0.061f}, {-0.387f, 0.057f, 0.073f}, {0.007f, 0.144f}, {1.140f, 1.227f}},
         {"lower jaw", 28, {-0.5f, -0.053f, -0.083f}, {-0.388f, 0.053f, -0.021f}, {0.005f, 0.143f}, {1.102f, 1.155f}},
         {"dorsal fin", 30, {-0.228f, -0.002f, 0.125f}, {0.044f, 0, 0.257f}, {0.298f, 0.947f}, {1.346f, 1.498f}},
         {"rear dorsal fin", 18, {0.011f, -0.003f, 0.024f}, {0.246f, 0, 0.173f}, {0.046f, 0.708f}, {1.788f, 1.998f}},
         {"pectoral fins", 36, {-0.250f, -0.144f, -0.080f}, {0.004f, 0.144f, 0.041f},
          {0.005f, 0.508f}, {1.622f, 1.742f}},
         {"pelvic fins", 40, {-0.233f, -0.056f, -0.256f}, {-0.106f, 0.056f, -0.133f},
          {0.005f, 0.285f}, {1.357f, 1.498f}},
         {"anal fin", 20, {-0.001f, -0.001f, -0.188f}, {0.229f, 0.002f, -0.085f}, {0.005f, 0.510f}, {1.502f, 1.616f}},
         {"tail fin", 38, {0.246f, -0.006f, -0.174f}, {0.5f, 0.001f, 0.125f}, {0.522f, 0.994f}, {1.504f, 1.783f}},
         {"eyes", 56, {-0.396f, -0.059f, 0.005f}, {-0.338f, 0.059f, 0.064f}, {0.720f, 0.992f}, {1.860f, 1.998f}}},
        1.0f, "CFishModel13", 1e-3f);
    for (const RecordingSink::Emitted& e : sink.vertices) {
        // Every normal's squared length must lie within 1e-3 of 1.
        const float n = e.normal[0] * e.normal[0] + e.normal[1] * e.normal[1] + e.normal[2] * e.normal[2];
        ASSERT_NEAR(n, 1.0f, 1e-3f) << "normals have unit length";
    }
}

}  // namespace
