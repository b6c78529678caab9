// The own pictures' list and slideshow, without a display: picking, the
// timer, clicks, removing, and what Add accepts.
#include <gtest/gtest.h>

#include <fstream>

#include "TempHome.h"
#include "custom_background_test.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/TempDir.h"

// Each case sets the model's fields directly, then calls PickImage with a row and a click flag and
// checks both the texture returned and the row marked "ON". Example "all: wraps": with three rows
// the picked texture 103 is row 2, so the next row wraps to row 0 and 101 comes back.
TEST(CustomBackgroundPick, ChoosesByModeClickAndState) {
    constexpr int kNone = -2;  // no row "ON" expected
    // rows is how many rows AddRows adds; running, mode, picked and curRow are copied into the
    // model; row and clicked are PickImage's arguments.
    const struct {
        const char* name;
        int rows;
        bool running;
        int mode, picked, curRow;
        int row;
        bool clicked;
        int texture;  // expected; 101 + n is row n's
        // Only a click is expected to mark a row "ON"; every other case leaves no row marked.
        int onRow;
    } cases[] = {
        {"empty list", 0, true, kRepeatAll, 0, -1, 0, false, -1, kNone},
        {"stopped", 3, false, kRepeatAll, 0, -1, 0, false, -1, kNone},
        {"stopped, clicked", 3, false, kRepeatOne, 0, -1, 1, true, -1, kNone},
        {"clicked, any mode", 3, true, kRandom, 101, -1, 2, true, 103, 2},
        {"one: picked texture", 3, true, kRepeatOne, 102, 2, 0, false, 102, kNone},
        {"one: none picked, current row", 3, true, kRepeatOne, 0, 2, 0, false, 103, kNone},
        {"one: nothing pickable, current row", 3, true, kRepeatOne, -1, 1, 0, false, 102, kNone},
        {"one: current row gone", 3, true, kRepeatOne, 0, 7, 0, false, 101, kNone},
        {"one: no current row", 3, true, kRepeatOne, -1, -1, 0, false, 101, kNone},
        {"all: after the picked", 3, true, kRepeatAll, 101, -1, 0, false, 102, kNone},
        {"all: wraps", 3, true, kRepeatAll, 103, -1, 0, false, 101, kNone},
        {"all: first pick is row 1", 3, true, kRepeatAll, 0, -1, 0, false, 102, kNone},
        {"all: one row", 1, true, kRepeatAll, 101, -1, 0, false, 101, kNone},
        // The generator's first number after seed 1 is 41, and 41 mod 3 = 2.
        {"random", 3, true, kRandom, 0, -1, 0, false, 103, kNone},
    };
    for (const auto& c : cases) {
        // A fresh Slideshow per case, so no texture, mode or row carries over from the case
        // before.
        Slideshow show;
        show.AddRows(c.rows);
        show.model.m_bRunning = c.running;
        show.model.m_nMode = c.mode;
        show.model.m_nPickedTexture = c.picked;
        show.model.m_nCurRow = c.curRow;
        // Reseeding before every pick fixes the number the "random" case draws.
        plat::srand(1);
        // Both "stopped" rows and the empty list expect -1, so a click on a stopped show picks
        // nothing either.
        EXPECT_EQ(show.model.PickImage(c.row, c.clicked), c.texture) << c.name;
        // kNone only labels the table; OnRow reports -1 when no row is marked.
        EXPECT_EQ(show.OnRow(), c.onRow == kNone ? -1 : c.onRow) << c.name;
    }
}

