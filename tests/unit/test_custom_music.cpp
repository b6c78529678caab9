// The Custom Music dialog's model: which track plays, the timer, the list.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "settings/Settings.h"
#include "music_test_files.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/TempDir.h"
#include "ui/CustomMusicModel.h"
#include "ui/VolumeSetting.h"

namespace {

enum Mode { kOne, kAll, kRandom };

void SetMode(CCustomMusicModel& model, Mode mode) {
    if (mode == kOne) model.OnMusicRepeatOne();
    if (mode == kAll) model.OnMusicRepeatAll();
    if (mode == kRandom) model.OnMusicRandom();
}

class CustomMusic : public testing::Test {
protected:
    void SetUp() override {
        setenv("VANTREL_TEST_MESSAGES", "record", 1);
        plat::TakeRecordedMessages();
    }

    // A track of `ms` milliseconds; the default does not end during a test.
    std::string Track(const std::string& name, int ms = 3000) {
        const std::string path = home.File(name);
        WriteSineWav(path, 440, ms);
        return path;
    }

    // "Custom Settings" as the settings file holds it before loading.
    void WriteSection(const std::vector<std::pair<std::string, std::string>>& entries) {
        for (const auto& [key, value] : entries)
            ASSERT_TRUE(plat::WriteProfileString(SettingsPath(), "Custom Settings", key, value));
    }

