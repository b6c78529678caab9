// The wave slots of the classes whose wander reset draws no number and
// whose random turn draws only the turn: each slot as the constructor sets
// it, what a wander reset rewrites at a slow and at a quick new speed, and
// the one number a random turn draws. A new class of that kind adds its row.
#include <string>

#include "engine/Species.h"
#include "models_test_util.h"

namespace {

// One row per class: the slot values the constructor leaves, then only the slots a wander reset
// rewrites; any slot absent from the reset list must come through every reset with its birth
// values.
struct SlotRow {
    FishModel model;
    std::vector<SlotValues> birth;  // all twelve slots
    std::vector<SlotValues> reset;  // at a speed below 0.2; times 1.5 at 0.2 and above
};

// Reset rows hold the values for a speed below 0.2; at 0.2 and above the test multiplies amp and
// step by 1.5 and leaves freq alone, so Model05 slot 3 is expected at amp 0.0225, step 0.58904865,
// freq 0.6283185 after a reset at 0.3.
const SlotRow kRows[] = {
    {FishModel::Model05,
     {{0, 0.2617994f, 0.1f, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0.003f, 0},
      {3, 0.7853981f, 0.004f, 0.3926991f}, {4, 0, 0, 0}, {5, 0.1308997f, 0.05f, 0.3926991f}, {6, 0, 0, 0},
      {7, 0.1570796f, 0, 0.3926991f}, {8, 0, 0, 0}, {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0, 0, 0},
      {11, 0, 0, 0}},
     // Slot 3 leaves its birth frequency pi/4 for pi/5; slot 5 takes half
     // the standard amplitude.
     {{0, 0.2617994f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.3926991f}, {5, 0.1308997f, 0.01f, 0.3926991f}}},
    {FishModel::Model06,
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0.003f, 0},
      {3, 0.7853981f, 0.01f, 0.39269906f}, {4, 0, 0, 0}, {5, 0.13089968f, 0.05f, 0.39269906f}, {6, 0, 0, 0},
      {7, 0.15707962f, 0.001f, 0.39269906f}, {8, 0, 0, 0}, {9, 0.7853981f, 0.03f, 0.52359873f},
      {10, 0.7853981f, 0.05f, 0.13089968f}, {11, 0.7853981f, 0.02f, 0.13089968f}},
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.39269906f},
      {5, 0.13089968f, 0.02f, 0.39269906f}}},
    {FishModel::Model07,
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0.003f, 0},
      {3, 0.19634953f, 0.005f, 0.52359873f}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0.19634953f, 0.01f, 0.52359873f},
      {7, 0.7853981f, 0.03f, 0.52359873f}, {8, 0, 0, 0}, {9, 0.19634953f, 0.01f, 0.52359873f},
      {10, 0.31415924f, 0.02f, 0.7853981f}, {11, 0.31415924f, 0.02f, 0.7853981f}},
     // Slot 5, which no fill reads, takes the quicker, smaller pectoral wave.
     {{0, 0.2617994f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.3926991f}, {5, 0.1963495f, 0.01f, 0.5235987f}}},
    {FishModel::Bora,
     {{0, 0.1963495f, 0, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0},
      {5, 0.1308997f, 0.02f, 0.3926991f}, {6, 0, 0, 0}, {7, 0.1570796f, 0.02f, 0.3926991f}, {8, 0, 0, 0},
      {9, 0, 0, 0}, {10, 0, 0, 0}, {11, 0, 0, 0}},
     {{0, 0.2617994f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.3926991f}, {5, 0.1963495f, 0.01f, 0.5235987f}}},
    {FishModel::Model08,
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0.003f, 0},
      {3, 0.6283185f, 0.01f, 0.39269906f}, {4, 0.6283185f, 0.01f, 0.39269906f},
      {5, 0.13089968f, 0.05f, 0.39269906f}, {6, 0, 0, 0}, {7, 0.7853981f, 0.01f, 0.39269906f}, {8, 0, 0, 0},
      {9, 0.7853981f, 0.01f, 0.52359873f}, {10, 0.7853981f, 0.03f, 0.13089968f}, {11, 0, 0, 0}},
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.39269906f},
      {5, 0.13089968f, 0.02f, 0.39269906f}}},
    {FishModel::Model10,
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0.003f, 0},
      {3, 0.6283185f, 0.01f, 0.39269906f}, {4, 0.6283185f, 0.01f, 0.39269906f},
      {5, 0.13089968f, 0.05f, 0.39269906f}, {6, 0, 0, 0}, {7, 0.7853981f, 0.01f, 0.39269906f}, {8, 0, 0, 0},
      {9, 0.7853981f, 0.05f, 0.52359873f}, {10, 0.7853981f, 0.03f, 0.13089968f}, {11, 0, 0, 0}},
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.39269906f},
      {5, 0.13089968f, 0.02f, 0.39269906f}}},
    {FishModel::Model11,
     {{0, 0.26179937f, 0, 0.7853981f}, {1, 0, 0.003f, 0}, {2, 0, 0.003f, 0}, {3, 0.15707962f, 0.01f, 0.39269906f},
      {4, 0.6283185f, 0, 0.39269906f}, {5, 0, 0, 0}, {6, 0.15707962f, 0, 0.39269906f}, {7, 0, 0, 0},
      {8, 1.5707963f, 0.01f, 0.52359873f}, {9, 0.52359873f, 0.03f, 0.52359873f}, {10, 0, 0, 0}, {11, 0, 0, 0}},
     {{0, 0.26179937f, 0.1f, 0.7853981f}, {3, 0.6283185f, 0.015f, 0.39269906f},
      {5, 0.13089968f, 0.02f, 0.39269906f}}},
};