// interval is the text as typed; ticksPerPicture is how many ticks pass before the next picture;
// fadeStep is how much the fade drops per tick. The table gives five ticks per second: "10" is 50
// ticks, "1" is 5, and "99999999999" is 49995, that is 9999 seconds. "0", "" and "-7" all fall to
// one tick, and intervals from two seconds up fade in steps of 0.08, shorter ones in steps of 0.1.
TEST(CustomBackgroundTimer, PicksAtOnceThenEveryIntervalWithItsFade) {
    const struct {
        const char* interval;
        int ticksPerPicture;
        float fadeStep;
    } cases[] = {
        {"10", 50, 0.08f}, {"2", 10, 0.08f}, {"1", 5, 0.1f},  {"0", 1, 0.1f},
        {"", 1, 0.1f},     {"-7", 1, 0.1f},  {"99999999999", 49995, 0.08f},
    };
    for (const auto& c : cases) {
        Slideshow show;
        // Three rows, Repeat All, and the interval text exactly as the settings would hold it.
        show.Start(3, &CustomBackgroundModel::OnRepeatAll, c.interval);

        show.Ticks(1);  // the first tick after StartShow picks without waiting
        EXPECT_TRUE(show.ownImage) << c.interval;
        EXPECT_EQ(show.model.m_nCurTexture, 102) << c.interval;
        EXPECT_EQ(show.model.m_nPrevTexture, 102) << c.interval;  // nothing to fade from
        EXPECT_EQ(show.OnRow(), 1) << c.interval;
        EXPECT_EQ(show.curImageRow, 1) << c.interval;

        // Counts ticks until row 1's picture gives way; the cap of 60000 stays above the largest
        // expected count, 49995, and only ends a timer that never moves on.
        int ticks = 0;
        while (show.model.m_nCurTexture == 102 && ticks < 60000) {
            show.Ticks(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksPerPicture) << c.interval;
        EXPECT_EQ(show.model.m_nCurTexture, 103) << c.interval;
        EXPECT_EQ(show.model.m_nPrevTexture, 102) << c.interval;
        // On the tick that switches pictures the fade is already one step below 1.0, fading from
        // 102 toward 103.
        EXPECT_FLOAT_EQ(show.model.m_fFade, 1.0f - c.fadeStep) << c.interval;
        EXPECT_EQ(show.curImageRow, 2) << c.interval;
    }
}

// With interval "0" each tick brings a new picture; the first pick is row 1, then 2, then the wrap
// to 0 and back to 1.
TEST(CustomBackgroundTimer, RepeatAllRunsThroughTheRowsInOrder) {
    Slideshow show;
    show.Start(3, &CustomBackgroundModel::OnRepeatAll, "0");
    std::vector<int> rows;
    for (int i = 0; i < 4; ++i) {
        show.Ticks(1);
        rows.push_back(show.OnRow());
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 0, 1}));
}

TEST(CustomBackgroundTimer, StopRequestStopsClearsAndSaves) {
    // TempHome gives the save a settings file of its own, so the "OwnImage" key can be read back
    // below.
    TempHome home;
    Slideshow show;
    show.AddRows(2);
    // Turning the LED on with rows present starts the show; the first tick then puts a picture up.
    show.model.OnOwnImage(true);
    show.Ticks(1);
    ASSERT_TRUE(show.ownImage);

    show.stopOwnImages = true;  // a built-in thumbnail was chosen
    // This tick handles the request: the show stops, the request is cleared, the LED goes out and
    // the switch is saved as "0".
    show.Ticks(1);
    EXPECT_FALSE(show.model.m_bRunning);
    EXPECT_FALSE(show.stopOwnImages);
    EXPECT_FALSE(show.model.m_bOwnImageLed);
    EXPECT_EQ(show.OnRow(), -1);
    EXPECT_EQ(plat::ReadProfileString(SettingsPath(), "Custom Images", "OwnImage"), "0");
    show.Ticks(1);
    EXPECT_FALSE(show.ownImage);  // the built-in picture is back at the second tick

    // An emptied list with the LED on stops the pictures and raises the request.
    Slideshow empty;
    // The LED is on but the list is empty, so the first tick turns the request on itself instead
    // of showing anything.
    empty.model.OnOwnImage(true);
    empty.Ticks(1);
    EXPECT_FALSE(empty.ownImage);
    EXPECT_TRUE(empty.stopOwnImages);
    EXPECT_FALSE(empty.model.m_bRunning);
}

