// The Add/Delete Fish dialog's rules without its window: cells, selection,
// pages, keys, the count rules and the "Fish Number" section.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <wx/defs.h>

#include "TempHome.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "settings/Settings.h"
#include "ui/AddFishModel.h"

namespace {

// Turns to the species' page with Next or Prev and clicks its cell's middle.
void SelectSpecies(AddFishModel& model, int species) {
    while (model.Page() < FishPageOf(species)) model.NextPage();
    while (model.Page() > FishPageOf(species)) model.PrevPage();
    const CellRect r = FishCellRect(species);
    model.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ASSERT_EQ(model.Selected(), species);
}

int Sum(const AddFishModel::Counts& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

// A settings file in a private folder of its own.
class FishFile {
public:
    explicit FishFile(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    const std::string& path() const { return path_; }

private:
    TempHome home_;
    std::string path_ = home_.root() + "/VantrelSet.ini";
};

// Records what the model asks the window to repaint.
class RecordingView : public AddFishView {
public:
    void InvalidateCount(int s) override { log += "count " + std::to_string(s) + ";"; }
    void InvalidateCell(int s) override { log += "cell " + std::to_string(s) + ";"; }
    void PageTurned() override { log += "page;"; }
    void TotalChanged() override { log += "total;"; }
    std::string log;
};

}  // namespace

TEST(AddFishCells, RectanglesAndPages) {
    struct Row {
        int species, page;
        CellRect rect;
    } rows[] = {
        {0, 0, {2, 32, 102, 122}},     {4, 0, {402, 32, 502, 122}},  {5, 0, {2, 122, 102, 212}},
        {24, 0, {402, 392, 502, 482}}, {25, 1, {2, 32, 102, 122}},   {99, 3, {402, 392, 502, 482}},
        {137, 5, {202, 212, 302, 302}}, {149, 5, {402, 392, 502, 482}},
    };
    for (const Row& r : rows) {
        const CellRect got = FishCellRect(r.species);
        EXPECT_EQ(FishPageOf(r.species), r.page) << "species " << r.species;
        EXPECT_EQ(std::vector<int>({got.left, got.top, got.right, got.bottom}),
                  std::vector<int>({r.rect.left, r.rect.top, r.rect.right, r.rect.bottom}))
            << "species " << r.species;
    }
}

// Cells touch: a point on the border belongs to the cell to its right or
// below; a click outside every cell clears the selection.
TEST(AddFishSelection, ClickSelectsTheCellOfTheCurrentPage) {
    struct Row {
        int page, x, y, selected;
    } rows[] = {
        {0, 2, 32, 0},    {0, 101, 121, 0}, {0, 102, 32, 1},  {0, 2, 122, 5},  {0, 501, 481, 24},
        {0, 1, 40, kNoSpecies}, {0, 50, 31, kNoSpecies}, {0, 502, 40, kNoSpecies},
        {0, 50, 482, kNoSpecies}, {1, 2, 32, 25}, {5, 501, 481, 149},
    };
    for (const Row& r : rows) {
        AddFishModel model;
        SelectSpecies(model, r.page * kCellsPerPage + 12);
        model.Click(r.x, r.y);
        EXPECT_EQ(model.Selected(), r.selected) << "page " << r.page << " at " << r.x << ", " << r.y;
        EXPECT_EQ(model.Page(), r.page);
    }
}

TEST(AddFishKeys, OnlyTheDialogsKeysAreTaken) {
    struct Row {
        int code;
        std::optional<AddFishKey> key;
    } rows[] = {
        {'A', AddFishKey::Add},        {'D', AddFishKey::Delete},   {'R', AddFishKey::Random},
        {'C', AddFishKey::Clear},      {WXK_LEFT, AddFishKey::Left}, {WXK_RIGHT, AddFishKey::Right},
        {WXK_UP, AddFishKey::Up},      {WXK_DOWN, AddFishKey::Down}, {'B', std::nullopt},
        {WXK_ESCAPE, std::nullopt},    {WXK_RETURN, std::nullopt},   {WXK_PAGEDOWN, std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(AddFishKeyFor(r.code), r.key) << "key code " << r.code;
}

// The arrows move the selection and turn the page at its edges, keeping the
// selection; at the ends and without a selection they do nothing.
TEST(AddFishKeys, ArrowMovesAndPageTurns) {
    struct Row {
        int from;
        AddFishKey key;
        int to, page;
    } rows[] = {
        {3, AddFishKey::Right, 4, 0},     {24, AddFishKey::Right, 25, 1}, {99, AddFishKey::Right, 100, 4},
        {25, AddFishKey::Left, 24, 0},    {26, AddFishKey::Left, 25, 1},  {125, AddFishKey::Left, 124, 4},
        {20, AddFishKey::Down, 25, 1},    {2, AddFishKey::Down, 7, 0},    {144, AddFishKey::Down, 149, 5},
        {25, AddFishKey::Up, 20, 0},      {7, AddFishKey::Up, 2, 0},      {129, AddFishKey::Up, 124, 4},
        {149, AddFishKey::Right, 149, 5}, {0, AddFishKey::Left, 0, 0},    {145, AddFishKey::Down, 145, 5},
        {4, AddFishKey::Up, 4, 0},
        {kNoSpecies, AddFishKey::Right, kNoSpecies, 0}, {kNoSpecies, AddFishKey::Left, kNoSpecies, 0},
        {kNoSpecies, AddFishKey::Down, kNoSpecies, 0},  {kNoSpecies, AddFishKey::Up, kNoSpecies, 0},
    };
    for (const Row& r : rows) {
        AddFishModel model;
        if (r.from != kNoSpecies) SelectSpecies(model, r.from);
        model.Key(r.key);
        EXPECT_EQ(model.Selected(), r.to) << "from " << r.from << " key " << static_cast<int>(r.key);
        EXPECT_EQ(model.Page(), r.page) << "from " << r.from << " key " << static_cast<int>(r.key);
        EXPECT_EQ(model.CanPrevPage(), r.page > 0);
        EXPECT_EQ(model.CanNextPage(), r.page < 5);
    }
}

TEST(AddFishPaging, PrevAndNextClearTheSelectionAndStopAtTheEnds) {
    AddFishModel model;
    EXPECT_FALSE(model.CanPrevPage());
    model.PrevPage();
    EXPECT_EQ(model.Page(), 0);
    SelectSpecies(model, 3);
    model.NextPage();
    EXPECT_EQ(model.Page(), 1);
    EXPECT_EQ(model.Selected(), kNoSpecies);
    SelectSpecies(model, 140);
    EXPECT_FALSE(model.CanNextPage());
    model.NextPage();
    EXPECT_EQ(model.Page(), 5);
    EXPECT_EQ(model.Selected(), 140);  // Next on the last page does nothing at all
    model.PrevPage();
    EXPECT_EQ(model.Page(), 4);
    EXPECT_EQ(model.Selected(), kNoSpecies);
}

TEST(AddFishCounts, AddStopsAtATotalOf50AndDeleteAt0) {
    FishFile file("[Fish Number]\nFish0=30\nFish1=19\n");
    AddFishModel model;
    model.LoadFishCounts(file.path());
    SelectSpecies(model, 2);
    model.DoubleClick(false);  // a right double click deletes
    EXPECT_EQ(model.Count(2), 0);
    model.Key(AddFishKey::Add);
    EXPECT_EQ(model.Total(), 50);
    model.Wheel(120);
    model.DoubleClick(true);
    model.AddFish();
    EXPECT_EQ(model.Count(2), 1);
    EXPECT_EQ(model.TotalText(), "Total(Max:50): 50");
    model.Wheel(0);  // a wheel turn of 0 deletes
    EXPECT_EQ(model.Count(2), 0);
    model.Wheel(-120);
    EXPECT_EQ(model.Count(2), 0);
    model.AddFish();
    EXPECT_EQ(model.Count(2), 1);

    model.Click(0, 0);
    model.AddFish();
    model.DeleteFish();
    EXPECT_EQ(Sum(model.GetCounts()), 50);
    model.Key(AddFishKey::Clear);
    EXPECT_EQ(Sum(model.GetCounts()), 0);
    EXPECT_EQ(model.TotalText(), "Total(Max:50): 0");
}

// A first run gives each species 0 or 1 fish, about 75 in all: the label
// shows that sum and follows every Delete, and Add stays refused until
// fewer than 50 swim.
TEST(AddFishCounts, FirstRunPopulationAbove50ShowsItsSum) {
    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    plat::srand(1);
    LoadSettings(path);
    AddFishModel model;
    model.LoadFishCounts(path);
    const int firstRun = Sum(model.GetCounts());
    ASSERT_GT(firstRun, 55);
    EXPECT_EQ(model.Total(), firstRun);
    EXPECT_EQ(model.TotalText(), "Total(Max:50): " + std::to_string(firstRun));

    // Species with a fish, emptied one Delete at a time; Add is tried on an
    // empty species after each.
    std::vector<int> stocked;
    int empty = kNoSpecies;
    for (int s = 0; s < kSpeciesCount; ++s) {
        if (model.Count(s) > 0)
            stocked.push_back(s);
        else
            empty = s;
    }
    ASSERT_NE(empty, kNoSpecies);
    for (int shown = firstRun; shown >= 49; --shown) {
        SCOPED_TRACE(shown);
        SelectSpecies(model, empty);
        model.AddFish();
        if (shown >= 50) {
            EXPECT_EQ(model.Count(empty), 0) << "Add at a total of " << shown;
            EXPECT_EQ(model.TotalText(), "Total(Max:50): " + std::to_string(shown));
            SelectSpecies(model, stocked[firstRun - shown]);
            model.DeleteFish();
            EXPECT_EQ(model.TotalText(), "Total(Max:50): " + std::to_string(shown - 1));
        } else {
            EXPECT_EQ(model.Count(empty), 1) << "Add below 50";
            EXPECT_EQ(model.TotalText(), "Total(Max:50): 50");
        }
    }
}

// One fish for a species with a chance of one in four, in species order,
// until 50 swim; the same seed gives the same fill.
TEST(AddFishRandom, SeededFillStopsAt50) {
    unsigned seed = 0;
    auto fill = [&] {
        AddFishModel model(nullptr, [&] { return seed; });
        SelectSpecies(model, 7);
        model.Key(AddFishKey::Random);
        EXPECT_EQ(model.Selected(), kNoSpecies);
        return model.GetCounts();
    };
    bool reached50 = false;
    for (seed = 1; seed <= 400; ++seed) {
        const AddFishModel::Counts counts = fill();
        EXPECT_EQ(fill(), counts) << "seed " << seed;
        int sum = 0;
        for (int s = 0; s < kSpeciesCount; ++s) {
            ASSERT_TRUE(counts[s] == 0 || counts[s] == 1) << "seed " << seed << " species " << s;
            if (sum == 50) {
                ASSERT_EQ(counts[s], 0) << "seed " << seed << " species " << s << " after 50";
            }
            sum += counts[s];
        }
        EXPECT_GT(sum, 15) << "seed " << seed;
        reached50 = reached50 || sum == 50;
    }
    EXPECT_TRUE(reached50) << "no seed filled the tank; the rows after the 50th fish went untested";
}

// Whatever the section holds, the dialog opens with what swims: every count
// in 0..50, their sum as the total, and the first save writes those counts.
TEST(AddFishFile, LoadHoldsEveryCountTo0To50) {
    const std::string longValue(10000, '7');
    static const char junk[] = "\x01[Fish Number\n\0Fish3=\xff\xfe\n=5\n==\n";
    struct Row {
        const char* name;
        std::string file;
        int species, count;
    } rows[] = {
        {"negative", "[Fish Number]\nFish3=-7\n", 3, 0},
        {"above 50", "[Fish Number]\nFish3=80\n", 3, 50},
        {"not a number", "[Fish Number]\nFish3=abc\n", 3, 0},
        {"missing", "[Fish Number]\nFish4=2\n", 3, 0},
        {"leading number", "[Fish Number]\nFish3= 12abc\n", 3, 12},
        {"huge", "[Fish Number]\nFish3=99999999999999999999\n", 3, 50},
        {"huge negative", "[Fish Number]\nFish3=-99999999999999999999\n", 3, 0},
        {"10,000 characters", "[Fish Number]\nFish3=" + longValue + "\n", 3, 50},
        {"CRLF", "[Fish Number]\r\nFish2=1\r\nFish3=9\r\n", 3, 9},
        {"no section", "[Aquarium Settings]\nFish3=9\n", 3, 0},
        {"no file", "", 3, 0},
        {"binary junk", std::string(junk, sizeof junk - 1), 3, 0},
        {"many fish", "[Fish Number]\nFish0=50\nFish1=50\nFish2=50\nFish3=49\n", 3, 49},
    };
    for (const Row& r : rows) {
        FishFile file(r.file);
        AddFishModel model;
        model.LoadFishCounts(file.path());
        EXPECT_EQ(model.Count(r.species), r.count) << r.name;
        for (int s = 0; s < kSpeciesCount; ++s) {
            EXPECT_GE(model.Count(s), 0) << r.name << " species " << s;
            EXPECT_LE(model.Count(s), 50) << r.name << " species " << s;
        }
        EXPECT_EQ(model.Total(), Sum(model.GetCounts())) << r.name;

        ASSERT_TRUE(model.SaveFishCounts(file.path())) << r.name;
        EXPECT_EQ(plat::ReadProfileString(file.path(), kSectionFish, FishKey(r.species)), std::to_string(r.count))
            << r.name;
    }
}

// Every save writes all 150 keys and hands the counts to the scene, which
// marks the species whose count changed.
TEST(AddFishFile, SaveWritesAllKeysAndUpdatesTheScene) {
    FishFile file("[Aquarium Settings]\nQIPAONUM=7\n[Fish Number]\nFish5=2\n");
    AddFishModel model;
    model.LoadFishCounts(file.path());
    const int none[kSpeciesCount] = {};
    UpdateFishCounts(none);
    for (bool& changed : g_bFishCountChanged) changed = false;

    SelectSpecies(model, 149);
    model.AddFish();
    ASSERT_TRUE(model.SaveFishCounts(file.path()));
    plat::ProfileDocument saved;
    ASSERT_EQ(plat::LoadProfile(file.path(), saved), plat::ProfileRead::Read);
    for (int s = 0; s < kSpeciesCount; ++s) {
        const int expected = s == 5 ? 2 : s == 149 ? 1 : 0;
        EXPECT_EQ(saved.Get(kSectionFish, FishKey(s)), std::to_string(expected)) << "species " << s;
        EXPECT_EQ(g_nFishCount[s], expected) << "species " << s;
        EXPECT_EQ(g_bFishCountChanged[s], expected != 0) << "species " << s;
    }
    EXPECT_EQ(saved.Get(kSectionAquarium, "QIPAONUM"), "7");
}

// The window repaints the corner of a changed count, the old and the new
// cell of a move, the whole dialog on a page turn, and the total.
TEST(AddFishRepaint, WhatChangedIsRepainted) {
    RecordingView view;
    AddFishModel model(&view);
    struct Step {
        std::function<void()> action;
        const char* log;
    } steps[] = {
        {[&] { model.Click(210, 40); }, "cell 2;"},
        {[&] { model.Key(AddFishKey::Right); }, "cell 2;cell 3;"},
        {[&] { model.AddFish(); }, "count 3;total;"},
        {[&] { model.Key(AddFishKey::Down); }, "cell 3;cell 8;"},
        {[&] { model.Click(0, 0); }, "cell 8;"},
        {[&] { model.Key(AddFishKey::Up); }, ""},
        {[&] { model.NextPage(); }, "page;"},
        {[&] { model.Click(2, 32); }, "cell 25;"},
        {[&] { model.Key(AddFishKey::Left); }, "page;cell 25;cell 24;"},
    };
    for (const Step& step : steps) {
        view.log.clear();
        step.action();
        EXPECT_EQ(view.log, step.log);
    }
}