    // Runs the 200 ms timer (faster) until `done`, at most for `ms`.
    template <class Done>
    bool TickUntil(CCustomMusicModel& model, Done done, int ms = 4000) {
        for (int waited = 0; waited < ms; waited += 20) {
            model.OnTimer();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    DiskAudioHome home;
};

}  // namespace

// The row SelectAndOpenTrack opens, by mode, playing state, click, the
// selected row and the current row; three rows in the list.
TEST_F(CustomMusic, SelectAndOpenTrackChoosesByMode) {
    constexpr int kRand = -2;  // the generator's next number mod 3
    const struct {
        Mode mode;
        bool playing, click;
        int selected, current, expected;
    } rows[] = {
        {kOne, true, true, 2, 0, 2},     {kOne, true, false, 2, 0, 0},   {kOne, false, false, 1, 2, 1},
        {kOne, false, false, -1, 2, 2},  {kOne, false, false, -1, 3, 0}, {kOne, false, true, -1, -1, 0},
        {kAll, true, true, 0, 1, 0},     {kAll, true, false, 0, 1, 2},   {kAll, true, false, -1, 2, 0},
        {kAll, false, false, 1, 0, 1},   {kAll, false, true, -1, 1, 0},  {kRandom, true, true, 1, 0, 1},
        {kRandom, true, false, 1, 0, kRand}, {kRandom, false, false, 2, 0, 2}, {kRandom, false, false, -1, 1, kRand},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " playing " << row.playing << " click " << row.click
                                        << " selected " << row.selected << " current " << row.current);
        // The current row comes from the settings when stopped, from playing it otherwise.
        WriteSection({{"MusicSum", "3"},
                      {"MusicList0", Track("a.wav")},
                      {"MusicList1", Track("b.wav")},
                      {"MusicList2", Track("c.wav")},
                      {"CurMusicNo", std::to_string(row.current)}});
        CCustomMusicModel model;
        model.LoadSettings();
        ASSERT_EQ(model.CurrentRow(), row.current);
        SetMode(model, row.mode);
        if (row.playing) {
            model.SelectRow(row.current);
            model.OnPlay();
            ASSERT_TRUE(model.Playing());
            ASSERT_EQ(model.CurrentRow(), row.current);
        }
        model.SelectRow(row.selected);
        plat::srand(7);
        const int random = plat::rand() % 3;
        plat::srand(7);
        model.SelectAndOpenTrack(0, row.click);
        EXPECT_EQ(model.CurrentRow(), row.expected == kRand ? random : row.expected);
        EXPECT_EQ(model.Playing(), row.playing);
        EXPECT_TRUE(model.Player().CanPlay());
        EXPECT_EQ(model.Player().GetPosition(), 0);
    }
}

// The timer sees the end of a track and plays the next by the mode; a
// track that cannot play stops the music and nothing further is tried.
TEST_F(CustomMusic, TimerMovesOnAtTheEndOfATrack) {
    const std::string a = Track("a.wav", 300), b = Track("b.wav", 300);
    std::ofstream(home.File("bad.mp3")) << "words, not music\n";
    const struct {
        Mode mode;
        std::vector<std::string> rows;
        std::vector<int> expected;  // the current row after each end
    } rows[] = {
        {kAll, {a, b}, {1, 0, 1}},
        {kOne, {a, b}, {0, 0}},
        {kAll, {a, home.File("bad.mp3"), b}, {-1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", " << row.rows.size() << " rows");
        CCustomMusicModel model;
        for (const std::string& path : row.rows) ASSERT_TRUE(model.AddMusicFile(path));
        SetMode(model, row.mode);
        model.OnPlay();
        ASSERT_EQ(model.CurrentRow(), 0);
        // A new track shows as the player's position falling back.
        std::vector<int> seen;
        int last = 0;
        TickUntil(model, [&] {
            const int position = model.Player().GetPosition();
            if (position < last || !model.Playing()) seen.push_back(model.CurrentRow());
            last = position;
            return seen.size() == row.expected.size() || !model.Playing();
        });
        EXPECT_EQ(seen, row.expected);
        EXPECT_TRUE(model.OwnMusic());
    }
}

// The switch, the timer and the list: own music needs rows to stay on, Stop
// keeps it on, and the built-in music learns it through g_bCustomMusicOn.
TEST_F(CustomMusic, OwnMusicFollowsTheList) {
    CCustomMusicModel model;
    model.OnOwnMusic();  // with an empty list: on, nothing plays
    EXPECT_TRUE(model.OwnMusic());
    EXPECT_FALSE(model.Playing());
    model.OnTimer();
    EXPECT_FALSE(model.OwnMusic());
    EXPECT_FALSE(g_bCustomMusicOn);

    ASSERT_TRUE(model.AddMusicFile(Track("a.wav")));
    model.OnOwnMusic();
    EXPECT_TRUE(model.Playing());
    EXPECT_EQ(model.HighlightedRow(), 0);
    model.OnTimer();
    EXPECT_TRUE(g_bCustomMusicOn);
    // The list is locked while it plays.
    model.SelectRow(0);
    model.OnRemoveMusic();
    model.OnRemoveAllMusic();
    model.OnAddMusic(Track("b.wav"));
    EXPECT_EQ(model.Rows().size(), 1u);

    model.OnStop();
    EXPECT_FALSE(model.Playing());
    EXPECT_EQ(model.SelectedRow(), -1);
    EXPECT_EQ(model.HighlightedRow(), -1);
    model.OnTimer();
    EXPECT_TRUE(g_bCustomMusicOn);

    // A click while on but stopped only opens the row; Play starts it.
    model.SelectRow(0);
    model.OnClickMusicList();
    EXPECT_FALSE(model.Playing());
    EXPECT_EQ(model.CurrentRow(), 0);
    EXPECT_EQ(model.HighlightedRow(), -1);

    model.OnRemoveMusic();  // the only row, selected and stopped
    EXPECT_TRUE(model.Rows().empty());
    model.OnTimer();
    EXPECT_FALSE(model.OwnMusic());
    EXPECT_FALSE(g_bCustomMusicOn);

    // A click with own music off turns it on and plays the clicked row.
    ASSERT_TRUE(model.AddMusicFile(Track("a.wav")));
    ASSERT_TRUE(model.AddMusicFile(Track("b.wav")));
    model.SelectRow(1);
    model.OnClickMusicList();
    EXPECT_TRUE(model.OwnMusic());
    EXPECT_TRUE(model.Playing());
    EXPECT_EQ(model.HighlightedRow(), 1);
    model.OnOwnMusic();
    EXPECT_FALSE(model.Playing());
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
}

TEST_F(CustomMusic, RemoveNeedsASelectedRow) {
    const struct {
        int rows, selected;
        std::vector<std::string> messages;
        int rowsLeft;
    } rows[] = {
        {0, -1, {"Prompt|The list is empty"}, 0},
        {2, -1, {"Prompt|Please select the item to delete"}, 2},
        {2, 1, {}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rows << " rows, selected " << row.selected);
        CCustomMusicModel model;
        for (int i = 0; i < row.rows; ++i) model.AddMusicFile(Track("t" + std::to_string(i) + ".wav"));
        model.SelectRow(row.selected);
        model.OnRemoveMusic();
        EXPECT_EQ(plat::TakeRecordedMessages(), row.messages);
        EXPECT_EQ(static_cast<int>(model.Rows().size()), row.rowsLeft);
    }
}

// The three mode keys: the last of Random, Repeat All, Repeat One that is
// set wins; no "RepeatMusic" means Repeat One; all off shows no radio and
// plays as Repeat One.
TEST_F(CustomMusic, LoadedModes) {
    const char* kMissing = nullptr;
    const struct {
        const char *random, *repeatAll, *repeatOne;
        int mode;
        bool randomShown, allShown, oneShown;
    } rows[] = {
        {kMissing, kMissing, kMissing, 0, false, false, true},
        {"0", "0", "0", 0, false, false, false},
        {"1", "0", kMissing, 0, false, false, true},
        {"1", "1", "0", 1, false, true, false},
        {"1", "0", "0", 2, true, false, false},
        {"1", "1", "1", 0, false, false, true},
        {" 1", "01", "", 0, false, false, true},
        {"2", "abc", "-1", 0, false, false, false},
        {"0", "1x", "0", 1, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.random ? row.random : "-") << "/" << (row.repeatAll ? row.repeatAll : "-")
                                        << "/" << (row.repeatOne ? row.repeatOne : "-"));
        std::remove(SettingsPath().c_str());
        WriteSection({{"OwnMusic", "0"}});
        if (row.random) WriteSection({{"RandomMusic", row.random}});
        if (row.repeatAll) WriteSection({{"CycMusic", row.repeatAll}});
        if (row.repeatOne) WriteSection({{"RepeatMusic", row.repeatOne}});
        CCustomMusicModel model;
        model.LoadSettings();
        EXPECT_EQ(model.GetMode(), row.mode);
        EXPECT_EQ(model.RandomShown(), row.randomShown);
        EXPECT_EQ(model.RepeatAllShown(), row.allShown);
        EXPECT_EQ(model.RepeatOneShown(), row.oneShown);
    }
}

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The keys in their order; "CurMusicNo" only while a row is current, so not
// after Stop.
TEST_F(CustomMusic, SavedSection) {
    const std::string a = Track("a.wav"), b = Track("b.wav");
    const std::string head = "[Custom Settings]\nRandomMusic=0\nCycMusic=1\nRepeatMusic=0\nOwnMusic=1\nMusicSum=2\n";
    const std::string list = "MusicList0=" + a + "\nMusicList1=" + b + "\n";
    CCustomMusicModel model;
    model.AddMusicFile(a);
    model.AddMusicFile(b);
    model.OnMusicRepeatAll();
    model.SelectRow(1);
    model.OnPlay();
    model.SaveSettings();
    EXPECT_EQ(FileText(SettingsPath()), head + list + "CurMusicNo=1\n");

    model.OnStop();
    std::remove(SettingsPath().c_str());
    model.SaveSettings();
    EXPECT_EQ(FileText(SettingsPath()), head + list);
}

// What Add Music keeps and what comes back from the settings file: whole
// long paths, brackets and "=" inside; line breaks and outer blanks refused
// with a message; missing files and folders left out silently.
TEST_F(CustomMusic, PathsThatComeBack) {
    const std::string deep = home.File(std::string(100, 'd')) + "/" + std::string(100, 'e');
    std::filesystem::create_directories(deep);
    std::string longPath = deep + "/";
    longPath += std::string(300 - longPath.size() - 4, 'f') + ".wav";
    ASSERT_EQ(longPath.size(), 300u);
    WriteSineWav(longPath, 440, 3000);
    const std::string lineBreak = "Prompt|This file cannot be added: its name contains a line break.";
    const std::string blank = "Prompt|This file cannot be added: its name begins or ends with a blank.";
    const struct {
        std::string path;
        bool make;
        std::string message;  // empty: none
    } rows[] = {
        {longPath, false, ""},
        {home.File("[x] a = b.wav"), true, ""},
        {home.File("line\nbreak.wav"), true, lineBreak},
        {home.File("cr\rbreak.wav"), true, lineBreak},
        {home.File("trailing.wav "), true, blank},
        {" " + home.File("leading.wav"), false, blank},
        {home.File("missing.wav"), false, ""},
        {home.root(), false, ""},
        {longPath, false, ""},
    };
    std::vector<std::string> kept;
    CCustomMusicModel model;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        if (row.make) WriteSineWav(row.path, 440, 100);
        model.OnAddMusic(row.path);
        const std::vector<std::string> messages = plat::TakeRecordedMessages();
        EXPECT_EQ(messages, row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
        if (row.message.empty() && std::filesystem::is_regular_file(row.path)) kept.push_back(row.path);
    }
    ASSERT_EQ(model.Rows(), kept);
    ASSERT_EQ(kept.size(), 3u);
    model.SelectRow(1);
    model.OnPlay();
    model.SaveSettings();

    CCustomMusicModel loaded;
    loaded.LoadSettings();
    EXPECT_EQ(loaded.Rows(), kept);
    EXPECT_EQ(loaded.CurrentRow(), 1);
    EXPECT_TRUE(loaded.Playing());
}

// A damaged or hostile section loads into a sane state.
TEST_F(CustomMusic, HostileSections) {
    const std::string a = Track("a.wav"), b = Track("b.wav");
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> rows;
        int current;
        bool playing, ownMusicAfterTick;
    } rows[] = {
        // A loader that trusted the count would read for minutes here.
        {"huge count", {{"MusicSum", "2147483647"}, {"MusicList0", a}}, {a}, -1, false, false},
        {"negative count", {{"MusicSum", "-5"}, {"MusicList0", a}}, {}, -1, false, false},
        {"gap", {{"MusicSum", "3"}, {"MusicList0", a}, {"MusicList2", b}}, {a, b}, -1, false, false},
        {"odd spellings", {{"MusicSum", "9"}, {"MusicList99999999999", a}, {"musiclist1", b}}, {b}, -1, false, false},
        {"one row spelled twice", {{"MusicSum", "9"}, {"MusicList07", a}, {"MusicList7", b}}, {b}, -1, false, false},
        {"far key", {{"MusicSum", "2147483647"}, {"MusicList999999999", a}, {"MusicList3", b}}, {b, a}, -1, false, false},
        {"row far out", {{"OwnMusic", "1"}, {"MusicSum", "1"}, {"MusicList0", a}, {"CurMusicNo", "999999"}}, {a}, 0, true, true},
        {"empty row number", {{"MusicSum", "2"}, {"MusicList0", a}, {"MusicList1", b}, {"CurMusicNo", ""}}, {a, b}, 0, false, false},
        {"10,000 characters", {{"MusicSum", "1"}, {"MusicList0", std::string(10000, 'x')}}, {}, -1, false, false},
        {"gone files", {{"OwnMusic", "1"}, {"MusicSum", "1"}, {"MusicList0", home.File("gone.wav")}}, {}, -1, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::remove(SettingsPath().c_str());
        WriteSection(row.entries);
        CCustomMusicModel model;
        model.LoadSettings();
        EXPECT_EQ(model.Rows(), row.rows);
        EXPECT_EQ(model.CurrentRow(), row.current);
        EXPECT_EQ(model.Playing(), row.playing);
        model.OnTimer();
        EXPECT_EQ(model.OwnMusic(), row.ownMusicAfterTick);
    }
}

TEST_F(CustomMusic, VolumeFromTheApplicationProfile) {
    const char* kNoFile = nullptr;
    const struct {
        const char* text;
        int volume;
    } rows[] = {
        {kNoFile, 1000},
        {"[Settings]\nVolume=500\n", 500},
        {"[Settings]\nVolume=-3\n", 0},
        {"[Settings]\nVolume=5000\n", 1000},
        {"[Settings]\nVolume=abc\n", 0},
        {"[Settings]\nVolume=\n", 0},
        {"[Settings]\nOther=5\n", 1000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text ? row.text : "no file");
        std::remove(ApplicationProfilePath().c_str());
        if (row.text) std::ofstream(ApplicationProfilePath()) << row.text;
        EXPECT_EQ(CVolumeSetting().GetVolume(), row.volume);
        EXPECT_EQ(std::filesystem::exists(ApplicationProfilePath()), row.text != nullptr);
    }
}
