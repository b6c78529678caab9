// Section "Custom Images": what is written, in which order, and how a list
// comes back, also from a damaged file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "FileText.h"
#include "TempHome.h"
#include "custom_background_test.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/TempDir.h"

namespace {

// An existing (empty) picture file; the fake texture maker never reads it.
std::string Picture(const std::string& path) {
    // The parent folders are made first so deep and long paths can be written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteAll(path, "");
    return path;
}

}  // namespace

// The keys come out in a fixed order, with ImageTime saved as typed, "007" and not 7. CurImageNo
// is written only when the current row is one of the two rows: 0 and 1 are saved, -1 and 2 are
// left out.
TEST(CustomImagesSave, KeysInOrderWithCurImageNoOnlyForARealRow) {
    const std::string head =
        "[Custom Images]\n"
        "RandomImage=0\n"
        "CycImage=1\n"
        "RepeatImage=0\n"
        "OwnImage=1\n"
        "ImageTime=007\n"
        "ImageSum=2\n"
        "ImageList0=/p/a.jpg\n"
        "ImageList1=/p/[b] = c.png\n";
    const struct {
        int curRow;
        std::string tail;
    } cases[] = {
        {1, "CurImageNo=1\n"},
        {0, "CurImageNo=0\n"},
        {-1, ""},
        {2, ""},
    };
    for (const auto& c : cases) {
        // A TempHome per case gives every save an empty settings file.
        TempHome home;
        Slideshow show;
        show.model.AddImage("/p/a.jpg");
        show.model.AddImage("/p/[b] = c.png");
        show.model.OnRepeatAll();
        show.model.OnOwnImage(true);
        show.model.SetIntervalText("007");
        show.model.m_nCurRow = c.curRow;
        show.model.SaveSettings();
        EXPECT_EQ(ReadAll(SettingsPath()), head + c.tail) << c.curRow;
    }
}

// Saving one row rewrites ImageSum and ImageList0 but leaves the old ImageList1 and ImageList2
// lines in place, keeps the other section untouched, and appends the missing keys with their
// defaults: Repeat One, own pictures off, ten seconds.
TEST(CustomImagesSave, OlderListKeysStayAndOtherSectionsAreKept) {
    TempHome home;
    WriteAll(SettingsPath(), "[Aquarium Settings]\nQIPAONUM=500\n[Custom Images]\nImageSum=3\n"
                              "ImageList0=/old/0.jpg\nImageList1=/old/1.jpg\nImageList2=/old/2.jpg\n");
    Slideshow show;
    show.model.AddImage("/p/new.jpg");
    show.model.SaveSettings();
    EXPECT_EQ(ReadAll(SettingsPath()),
              "[Aquarium Settings]\nQIPAONUM=500\n[Custom Images]\nImageSum=1\n"
              "ImageList0=/p/new.jpg\nImageList1=/old/1.jpg\nImageList2=/old/2.jpg\n"
              "RandomImage=0\nCycImage=0\nRepeatImage=1\nOwnImage=0\nImageTime=10\n");
}

// Only the exact text "1" switches a key on: "2", "x" and "01" count as off, and with no key on
// the mode falls back to Repeat One.
TEST(CustomImagesLoad, RandomBeatsRepeatAllBeatsRepeatOne) {
    const struct {
        const char *random, *all, *one;
        int mode;
    } cases[] = {
        {"1", "1", "1", kRandom}, {"0", "1", "1", kRepeatAll}, {"0", "0", "1", kRepeatOne},
        {"", "", "", kRepeatOne}, {"2", "x", "01", kRepeatOne}, {"1", "0", "0", kRandom},
    };
    for (const auto& c : cases) {
        TempHome home;
        WriteAll(SettingsPath(), std::string("[Custom Images]\nRandomImage=") + c.random + "\nCycImage=" + c.all +
                                      "\nRepeatImage=" + c.one + "\n");
        Slideshow show;
        show.model.LoadSettings();
        const std::string row = std::string(c.random) + "/" + c.all + "/" + c.one;
        EXPECT_EQ(show.model.m_nMode, c.mode) << row;
        EXPECT_EQ(show.model.m_bRandomLed, c.mode == kRandom) << row;
        EXPECT_EQ(show.model.m_bRepeatAllLed, c.mode == kRepeatAll) << row;
        EXPECT_EQ(show.model.m_bRepeatOneLed, c.mode == kRepeatOne) << row;
    }
}

