// CFishRedDevil: its wave slots and their reset, its mesh in every variant,
// the opening mouth and its clock, the frame's dropped numbers and the
// phase's wrap.
#include "models/FishRedDevil.h"
#include "models/FishRedDevilMesh.h"
#include "models_test_util.h"

namespace {

CFishRedDevil MakeDevil() {
    return PlacedFish<CFishRedDevil>(5);
}

// The sink lives for exactly one Draw, so it returns only that frame's vertices.
std::vector<RecordingSink::Emitted> DrawnStill(int variant, int size) {
    CFishRedDevil fish = MakeDevil();
    StillFish(fish, size);
    RecordingSink sink;
    fish.Draw(variant);
    return sink.vertices;
}

// The body's 16 strips of 36 vertices come first.
constexpr std::size_t kLowerJaw = 576;
constexpr std::size_t kDorsal = kLowerJaw + 48 + 60;
// The dorsal fin starts at 576 + 48 + 60 = 684. The tail starts at 844, after 26 dorsal, 84
// pectoral, 32 pelvic (8 columns in each of 2 strips) and 18 anal vertices.
constexpr std::size_t kTail = kDorsal + 26 + 84 + 32 + 18;

TEST(ModelRedDevil, ConstructsAndResetsItsWavesWithoutDrawing) {
    const std::vector<int> n = PeekRandom(18, 6);
    CFishRedDevil fish;
    ExpectFiveDrawStart(fish, n);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    ExpectSlots(fish, {{0, 0.1963495f, 0.0f, 0.5235987f},
                       {1, 0.0f, 0.01f, 0.0f},
                       {2, 0.0f, 0.005f, 0.0f},
                       {3, 0.1963495f, 0.03f, 0.5235987f},
                       {4, 0.1308997f, 0.05f, 0.3926991f},
                       {6, 0.1570796f, 0.0f, 0.3926991f},
                       {8, 0.1963495f, 0.03f, 0.5235987f},
                       {9, 0.3926991f, 0.03f, 0.5235987f}});
    // Nothing drawn; the ramps keep their amplitudes.
    fish.m_wave[0].amp = 0.25f;
    // Nonzero amplitudes are planted in slots 0 and 6. The reset with flag 0 then keeps them while
    // scaling slots 3, 4, 8 and 9 by f.
    fish.m_wave[6].amp = 0.5f;
    ExpectWaveResets(fish, 0, [](float f) {
        return std::vector<SlotValues>{{0, 0.1963495f, 0.25f, 0.5235987f},
                                       {3, 0.1963495f, 0.03f * f, 0.5235987f * f},
                                       {4, 0.1308997f, 0.05f * f, 0.3926991f * f},
                                       {6, 0.1570796f, 0.5f, 0.3926991f * f},
                                       {8, 0.1963495f, 0.03f * f, 0.5235987f * f},
                                       {9, 0.3926991f, 0.03f * f, 0.5235987f * f},
                                       {1, 0.0f, 0.01f, 0.0f}};
    });
}

TEST(ModelRedDevil, DrawsItsPartsInTheirBoxesInEveryVariant) {
    struct Row {
        int variant;
        int pelvicColumns;
        float tailEnd, pelvicEnd, pelvicLow, pelvicSide, dorsalLow, dorsalTop;
    };
    for (const Row& r : {Row{0, 8, 0.5f, 0.0507f, -0.2966f, 0.0691f, 0.0882f, 0.2766f},
                         Row{3, 8, 0.64f, 0.0507f, -0.2966f, 0.0691f, 0.0882f, 0.2766f},
                         Row{4, 6, 0.4866f, -0.0444f, -0.2682f, 0.066f, 0.085f, 0.3082f},
                         Row{1, 8, 0.5f, 0.0507f, -0.2966f, 0.0691f, 0.0882f, 0.2766f},
                         Row{-1, 8, 0.5f, 0.0507f, -0.2966f, 0.0691f, 0.0882f, 0.2766f}}) {
        const std::string label = "variant " + std::to_string(r.variant);
        CFishRedDevil fish = MakeDevil();
        StillFish(fish, 1);
        RecordingSink sink;
        fish.Draw(r.variant);
        // Variant 4 has 6 pelvic columns, or 12 vertices a strip, where the others have 8 columns
        // and 16 vertices.
        const std::size_t pelvic = 2 * static_cast<std::size_t>(r.pelvicColumns);
        ExpectQuadStrips(sink, {{16, 36}, {6, 8}, {10, 6}, {1, 26}, {2, 42}, {2, pelvic}, {1, 18}, {1, 54}, {4, 18}},
                         label);
        // Only variant 4 adds a Scale, of 1.2 along x alone.
        EXPECT_EQ(sink.Count(ModelCall::Scale), r.variant == 4 ? 1 : 0) << label;
        for (const ModelCall& call : sink.calls) {
            if (call.kind != ModelCall::Scale) continue;
            EXPECT_FLOAT_EQ(call.v[0], 1.2f) << label << ": the whole fish longer";
            EXPECT_FLOAT_EQ(call.v[1], 1.0f) << label;
            EXPECT_FLOAT_EQ(call.v[2], 1.0f) << label;
        }
        ExpectPartSpans(sink.vertices,
                        {{"body", 576, {-0.4495f, -0.0848f, -0.1292f}, {0.2997f, 0.0848f, 0.2313f}},
                         {"lower jaw", 48, {-0.5f, -0.06f, -0.096f}, {-0.4088f, 0.06f, -0.015f}},
                         {"upper jaw", 60, {-0.4973f, -0.06f, -0.031f}, {-0.4205f, 0.06f, 0.0709f}},
                         {"dorsal fin", 26, {-0.2275f, -0.0031f, r.dorsalLow}, {0.3906f, -0.0003f, r.dorsalTop}},
                         {"pectoral fins", 84, {-0.2106f, -0.2206f, -0.0965f}, {-0.0775f, 0.2206f, 0.0887f}},
                         {"pelvic fins",
                          static_cast<int>(2 * pelvic),
                          {-0.2179f, -r.pelvicSide, r.pelvicLow},
                          {r.pelvicEnd, r.pelvicSide, -0.1074f}},
                         {"anal fin", 18, {0.0f, 0.0003f, -0.1575f}, {0.3194f, 0.0024f, -0.0104f}},
                         {"tail fin", 54, {0.2501f, -0.0036f, -0.1184f}, {r.tailEnd, -0.0003f, 0.2143f}},
                         {"eyes", 72, {-0.3784f, -0.0835f, 0.0319f}, {-0.3303f, 0.0835f, 0.082f}}},
                        1.0f, label, 5e-4f);
        ExpectInSkinLayout(sink.vertices, FishRedDevilSkin::kAll, label);
    }
}

TEST(ModelRedDevil, VariantsMoveTheSpinesAndTheTailsEdge) {
    const std::vector<RecordingSink::Emitted> plain = DrawnStill(0, 4);
    const std::vector<RecordingSink::Emitted> spined = DrawnStill(4, 4);
    const std::vector<RecordingSink::Emitted> long3 = DrawnStill(3, 4);
    struct Row {
        const char* what;
        const std::vector<RecordingSink::Emitted>& drawn;
        std::size_t vertex;
        int axis;
        float moved;
    };
    // Variant 4 moves the dorsal spine tips, the odd vertices, in z: spine 0 moves 0.32 and spine
    // 12 moves -0.16, while the bases stay put. Variant 3 moves the tail edge's odd vertices in x:
    // edge 13 moves 0.56 and edge 12 moves 0.48, while the roots stay put.
    const Row rows[] = {
        {"variant 4, spine 0", spined, kDorsal + 1, 2, 0.32f},
        {"variant 4, spine 1", spined, kDorsal + 3, 2, 0.16f},
        {"variant 4, spine 12", spined, kDorsal + 25, 2, -0.16f},
        {"variant 4, spine 0's base", spined, kDorsal, 2, 0.0f},
        {"variant 3, tail edge 13", long3, kTail + 27, 0, 0.56f},
        {"variant 3, tail edge 12", long3, kTail + 25, 0, 0.48f},
        {"variant 3, tail edge 26", long3, kTail + 53, 0, 0.04f},
        {"variant 3, tail root 13", long3, kTail + 26, 0, 0.0f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.drawn[r.vertex].pos[r.axis] - plain[r.vertex].pos[r.axis], r.moved, 1e-5) << r.what;
    // Variant 4's tail: drawn in by 0.008 m, but for the two lobe tips.
    const std::vector<RecordingSink::Emitted>& lyre = spined;
    // That is 2 x 2 vertices fewer, so variant 4's tail starts at 836 and is compared with variant
    // 0's at 844.
    const std::size_t tail4 = kTail - 8;  // two pelvic columns fewer on each side
    // At size 4, edges 4 and 22 move out by 0.32. Edge 26 comes in by 0.032 and edge 13 by 0.448.
    for (const auto& [edge, moved] : {std::pair<int, float>{4, 0.32f}, {22, 0.32f}, {13, -0.448f}, {26, -0.032f}})
        EXPECT_NEAR(lyre[tail4 + 2 * edge + 1].pos[0] - plain[kTail + 2 * edge + 1].pos[0], moved, 1e-5)
            << "edge " << edge;
}

TEST(ModelRedDevil, TheMouthOpensOnItsOwnClockAlone) {
    for (int tick : {0, 7, 14}) {
        CFishRedDevil fish = MakeDevil();
        StillFish(fish, 4);
        fish.m_wave[1].tick = tick;
        // With the wander counter held at 0, the flip comes after 22 - tick draws: 22, 15 and 8.
        int draws = 0;
        while (fish.m_bFinFlag && draws < 30) {
            fish.m_nWanderTick = 0;
            fish.Draw(0);
            ++draws;
        }
        EXPECT_EQ(draws, 22 - tick) << "slot 1 starting at tick " << tick;
    }
    // A wander event leaves the flag as it is.
    CFishRedDevil fish = MakeDevil();
    fish.m_wave[1].tick = 0;
    // A counter of 401 makes this draw bring a wander event, which resets the counter below 200
    // but leaves the mouth shut.
    fish.m_nWanderTick = 401;
    fish.Draw(0);
    EXPECT_LT(fish.m_nWanderTick, 200) << "the wander event came";
    EXPECT_EQ(fish.m_bFinFlag, 1);
    // Open: the lip rises, the jaw falls, their corners stay.
    fish.m_bFinFlag = 0;
    CFishRedDevil::Waves w{};
    fish.Animate(w);
    const float up[3] = {0.0f, 0.01f, 0.02f};
    const float down[4] = {0.0f, 0.015f, 0.01f, 0.005f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w.upperJaw[i], up[i]) << "upper jaw " << i;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(w.lowerJaw[i], down[i]) << "lower jaw " << i;
    const std::vector<RecordingSink::Emitted> shut = DrawnStill(0, 4);
    CFishRedDevil open = MakeDevil();
    StillFish(open, 4);
    open.m_bFinFlag = 0;
    RecordingSink sink;
    open.Draw(0);
    for (std::size_t i = kLowerJaw; i < kDorsal; ++i) {
        const bool lower = i < kLowerJaw + 48;
        // The lower jaw strip has 8 vertices (4 columns) and the upper 6 (3 columns). At size 4,
        // lower vertex 579 is column 1 and sinks 0.06. Upper vertex 629 is column 2 and rises
        // 0.08. Both corner columns stay put.
        const std::size_t column = ((i - (lower ? kLowerJaw : kLowerJaw + 48)) % (lower ? 8 : 6)) / 2;
        const float moved = lower ? -4 * down[column] : 4 * up[column];
        EXPECT_NEAR(sink.vertices[i].pos[2] - shut[i].pos[2], moved, 1e-6) << "vertex " << i;
    }
}

TEST(ModelRedDevil, EachFrameDropsTwoNumbersAndThePhaseWrapsPastTwoPi) {
    CFishRedDevil fish = MakeDevil();
    fish.m_nWanderTick = 0;
    const std::vector<int> n = PeekRandom(40, 3);
    CFishRedDevil::Waves w{};
    fish.Animate(w);
    // One Animate consumes two random numbers, so the next draw returns the third one peeked.
    EXPECT_EQ(plat::rand(), n[2]);

    struct Row {
        int slot, period, steps;
        float phase;
    };
    // 12 steps of pi/6 come to 6.2831845, just under the limit; the 13th
    // restarts; 16 steps of pi/8 pass it.
    for (const Row& r :
         {Row{3, 7, 12, 6.2831845f}, Row{3, 7, 13, 0.0f}, Row{4, 4, 15, 5.8904862f}, Row{4, 4, 16, 0.0f}}) {
        CFishRedDevil devil = MakeDevil();
        devil.m_wave[r.slot].phase = 0.0f;
        devil.m_wave[r.slot].tick = 0;
        // The phase advances once per period calls. Slot 3 moves pi/6 every 7 calls, so 84 calls
        // give 12 steps. Slot 4 moves pi/8 every 4 calls.
        for (int call = 0; call < r.period * r.steps; ++call) devil.Animate(w);
        EXPECT_FLOAT_EQ(devil.m_wave[r.slot].phase, r.phase) << "slot " << r.slot << " after " << r.steps << " steps";
    }
}

}  // namespace