// first picks an earlier mode and click is the handler under test; each case checks that exactly
// one mode LED is lit and that the own-picture LED, the shown picture and the running flag stay as
// they were.
TEST(CustomBackgroundModes, ARadioGroupThatLeavesOwnPicturesAlone) {
    using Handler = void (CustomBackgroundModel::*)();
    const struct {
        const char* name;
        Handler first, click;
        bool ownOn;
        int mode;
    } cases[] = {
        {"Repeat All, own pictures off", &CustomBackgroundModel::OnRepeatOne, &CustomBackgroundModel::OnRepeatAll,
         false, kRepeatAll},
        {"Random, own pictures on", &CustomBackgroundModel::OnRepeatAll, &CustomBackgroundModel::OnRandom, true,
         kRandom},
        // The LED has put itself out before its handler runs: it is lit again.
        {"the lit LED clicked again", &CustomBackgroundModel::OnRepeatOne, &CustomBackgroundModel::OnRepeatOne, false,
         kRepeatOne},
    };
    for (const auto& c : cases) {
        Slideshow show;
        show.AddRows(2);
        if (c.ownOn) show.model.OnOwnImage(true);
        (show.model.*c.first)();
        // Clearing all three LEDs stands in for the clicked radio LED switching itself off; the
        // handler has to light its own LED again.
        show.model.m_bRepeatOneLed = show.model.m_bRepeatAllLed = show.model.m_bRandomLed = false;
        (show.model.*c.click)();
        // A tick lets the display side follow, so ownImage shows whether the handler touched the
        // own pictures.
        show.Ticks(1);
        EXPECT_EQ(show.model.m_nMode, c.mode) << c.name;
        EXPECT_EQ(show.model.m_bRepeatOneLed, c.mode == kRepeatOne) << c.name;
        EXPECT_EQ(show.model.m_bRepeatAllLed, c.mode == kRepeatAll) << c.name;
        EXPECT_EQ(show.model.m_bRandomLed, c.mode == kRandom) << c.name;
        EXPECT_EQ(show.model.m_bOwnImageLed, c.ownOn) << c.name;
        EXPECT_EQ(show.ownImage, c.ownOn) << c.name;
        EXPECT_EQ(show.model.m_bRunning, c.ownOn) << c.name;
    }
}

TEST(CustomBackgroundClick, WithTheLedOffTurnsOnAndFadesToTheRowAtOnce) {
    Slideshow show;
    show.Start(3, &CustomBackgroundModel::OnRepeatAll, "10");
    show.Ticks(1);  // Repeat All shows row 1
    // The LED goes off but the last texture stays as the current one, ready to fade from.
    show.model.OnOwnImage(false);
    ASSERT_EQ(show.model.m_nCurTexture, 102);

    // A click with the LED off turns the pictures on and goes straight to the clicked row's
    // texture with a full fade, without waiting for the ten-second interval.
    show.model.OnClickImageList(2);
    EXPECT_TRUE(show.ownImage);
    EXPECT_TRUE(show.model.m_bOwnImageLed);
    EXPECT_TRUE(show.model.m_bRunning);
    EXPECT_EQ(show.model.m_nCurTexture, 103);
    EXPECT_EQ(show.model.m_nPrevTexture, 102);
    EXPECT_FLOAT_EQ(show.model.m_fFade, 1.0f);
    EXPECT_EQ(show.OnRow(), 2);
    // The clicked picture stays: the timer does not pick again at once.
    show.Ticks(1);
    EXPECT_EQ(show.model.m_nCurTexture, 103);
    EXPECT_EQ(show.curImageRow, 2);

    show.model.OnClickImageList(-1);  // a click beside the rows
    // The click outside the rows leaves the picture and the row as they were.
    EXPECT_EQ(show.model.m_nCurTexture, 103);
}