// OwnImage has to be exactly "1" to light the LED, and the show runs only when rows were also
// loaded.
TEST(CustomImagesLoad, OwnImageDecidesWhetherTheShowRuns) {
    const struct {
        const char* own;
        int rows;
        bool running;
    } cases[] = {{"1", 2, true}, {"0", 2, false}, {"1", 0, false}, {"", 2, false}};
    for (const auto& c : cases) {
        TempHome home;
        std::string text = std::string("[Custom Images]\nRandomImage=1\nCycImage=1\nRepeatImage=1\nOwnImage=") +
                           c.own + "\nImageSum=" + std::to_string(c.rows) + "\n";
        for (int i = 0; i < c.rows; ++i)
            text += "ImageList" + std::to_string(i) + "=" + Picture(home.root() + "/" + std::to_string(i) + ".jpg") + "\n";
        WriteAll(SettingsPath(), text);
        Slideshow show;
        show.model.LoadSettings();
        const std::string row = std::string("OwnImage=") + c.own + ", rows " + std::to_string(c.rows);
        EXPECT_EQ(show.model.m_bOwnImageLed, *c.own == '1') << row;
        EXPECT_EQ(show.model.m_bRunning, c.running) << row;
        show.Ticks(1);
        EXPECT_EQ(show.ownImage, c.running) << row;
    }
}

// A missing or negative ImageTime becomes "10"; otherwise the text is kept trimmed but as stored,
// while the seconds come from its leading digits, so "12abc" gives 12, an empty value 0, and a
// value past the int range 9999.
TEST(CustomImagesLoad, ImageTimeAsStoredTenWhenMissing) {
    const struct {
        const char* line;
        const char* text;
        int seconds;
    } cases[] = {
        {"", "10", 10},
        {"ImageTime=-1\n", "10", 10},
        {"ImageTime=0\n", "0", 0},
        {"ImageTime=  25 \n", "25", 25},
        {"ImageTime=\n", "", 0},
        {"ImageTime=12abc\n", "12abc", 12},
        {"ImageTime=4294967296\n", "4294967296", 9999},
    };
    for (const auto& c : cases) {
        TempHome home;
        WriteAll(SettingsPath(), std::string("[Custom Images]\n") + c.line);
        Slideshow show;
        show.model.LoadSettings();
        EXPECT_EQ(show.model.IntervalText(), c.text) << c.line;
        EXPECT_EQ(show.model.IntervalSeconds(), c.seconds) << c.line;
    }
}

TEST(CustomImagesLoad, ListComesBackWholeWithItsCurrentRow) {
    TempHome home;
    // A path of 300 characters, past any fixed-size read buffer.
    std::string deep = home.root();
    while (deep.size() < 270) deep += "/folder-of-pictures";
    // The path is deep, then "/", then 295 - deep.size() letters, then ".jpg", so it is 300
    // characters long whatever the temp root's length.
    const std::string longPath = deep + "/" + std::string(295 - deep.size(), 'p') + ".jpg";
    ASSERT_EQ(longPath.size(), 300u);
    const std::string shortPath = Picture(home.root() + "/a.png");
    Picture(longPath);
    {
        // The saving model lives only in this block, so the model below starts from the file
        // alone.
        Slideshow show;
        show.model.AddImage(shortPath);
        show.model.AddImage(longPath);
        show.model.OnRepeatAll();
        show.model.OnOwnImage(true);
        show.model.SetIntervalText("3");
        show.model.m_nCurRow = 1;
        show.model.SaveSettings();
    }
    Slideshow show;
    show.model.LoadSettings();
    ASSERT_EQ(show.model.Rows().size(), 2u);
    EXPECT_EQ(show.model.Rows()[1].path, longPath);
    EXPECT_EQ(show.model.m_nCurRow, 1);
    EXPECT_EQ(show.model.m_nMode, kRepeatAll);
    EXPECT_EQ(show.model.IntervalText(), "3");
    EXPECT_TRUE(show.model.m_bRunning);
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
}

