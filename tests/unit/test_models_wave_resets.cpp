// The wave slots of the slender fish classes as constructed, and what a
// wander event's reset makes of them at a fast (x 1.5) and a slow target
// speed: one number drawn, the reset slots' new rhythms, every other slot
// as it was; and a phase that reaches 2 pi kept for one more step.
#include <string>

#include "engine/Species.h"
#include "models_test_util.h"

namespace {

constexpr float kKept = -1.0f;  // the reset leaves the slot's amplitude

// A slot after the reset: amp and step times the speed's factor.
struct ResetSlot {
    int slot;
    float freq, amp, step;
};

struct ClassSlots {
    FishModel model;
    std::vector<SlotValues> built;
    std::vector<ResetSlot> reset;
};

const ClassSlots kClasses[] = {
    {FishModel::NeonTetra,
     {{0, 0.098174766f, 0.0f, 0.39269906f},
      {1, 0.0f, 0.003f, 0.0f},
      {5, 0.13089968f, 0.01f, 0.39269906f},
      {7, 0.15707962f, 0.03f, 0.39269906f},
      {9, 0.7853981f, 0.01f, 0.52359873f},
      {10, 0.7853981f, 0.02f, 0.39269906f}},
     {{0, 0.26179937f, kKept, 0.7853981f}, {5, 0.19634953f, 0.01f, 0.52359873f}}},
    {FishModel::Oikawa,
     {{0, 0.7853981f, 0.0f, 0.39269906f},
      {1, 0.0f, 0.003f, 0.0f},
      {3, 0.6283185f, 0.02f, 0.39269906f},
      {4, 0.13089968f, 0.02f, 0.39269906f},
      {7, 0.15707962f, 0.02f, 0.52359873f},
      {8, 1.5707963f, 0.01f, 0.52359873f},
      {9, 0.7853981f, 0.01f, 0.52359873f}},
     {{0, 0.26179937f, kKept, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.39269906f}}},
    {FishModel::Rantyu,
     {{0, 0.26179937f, 0.1f, 0.7853981f},
      {3, 0.31415924f, 0.02f, 0.52359873f},
      {6, 0.31415924f, 0.02f, 0.52359873f},
      {8, 0.31415924f, 0.02f, 0.52359873f},
      {10, 0.31415924f, 0.02f, 0.7853981f}},
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.39269906f}}},
    {FishModel::ShovelNose, {{0, 0.1963495f, 0.0f, 0.7853981f}}, {{0, 0.2617994f, kKept, 0.7853981f}}},
    {FishModel::Zatou,
     {{0, 0.2617994f, 0.0f, 0.7853981f}, {3, 0.0981748f, 0.05f, 0.5235987f}, {9, 0.1963495f, 0.01f, 0.5235987f}},
     {{0, 0.2617994f, kKept, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.3926991f}}},
};

TEST(ModelWaveResets, SlotsAsBuiltAndAfterAWanderReset) {
    for (const ClassSlots& c : kClasses) {
        const FishClassInfo& info = *FindFishClass(c.model);
        // Every slot the class does not name stays still.
        std::vector<SlotValues> built;
        for (int slot = 0; slot < 11; ++slot) {
            SlotValues s = {slot, 0.0f, 0.0f, 0.0f};
            for (const SlotValues& named : c.built)
                if (named.slot == slot) s = named;
            built.push_back(s);
        }
        for (float speed : {0.2f, 0.1f}) {
            const std::string label = std::string(info.name) + " at " + std::to_string(speed) + ", slot";
            plat::srand(22);
            Held fish(info);
            for (const SlotValues& s : built) ExpectSlots(*fish, {s}, std::string(info.name) + " built, slot");
            fish->m_wave[0].amp = 0.25f;
            const std::vector<int> next = PeekRandom(23, 2);
            fish->SetWaveParams(speed, speed, speed, false);
            EXPECT_EQ(plat::rand(), next[1]) << label << "s: one number drawn";
            const float f = speed >= 0.2f ? 1.5f : 1.0f;
            for (const SlotValues& s : built) {
                SlotValues expected = s;
                if (s.slot == 0) expected.amp = 0.25f;
                for (const ResetSlot& r : c.reset) {
                    if (r.slot != s.slot) continue;
                    expected = {r.slot, r.freq, r.amp == kKept ? expected.amp : r.amp * f, r.step * f};
                }
                ExpectSlots(*fish, {expected}, label);
            }
        }
    }
}

// A phase stepped to 6.2831845 stays (it is not above 6.283185); the next
// step passes 2 pi and the phase restarts at 0, not at the remainder.
TEST(ModelWaveResets, APhaseAtTwoPiIsKeptAndRestartsOneStepLater) {
    struct Row {
        FishModel model;
        int slot, period, stepsKept;
    };
    for (const Row& r : {Row{FishModel::ShovelNose, 0, 5, 8}, Row{FishModel::Zatou, 3, 7, 12}}) {
        const FishClassInfo& info = *FindFishClass(r.model);
        plat::srand(24);
        Held fish(info);
        fish->SetBounds(-85, 85, 30, -22, -41, 0);
        fish->m_fX = 1;
        WaveOsc& w = fish->m_wave[r.slot];
        w.phase = 0.0f;
        w.tick = 0;
        const auto draw = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                fish->m_nWanderTick = 0;
                fish.Draw();
            }
        };
        draw(r.stepsKept * r.period);
        EXPECT_FLOAT_EQ(w.phase, 6.2831845f) << info.name << ": " << r.stepsKept << " steps";
        draw(r.period);
        EXPECT_EQ(w.phase, 0.0f) << info.name << ": one step more";
    }
}

}  // namespace
