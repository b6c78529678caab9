#include <gtest/gtest.h>

#include "platform/Random.h"
#include "settings_dialog_test.h"

namespace {

// The published pictures and fade after the given tick (ticks count from 1).
struct Checkpoint {
    int tick;
    int cur, prev;
    float fade;
};

struct ShowRow {
    const char* name;
    const char* interval;
    void (CSettingsModel::*mode)();
    int thumbnail;  // clicked before the first tick; 0 for none
    std::vector<Checkpoint> checks;
};

}  // namespace

// From a dialog just made (pictures 0 and 1 published, picture 0 chosen).
TEST(SettingsSlideshow, TicksChangeAndFadeThePictures) {
    const ShowRow rows[] = {
        // Due when 50 ticks have passed since the last step; the change tick
        // fades twice, the second time without a lower bound.
        {"Repeat All, 10 s", "10", &CSettingsModel::OnRepeatAll, 0,
         {{50, 0, 1, 0.0f}, {51, 1, 0, 0.84f}, {52, 1, 0, 0.76f}, {61, 1, 0, 0.04f},
          {62, 1, 0, -0.04f}, {100, 1, 0, -0.04f}, {101, 2, 1, 0.84f}}},
        {"Repeat All, 1 s", "1", &CSettingsModel::OnRepeatAll, 0,
         {{5, 0, 1, 0.0f}, {6, 1, 0, 0.8f}, {7, 1, 0, 0.7f}, {11, 2, 1, 0.8f}}},
        {"Repeat All, 0 s: every tick, wrapping", "0", &CSettingsModel::OnRepeatAll, 0,
         {{1, 1, 0, 0.8f}, {2, 2, 1, 0.8f}, {10, 0, 9, 0.8f}}},
        {"an empty interval counts as 0", "", &CSettingsModel::OnRepeatAll, 0, {{1, 1, 0, 0.8f}, {2, 2, 1, 0.8f}}},
        {"a negative interval counts as 0", "-5", &CSettingsModel::OnRepeatAll, 0, {{1, 1, 0, 0.8f}}},
        {"an interval past 9999 s waits 9999 s", "99999999999", &CSettingsModel::OnRepeatAll, 0, {{3, 0, 1, 0.0f}}},
        // One tick of the old picture over the new, then the new alone.
        {"Repeat One after thumbnail 7", "10", &CSettingsModel::OnRepeatOne, 7,
         {{1, 6, 0, 0.92f}, {2, 6, 6, 0.92f}, {51, 6, 6, 0.92f}}},
    };
    for (const ShowRow& row : rows) {
        SettingsDialog d;
        d.Created();
        (d.model.*row.mode)();
        d.model.SetImageTimeText(row.interval);
        if (row.thumbnail) d.model.OnThumbnail(row.thumbnail);
        int tick = 0;
        for (const Checkpoint& c : row.checks) {
            d.Ticks(c.tick - tick);
            tick = c.tick;
            EXPECT_EQ(d.model.m_nCurImage, c.cur) << row.name << ", tick " << tick;
            EXPECT_EQ(d.model.m_nPrevImage, c.prev) << row.name << ", tick " << tick;
            EXPECT_NEAR(d.model.m_fFade, c.fade, 1e-5) << row.name << ", tick " << tick;
        }
        EXPECT_EQ(d.Key("BACKGROUND"), std::to_string(d.model.m_nImageNo)) << row.name << ": every tick saves";
    }
}

// Random draws from the program's generator and may draw the picture
// already shown: then both published pictures are the same, so nothing is
// drawn over it.
TEST(SettingsSlideshow, RandomFollowsTheGeneratorAndMayRepeat) {
    SettingsDialog d;
    d.Created();
    d.model.OnRandom();
    d.model.SetImageTimeText("0");
    constexpr int kTicks = 40;
    std::vector<int> picks;
    plat::srand(7);
    for (int i = 0; i < kTicks; ++i) picks.push_back(plat::rand() % 10);
    plat::srand(7);
    int repeats = 0;
    for (int i = 0; i < kTicks; ++i) {
        const int shown = d.model.m_nCurImage;
        d.model.OnTimer();
        EXPECT_EQ(d.model.m_nCurImage, picks[i]) << "tick " << i + 1;
        EXPECT_EQ(d.model.m_nPrevImage, shown) << "tick " << i + 1;
        EXPECT_EQ(d.model.ImageNumberText(), std::to_string(picks[i] + 1)) << "tick " << i + 1;
        if (picks[i] == shown) ++repeats;
    }
    EXPECT_GT(repeats, 0) << "the seed should give at least one repeated picture";
}

TEST(SettingsSlideshow, ArrowsWrapRoundTheTenPictures) {
    struct Row {
        int cursor;
        void (CSettingsModel::*arrow)();
        int expected;
    };
    const Row rows[] = {
        {0, &CSettingsModel::OnImagePrev, 9}, {1, &CSettingsModel::OnImagePrev, 0},
        {9, &CSettingsModel::OnImageNext, 0}, {4, &CSettingsModel::OnImageNext, 5},
        // The hidden preview buttons stop at either end.
        {0, &CSettingsModel::OnPreviewPrev, 0}, {9, &CSettingsModel::OnPreviewNext, 9},
        {5, &CSettingsModel::OnPreviewPrev, 4},
    };
    for (const Row& row : rows) {
        SettingsDialog d;
        d.model.m_nImageCursor = d.model.m_nImageNo = row.cursor;
        d.model.OnRepeatAll();
        (d.model.*row.arrow)();
        EXPECT_EQ(d.model.m_nImageCursor, row.expected) << "from " << row.cursor;
        EXPECT_EQ(d.model.m_nImageNo, row.expected) << "from " << row.cursor;
        EXPECT_TRUE(d.model.ModeLed(CSettingsModel::kRepeatAll)) << "the arrows keep the mode";
    }

    SettingsDialog d;
    d.model.OnImagePrev();
    EXPECT_EQ(d.model.ImageNumberText(), "10");
    for (int i = 0; i < 10; ++i) d.model.OnImagePrev();
    EXPECT_EQ(d.model.ImageNumberText(), "10") << "ten more clicks come round to the same picture";
}

TEST(SettingsSlideshow, ThumbnailChoosesThePictureAloneAndStopsOwnImages) {
    SettingsDialog d;
    d.Created();
    d.model.OnThumbnail(10);
    EXPECT_EQ(d.model.m_nImageNo, 9);
    EXPECT_EQ(d.model.m_nImageCursor, 9);
    EXPECT_EQ(d.model.ImageNumberText(), "10");
    EXPECT_TRUE(d.model.ModeLed(CSettingsModel::kRepeatOne));
    EXPECT_FALSE(d.model.ModeLed(CSettingsModel::kRepeatAll));
    EXPECT_TRUE(d.stopOwnImages);
    d.model.OnTimer();
    EXPECT_EQ(d.model.m_nCurImage, 9) << "shown at the next tick";
    EXPECT_EQ(d.Key("HjRepeatImage"), "1");
    EXPECT_EQ(d.Key("BACKGROUND"), "9");
}