// Looks the class up on every call and dereferences the result, so each model in kRows must have a
// registered class.
std::string Name(const SlotRow& r) { return FindFishClass(r.model)->name; }

// Linear search of the row's reset list: a listed slot is checked against its scaled reset values,
// any other slot against its birth values.
bool IsReset(const SlotRow& r, int slot) {
    for (const SlotValues& s : r.reset)
        if (s.slot == slot) return true;
    return false;
}

TEST(ModelWaveSlots, AtBirthAndAfterAWanderResetThatDrawsNoNumber) {
    for (const SlotRow& r : kRows) {
        // Seeds the platform generator before construction, so every row starts from the same
        // random state.
        plat::srand(9);
        Held fish(*FindFishClass(r.model));
        // All twelve birth slots are compared before any reset touches the fish.
        ExpectSlots(*fish, {r.birth.begin(), r.birth.end()}, Name(r) + " at birth");
        // The three resets hit one fish in turn; 0.3 must give the same 1.5 multiple as 0.2, so a
        // reset that scaled the previous reset's values instead of fixed bases would fail here.
        for (float speed : {0.1f, 0.2f, 0.3f}) {
            const float m = speed >= 0.2f ? 1.5f : 1.0f;
            const std::string label = Name(r) + " reset at " + std::to_string(speed);
            // n[0] is taken as the value the generator hands out next; if SetWaveParams draws
            // nothing, the rand() after it returns exactly n[0].
            const std::vector<int> n = PeekRandom(4, 1);
            fish->SetWaveParams(speed, speed, speed, true);
            EXPECT_EQ(plat::rand(), n[0]) << label << ": no number drawn";
            // Every reset in this test must leave the fin flag at 1.
            EXPECT_EQ(fish->m_bFinFlag, 1) << label;
            for (const SlotValues& s : r.reset) ExpectSlots(*fish, {{s.slot, s.freq, s.amp * m, s.step * m}}, label);
            // Slots outside the reset list, all-zero ones included, must still hold their birth
            // values after each reset so far.
            for (const SlotValues& s : r.birth)
                if (!IsReset(r, s.slot)) ExpectSlots(*fish, {s}, label + ", kept");
        }
    }
}

// A fresh fish per case with its yaw set by hand, so the change of target can be traced to a
// single drawn number.
TEST(ModelWaveSlots, ARandomTurnDrawsOneNumber) {
    struct Turn {
        float target;
        bool up;
        float sign;  // the drawn number is added below 180, taken off above
    };
    for (const SlotRow& r : kRows) {
        // At 40 the target moves up whichever way the up flag points; at 200 it moves down.
        for (const Turn& t : {Turn{40, true, 1}, Turn{40, false, 1}, Turn{200, true, -1}}) {
            plat::srand(9);
            Held fish(*FindFishClass(r.model));
            fish->m_fYaw = fish->m_fYawTarget = t.target;
            // n[0] is the number the turn is expected to draw and n[1] the one after it.
            const std::vector<int> n = PeekRandom(5, 2);
            fish->TurnYaw(0.0f, t.up, 0);
            // The expected target moves by n[0] % 170, from 0 to 169 degrees: a drawn 345 gives 5,
            // taking 40 to 45 and 200 to 195.
            EXPECT_EQ(fish->m_fYawTarget, t.target + t.sign * static_cast<float>(n[0] % 170))
                << Name(r) << " from " << t.target;
            // If the next value is n[1], the turn drew exactly one number.
            EXPECT_EQ(plat::rand(), n[1]) << Name(r) << ": one number drawn";
        }
    }
}

}  // namespace