// With four rows holding 101 to 104, removing row n moves every later texture up one slot and
// clears the last used slot to 0. Example: selected 1 keeps 101 and moves 103 and 104 up, so slot
// 3 becomes 0. Selections -1 and 4 lie outside rows 0 to 3, change nothing and bring a prompt.
TEST(CustomBackgroundRemove, TexturesMoveUpWithTheirRows) {
    const struct {
        int selected;
        std::vector<int> textures;  // the first five entries afterwards
        const char* message;
    } cases[] = {
        {0, {102, 103, 104, 0, 0}, nullptr},
        {1, {101, 103, 104, 0, 0}, nullptr},
        {3, {101, 102, 103, 0, 0}, nullptr},
        {-1, {101, 102, 103, 104, 0}, "Prompt|Please select the item to delete"},
        {4, {101, 102, 103, 104, 0}, "Prompt|Please select the item to delete"},
    };
    for (const auto& c : cases) {
        Slideshow show;
        show.AddRows(4);
        show.model.OnRemoveImage(c.selected);
        // Five slots, one more than the rows, so a texture left behind in the freed slot would
        // show.
        const std::vector<int> textures(show.model.m_arrTextures, show.model.m_arrTextures + 5);
        EXPECT_EQ(textures, c.textures) << c.selected;
        EXPECT_EQ(show.model.Rows().size(), c.message ? 4u : 3u) << c.selected;
        // Taking the messages also empties the record, so each case sees only its own prompt.
        const auto messages = plat::TakeRecordedMessages();
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.selected;
    }
    // An empty list has a prompt of its own, whatever row is passed.
    Slideshow empty;
    empty.model.OnRemoveImage(0);
    EXPECT_EQ(plat::TakeRecordedMessages(), std::vector<std::string>{"Prompt|The list is empty"});
}

TEST(CustomBackgroundRemove, RunningShowMarksRowZeroAndKeepsThePicture) {
    Slideshow show;
    show.Start(3, &CustomBackgroundModel::OnRepeatAll, "10");
    show.Ticks(1);  // row 1 shown
    // Row 1 was on screen; removing row 0 moves it up, so row 0 is marked while texture 102 keeps
    // showing.
    show.model.OnRemoveImage(0);
    EXPECT_EQ(show.OnRow(), 0);
    EXPECT_EQ(show.model.m_nPickedTexture, 102);
    EXPECT_EQ(show.model.m_nCurTexture, 102);

    // Removing all rows clears the picked texture and every slot; the tick that follows brings the
    // built-in picture back.
    show.model.OnRemoveAllImages();
    EXPECT_TRUE(show.model.IsListEmpty());
    EXPECT_EQ(show.model.m_nPickedTexture, 0);
    EXPECT_EQ(show.model.m_arrTextures[0], 0);
    show.Ticks(1);
    EXPECT_FALSE(show.ownImage);
}

// Removed pictures' textures go once nothing draws them, so adding and
// removing all day does not grow memory.
TEST(CustomBackgroundRemove, TexturesAreDeletedOnceNeitherShownNorFading) {
    Slideshow show;
    show.Start(3, &CustomBackgroundModel::OnRepeatOne, "0");
    show.Ticks(1);  // Repeat One: 101 shown
    // The removed row's texture is neither on screen nor fading, so it is deleted at once.
    show.model.OnRemoveImage(2);
    EXPECT_EQ(show.textures.deleted, std::vector<int>{103});  // never shown

    show.model.OnRemoveImage(0);  // 101 is on screen
    EXPECT_EQ(show.textures.deleted, std::vector<int>{103});
    show.Ticks(1);  // 102 comes, 101 fades out
    EXPECT_EQ(show.model.m_nPrevTexture, 101);
    EXPECT_EQ(show.textures.deleted, std::vector<int>{103});
    show.textures.canDelete = false;  // no main context for a while
    show.Ticks(1);
    EXPECT_EQ(show.textures.deleted, std::vector<int>{103});
    show.textures.canDelete = true;
    // Deletion is allowed again and 101 is no longer drawn, so it is deleted now; 102 stays
    // because it is still on screen.
    show.model.OnRemoveAllImages();  // 102 is still drawn
    EXPECT_EQ(show.textures.deleted, (std::vector<int>{103, 101}));

    // Each added row is removed before it is ever shown, so each loop deletes one texture: 2
    // earlier plus 50 gives 52.
    for (int i = 0; i < 50; ++i) {
        show.model.AddImage("/p/again.jpg");
        show.model.OnRemoveImage(0);
    }
    EXPECT_EQ(show.textures.deleted.size(), 52u);
}

