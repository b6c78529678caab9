// The wave slots of the slender fish classes as constructed, and what a
// wander event's reset makes of them at a fast (x 1.5) and a slow target
// speed: one number drawn, the reset slots' new rhythms, every other slot
// as it was.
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

}  // namespace