// ImageSum caps the rows read: "3" reads three of the six listed, "0", "-4" and "" read none, and
// a huge count still gives only the six present.
TEST(CustomImagesLoad, ImageSumBoundsTheRowsRead) {
    TempHome home;
    std::string text = "[Custom Images]\nOwnImage=0\n";
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(i);
        text += "ImageList" + name + "=" + Picture(home.root() + "/" + name + ".jpg") + "\n";
    }
    const struct {
        const char* sum;
        std::size_t rows;
    } cases[] = {{"3", 3}, {"0", 0}, {"-4", 0}, {"2000000000", 6}, {"", 0}};
    for (const auto& c : cases) {
        WriteAll(SettingsPath(), text + "ImageSum=" + c.sum + "\n");
        Slideshow show;
        show.model.LoadSettings();
        EXPECT_EQ(show.model.Rows().size(), c.rows) << c.sum;
        EXPECT_FALSE(show.model.m_bRunning) << c.sum;  // "OwnImage=0"
    }
}

// The section has CRLF line ends, a huge count, out-of-range numbers, a tab as ImageTime, missing
// files, a value-less key and a broken section header. It has to load as two rows, a then b, with
// no messages.
TEST(CustomImagesLoad, HostileSectionStartsCleanly) {
    TempHome home;
    const std::string a = Picture(home.root() + "/a.jpg"), b = Picture(home.root() + "/b.jpg");
    WriteAll(SettingsPath(),
              "[Custom Images]\r\nImageSum=2000000000\r\nRandomImage=99999999999999\r\nOwnImage=1\r\n"
              "CurImageNo=-77777777777\r\nImageTime=\t\r\nImageList0=" + a + "\r\nimagelist0=" + b +
              "\r\nImageList1=/nowhere/x.jpg\r\nImageList02=" + a + "\r\nImageList4=\r\nImageList3\r\n"
              "ImageList-1=" + b + "\r\nImageList999999999=" + b + "\r\n[Custom Images\r\n=\r\n");
    Slideshow show;
    show.model.LoadSettings();
    ASSERT_EQ(show.model.Rows().size(), 2u);
    EXPECT_EQ(show.model.Rows()[0].path, a);
    EXPECT_EQ(show.model.Rows()[1].path, b);  // the last listed row, within the limit of ten
    // A CurImageNo below the int range is read as INT_MIN.
    EXPECT_EQ(show.model.m_nCurRow, INT_MIN);
    EXPECT_EQ(show.model.IntervalSeconds(), 0);
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
    show.Ticks(3);
    EXPECT_TRUE(show.ownImage);
    // Even with that current row the show starts on a real row.
    EXPECT_GE(show.curImageRow, 0);
    show.model.SaveSettings();
    // The save writes the true row count, not the 2000000000 it read.
    EXPECT_NE(ReadAll(SettingsPath()).find("ImageSum=2\n"), std::string::npos);
}

// SaveAtExit writes nothing until LoadSettings has run, so a list that was never read from the
// file cannot replace the stored one; after loading, the exit save stores the current list.
TEST(CustomImagesSave, AtExitOnlyAfterTheListWasLoaded) {
    TempHome home;
    Slideshow show;
    show.model.AddImage("/p/a.jpg");
    show.model.SaveAtExit();
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
    show.model.LoadSettings();
    show.model.AddImage("/p/b.jpg");
    show.model.SaveAtExit();
    EXPECT_EQ(plat::ReadProfileString(SettingsPath(), "Custom Images", "ImageList0"), "/p/b.jpg");
}