// A stored path has to come back whole from one key=value line: brackets, "=", ";", "#" and
// non-ASCII bytes pass. A line break would split the line, "a\nImageSum=9.jpg" would even bring a
// second ImageSum line, and blanks at either end are refused too, as is the empty path.
TEST(CustomBackgroundAdd, PathsTheSettingsFileCanGiveBack) {
    const struct {
        const char* path;
        bool stored;
    } cases[] = {
        {"/home/u/a.jpg", true},
        {"/home/u/my pictures/a b.png", true},
        {"/home/u/[x]=y;z#.jpg", true},
        {"/home/u/\xe6\xb5\xb7.bmp", true},
        {"/home/u/a\nImageSum=9.jpg", false},
        {"/home/u/a\r.jpg", false},
        {"/home/u/a.jpg ", false},
        {"/home/u/a.jpg\t", false},
        {" /home/u/a.jpg", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Slideshow show;
        // PathCanBeStored and AddImage have to agree for every path.
        EXPECT_EQ(PathCanBeStored(c.path), c.stored) << c.path;
        EXPECT_EQ(show.model.AddImage(c.path), c.stored) << c.path;
        EXPECT_EQ(show.model.Rows().size(), c.stored ? 1u : 0u) << c.path;
        EXPECT_EQ(show.textures.loads, c.stored ? 1 : 0) << c.path;  // refused before any decoding
        // Each refusal shows exactly one message; an accepted path shows none.
        EXPECT_EQ(plat::TakeRecordedMessages().size(), c.stored ? 0u : 1u) << c.path;
    }
}

TEST(CustomBackgroundAdd, TenRowsAtMostAndFailuresChangeNothing) {
    Slideshow show;
    show.model.OnOwnImage(true);
    // Running is cleared by hand, so the check below shows the failed add did not start the show.
    show.model.m_bRunning = false;
    // The fake loader fails only for this path.
    show.textures.failing = "/p/bad.jpg";
    EXPECT_FALSE(show.model.AddImage("/p/bad.jpg"));
    EXPECT_TRUE(show.model.IsListEmpty());
    EXPECT_FALSE(show.model.m_bRunning);

    show.AddRows(1);  // the first row with the LED on starts the show
    EXPECT_TRUE(show.model.m_bRunning);
    show.AddRows(9);
    EXPECT_FALSE(show.model.AddImage("/p/eleventh.jpg"));
    EXPECT_EQ(show.model.Rows().size(), 10u);
    // The tenth row holds 101 + 9; the eleventh add is refused with the message below and leaves
    // the list as it was.
    EXPECT_EQ(show.model.m_arrTextures[9], 110);
    EXPECT_EQ(plat::TakeRecordedMessages(),
              std::vector<std::string>{"Vantrel|The maximum number of background is: 10"});
}

// AddImageFile skips a file that does not exist without a message, while a file that fails to load
// stops the show, puts the LED out and names the path in its message.
TEST(CustomBackgroundAdd, RestoredFilesSkipMissingAndStopOnFailure) {
    TempHome home;
    const std::string good = home.root() + "/good.jpg", bad = home.root() + "/bad.jpg";
    // Real files, because AddImageFile skips paths that do not exist; the fake loader never reads
    // their contents.
    for (const std::string& path : {good, bad}) std::ofstream(path) << "x";
    Slideshow show;
    show.model.OnOwnImage(true);
    show.textures.failing = bad;
    show.model.AddImageFile(home.root() + "/missing.jpg");
    show.model.AddImageFile(good);
    EXPECT_EQ(show.model.Rows().size(), 1u);
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
    EXPECT_TRUE(show.model.m_bRunning);

    show.model.AddImageFile(bad);
    EXPECT_EQ(show.model.Rows().size(), 1u);
    EXPECT_FALSE(show.model.m_bRunning);
    EXPECT_FALSE(show.model.m_bOwnImageLed);
    EXPECT_EQ(plat::TakeRecordedMessages(), std::vector<std::string>{"Vantrel|(" + bad + ")image loading error."});
}
