#include <clocale>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

#include "TempHome.h"
#include "app/FrameGlobals.h"
#include "app/FrameMath.h"
#include "settings/Settings.h"
#include "settings/SettingsTable.h"
#include "platform/Profile.h"
#include "platform/Random.h"

namespace {

std::string Read(const std::string& path, const char* section, const std::string& key) {
    return plat::ReadProfileString(path, section, key, "<missing>");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What a first start writes, key for key and in this order, with the
// generator seeded with 1.
std::string FirstRunText() {
    std::string text =
        "[Aquarium Settings]\n"
        "Show Water=1\nShow Light=1\nShow Terra=1\nFRONT GUDING=1\nFRONTCOLOR=16777215\n"
        "FRONT MANJIANBIAN=0\nFRONT COLOR1=16777215\nFRONT COLOR2=16777215\nFRONT AUTOJIANBIAN=0\n"
        "CHECK LOCKFORE=0\nLOCKFORE ROT=0\nBACK GUDING=1\nBACKCOLOR=0\nBACK MANJIANBIAN=0\n"
        "BACK COLOR1=65280\nBACK COLOR2=0\nBACK AUTOJIANBIAN=0\nCHECK LOCKBACK=0\nLOCKBACK ROT=0\n"
        "GradientType=0\nYINLIANG=32767.5\nQIPAONUM=500\nWIDENUM=10\nHEIGHTNUM=10\nBACKGROUND=0\n"
        "FOGNONGDU=100\nLIGHTQIANGDU=0\n"
        "[Fish Number]\n";
    plat::srand(1);
    for (int s = 0; s < kSpeciesCount; ++s) text += "Fish" + std::to_string(s) + "=" + std::to_string(plat::rand() % 2) + "\n";
    return text;
}

ino_t Inode(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(LoadSettings, FirstRunWritesEveryDefault) {
    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    plat::srand(1);
    LoadSettings(path);

    struct Row {
        const char *key, *text;
    } rows[] = {{"Show Water", "1"},         {"Show Light", "1"},        {"Show Terra", "1"},
                {"FRONT GUDING", "1"},       {"FRONTCOLOR", "16777215"}, {"FRONT MANJIANBIAN", "0"},
                {"FRONT COLOR1", "16777215"}, {"FRONT COLOR2", "16777215"},
                {"FRONT AUTOJIANBIAN", "0"}, {"CHECK LOCKFORE", "0"},   {"LOCKFORE ROT", "0"},
                {"BACK GUDING", "1"},        {"BACKCOLOR", "0"},         {"BACK MANJIANBIAN", "0"},
                {"BACK COLOR1", "65280"},    {"BACK COLOR2", "0"},       {"BACK AUTOJIANBIAN", "0"},
                {"CHECK LOCKBACK", "0"},     {"LOCKBACK ROT", "0"},      {"GradientType", "0"},
                {"YINLIANG", "32767.5"},     {"QIPAONUM", "500"},        {"WIDENUM", "10"},
                {"HEIGHTNUM", "10"},         {"BACKGROUND", "0"},        {"FOGNONGDU", "100"},
                {"LIGHTQIANGDU", "0"}};
    for (const Row& r : rows) EXPECT_EQ(Read(path, kSectionAquarium, r.key), r.text) << r.key;
    EXPECT_EQ(Read(path, kSectionAquarium, "HjImageNo"), "<missing>");
    EXPECT_EQ(g_nVolume, 32767);
    EXPECT_EQ(g_nBubbleCount, 500);
    EXPECT_FALSE(g_bOwnImage);

    // The fish counts are the generator's first 150 draws modulo 2.
    plat::srand(1);
    for (int s = 0; s < kSpeciesCount; ++s) {
        const int expected = plat::rand() % 2;
        EXPECT_EQ(g_nFishCount[s], expected) << "species " << s;
        EXPECT_EQ(Read(path, kSectionFish, FishKey(s)), std::to_string(expected));
    }
    EXPECT_EQ(Read(path, kSectionImages, "OwnImage"), "<missing>");
}

// Whatever the file holds, the program starts with values in range and the
// file keeps what the loader does not rewrite.
TEST(LoadSettings, BadInputGivesSaneValues) {
    struct Row {
        const char* name;
        const char* file;
        int stretchW, stretchH, fish12, volume, bubbles;
        bool ownImage;
        const char* fish12Text;  // what the file holds afterwards
    } rows[] = {
        {"stretch 5 and abc rewritten, 100 kept",
         "[Aquarium Settings]\nWIDENUM=5\nHEIGHTNUM=abc\n[Fish Number]\nFish12=80\n", 10, 10, 50,
         32767, 500, false, "80"},
        {"stretch 100 kept, 101 rewritten",
         "[Aquarium Settings]\nWIDENUM=100\nHEIGHTNUM=101\nQIPAONUM=abc\n[Fish Number]\nFish12=-4\n",
         100, 10, 0, 32767, 0, false, "-4"},
        {"CRLF and OwnImage 1",
         "[Aquarium Settings]\r\nYINLIANG=99999999999\r\n[Fish Number]\r\nFish12=7\r\n"
         "[Custom Images]\r\nOwnImage=1\r\n",
         10, 10, 7, 65535, 500, true, "7"},
        {"OwnImage 2 is not set, huge count capped",
         "[Fish Number]\nFish12=99999999999999\n[Custom Images]\nOwnImage=2\n", 10, 10, 50, 32767,
         500, false, "99999999999999"},
        {"binary junk", "\x01\x02[\xff\xfe]\n=\n==\n[Aquarium Settings\nWIDENUM\n\0\0garbage", 10,
         10, -1, 32767, 500, false, nullptr},
    };
    for (const Row& r : rows) {
        TempHome home;
        const std::string path = home.root() + "/VantrelSet.ini";
        std::ofstream(path, std::ios::binary) << r.file;
        LoadSettings(path);
        EXPECT_EQ(g_nStretchWidth, r.stretchW) << r.name;
        EXPECT_EQ(g_nStretchHeight, r.stretchH) << r.name;
        EXPECT_EQ(g_nVolume, r.volume) << r.name;
        EXPECT_EQ(g_nBubbleCount, r.bubbles) << r.name;
        EXPECT_EQ(g_bOwnImage, r.ownImage) << r.name;
        if (r.fish12 >= 0) {
            EXPECT_EQ(g_nFishCount[12], r.fish12) << r.name;
        }
        if (r.fish12Text) {
            EXPECT_EQ(Read(path, kSectionFish, "Fish12"), r.fish12Text) << r.name;
        }
        for (int s = 0; s < kSpeciesCount; ++s) {
            EXPECT_GE(g_nFishCount[s], 0) << r.name;
            EXPECT_LE(g_nFishCount[s], 50) << r.name;
        }
        EXPECT_GE(g_nStretchWidth, 10);
        EXPECT_LE(g_nStretchWidth, 100);
    }
}

TEST(LoadSettings, EmptyValueRewrittenTextNotAndPhaseTruncated) {
    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    std::ofstream(path) << "[Aquarium Settings]\nShow Water=\nQIPAONUM=abc\nLOCKFORE ROT=123.75\n";
    LoadSettings(path);
    EXPECT_EQ(Read(path, kSectionAquarium, "Show Water"), "1");
    EXPECT_EQ(Read(path, kSectionAquarium, "QIPAONUM"), "abc");
    EXPECT_EQ(g_nBubbleCount, 0);
    EXPECT_FLOAT_EQ(g_fLockFrontRot, 123.0f);
}

TEST(UpdateFishCounts, FlagsChangesAndCaps) {
    int counts[kSpeciesCount] = {};
    UpdateFishCounts(counts);
    for (bool& f : g_bFishCountChanged) f = false;

    UpdateFishCounts(counts);
    for (int s = 0; s < kSpeciesCount; ++s) EXPECT_FALSE(g_bFishCountChanged[s]);

    counts[3] = 60;
    counts[4] = -2;
    for (int call = 0; call < 2; ++call) {
        for (bool& f : g_bFishCountChanged) f = false;
        UpdateFishCounts(counts);
        EXPECT_TRUE(g_bFishCountChanged[3]) << "call " << call;  // 60 never equals the stored 50
        EXPECT_EQ(g_nFishCount[3], 50);
        EXPECT_EQ(g_nFishCount[4], 0);
        EXPECT_FALSE(g_bFishCountChanged[5]);
    }
}

TEST(UpdateGlobalSettings, CopiesFieldsAndPhaseBits) {
    SettingsValues v{};
    v.bShowLight = 0;
    v.crFrontColor = 0x00FF8040;
    v.nVolume = 1234;
    v.nBubbleCount = 777;
    v.nBackground = 4;
    v.nStretchWidth = 20;
    v.nStretchHeight = 30;
    v.nFogDensity = 40;
    v.nLightIntensity = 5;
    v.nGradientType = 2;
    v.nHjImageNo = 9;  // not a global
    UpdateGlobalSettings(v);
    EXPECT_EQ(g_bShowLight, 0);
    EXPECT_EQ(g_crFrontColor, 0x00FF8040);
    EXPECT_EQ(g_nVolume, 1234);
    EXPECT_EQ(g_nBubbleCount, 777);
    EXPECT_EQ(g_nBackground, 4);
    EXPECT_EQ(g_nStretchWidth, 20);
    EXPECT_EQ(g_nStretchHeight, 30);
    EXPECT_EQ(g_nFogDensity, 40);
    EXPECT_EQ(g_nLightIntensity, 5);
    EXPECT_EQ(g_nGradientType, 2);
    EXPECT_EQ(g_fLockFrontRot, 0.0f);
}

TEST(FrameMath, FogStretchAndFrustum) {
    EXPECT_FLOAT_EQ(FogDensity(100), 0.0f);
    EXPECT_FLOAT_EQ(FogDensity(0), 0.02f);
    EXPECT_FLOAT_EQ(FogDensity(50), 0.01f);
    EXPECT_FLOAT_EQ(FogDensity(-30), 0.02f);  // out of range stays within the scale
    EXPECT_FLOAT_EQ(StretchFactor(10), 1.0f);
    EXPECT_FLOAT_EQ(StretchFactor(20), 2.0f);
    EXPECT_FLOAT_EQ(StretchFactor(101), 1.0f);
    EXPECT_FLOAT_EQ(StretchFactor(-1), 1.0f);

    const FrustumExtents wide = PrimaryFrustum(1600, 1200);
    EXPECT_NEAR(wide.right, 0.4 * 4 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(wide.top, 0.4);
    const FrustumExtents tall = PrimaryFrustum(1080, 1920);
    EXPECT_DOUBLE_EQ(tall.right, 0.4);
    EXPECT_NEAR(tall.top, 0.4 * 1920 / 1080.0, 1e-12);
}

TEST(FrameMath, TicksKeepTheirRhythmAndDropLateOnes) {
    struct Row {
        long long due, now, expected;
    } rows[] = {
        {1000, 1010, 1050},  // a quick frame: the next tick 50 ms after this one was due
        {1000, 1049, 1050},
        {1000, 1050, 1100},  // exactly a period late: that tick is dropped
        {1000, 1170, 1200},  // 170 ms frame: three ticks dropped, none piled up
    };
    for (const Row& r : rows)
        EXPECT_EQ(NextTickDue(r.due, r.now, 50), r.expected) << r.due << "/" << r.now;
}

// The pictures being made take what the frames left of a 50 ms tick, less
// 5 ms for a late timer, at most 8 ms: never so much that the next tick
// comes late.
TEST(FrameMath, PicturesTakeOnlyWhatTheFramesLeft) {
    struct Row {
        long long framesEnd, expected;
    } rows[] = {
        {1020, 8},  // quick frames: the whole share
        {1040, 5},  // 10 ms left, 5 of them kept for the timer
        {1045, 0},  // only the timer's margin left
        {1049, 0},
        {1060, 8},  // the frames overran: the next tick is due at 1100
    };
    for (const Row& r : rows)
        EXPECT_EQ(PictureTimeMs(r.framesEnd, NextTickDue(1000, r.framesEnd, 50), 8, 5), r.expected)
            << "frames ended at " << r.framesEnd;
}

TEST(CameraSway, DriftsAndTurnsWithRandomSteps) {
    plat::srand(1);
    g_fEyeX = 14.98f;
    g_bEyeXRising = true;
    g_fEyeXStep = 0.03f;
    g_bCameraZRising = false;
    g_fCameraZStep = 0.03f;
    float cameraZ = -1.0f;
    SwayCameraStep(&cameraZ);
    EXPECT_FLOAT_EQ(g_fEyeX, 15.01f);
    EXPECT_FALSE(g_bEyeXRising);
    EXPECT_FLOAT_EQ(g_fEyeXStep, (41 % 6) * 0.03f);  // the first draw: 41 % 6 = 5
    EXPECT_FLOAT_EQ(cameraZ, -1.03f);

    SwayCameraStep(&cameraZ);
    EXPECT_FLOAT_EQ(g_fEyeX, 15.01f - 0.15f);
    EXPECT_EQ(plat::rand(), 18467);  // the middle of the swing draws nothing
}

// The first start writes the whole file once, in the loader's key order; a
// second start finds nothing missing and writes nothing.
TEST(LoadSettings, FirstRunFileIsExactAndASecondLoadKeepsIt) {
    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    const std::string expected = FirstRunText();
    plat::srand(1);
    LoadSettings(path);
    EXPECT_EQ(ReadFile(path), expected);
    const ino_t first = Inode(path);
    LoadSettings(path);
    EXPECT_EQ(Inode(path), first) << "the second load rewrote the file";
    EXPECT_EQ(ReadFile(path), expected);
}

// Garbage, out-of-range and missing values: each row is the only line of the
// section in its own file. Counts and levels are clamped (the file keeps its
// text), a stretch outside 10..100 is replaced, values where any number
// means something are kept as read.
TEST(LoadSettings, HostileValuesLoadClamped) {
    using Global = double (*)();
    const Global volume = [] { return double(g_nVolume); }, bubbles = [] { return double(g_nBubbleCount); };
    const Global background = [] { return double(g_nBackground); }, fog = [] { return double(g_nFogDensity); };
    const Global width = [] { return double(g_nStretchWidth); }, height = [] { return double(g_nStretchHeight); };
    const Global gradient = [] { return double(g_nGradientType); }, colour = [] { return double(g_crFrontColor); };
    const Global light = [] { return double(g_bShowLight); }, phase = [] { return double(g_fLockFrontRot); };
    const struct Row {
        const char* line;  // null: the section is empty
        Global global;
        double expected;
        const char* key;
        const char* textAfter;
    } rows[] = {
        {"YINLIANG=-5", volume, 0, "YINLIANG", "-5"},
        {"YINLIANG=70000", volume, 65535, "YINLIANG", "70000"},
        {"QIPAONUM=5000", bubbles, 1000, "QIPAONUM", "5000"},
        {"QIPAONUM=-1", bubbles, 0, "QIPAONUM", "-1"},
        {"QIPAONUM=abc", bubbles, 0, "QIPAONUM", "abc"},
        {nullptr, bubbles, 500, "QIPAONUM", "500"},
        {"QIPAONUM=", bubbles, 500, "QIPAONUM", "500"},
        {"BACKGROUND=12", background, 9, "BACKGROUND", "12"},
        {"BACKGROUND=-3", background, 0, "BACKGROUND", "-3"},
        {"FOGNONGDU=250", fog, 100, "FOGNONGDU", "250"},
        {"FOGNONGDU=-1", fog, 0, "FOGNONGDU", "-1"},
        {"WIDENUM=9", width, 10, "WIDENUM", "10"},
        {"HEIGHTNUM=101", height, 10, "HEIGHTNUM", "10"},
        {"HEIGHTNUM=99999999999", height, 10, "HEIGHTNUM", "10"},
        {"GradientType=7", gradient, 7, "GradientType", "7"},
        {"FRONTCOLOR=-1", colour, -1, "FRONTCOLOR", "-1"},
        {"Show Light=2", light, 2, "Show Light", "2"},
        {"LOCKFORE ROT=-7.9", phase, -7, "LOCKFORE ROT", "-7.9"},
        {"LOCKFORE ROT=\x01\xff", phase, 0, "LOCKFORE ROT", "\x01\xff"},
    };
    for (const Row& r : rows) {
        TempHome home;
        const std::string path = home.root() + "/VantrelSet.ini";
        std::ofstream(path, std::ios::binary) << "[Aquarium Settings]\n" << (r.line ? r.line : "") << "\n";
        LoadSettings(path);
        const std::string name = r.line ? r.line : "(missing)";
        EXPECT_EQ(r.global(), r.expected) << name;
        EXPECT_EQ(Read(path, kSectionAquarium, r.key), r.textAfter) << name;
    }
}

// The numbers of the file do not follow the user's locale: under one that
// writes a decimal comma, the first run's text, the loader's values and the
// phases the dialog writes are those of the C locale.
TEST(LoadSettings, NumbersIgnoreADecimalCommaLocale) {
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    if (!found) GTEST_SKIP() << "no decimal-comma locale installed (scripts/setup makes de_DE.UTF-8)";
    struct RestoreLocale {
        ~RestoreLocale() { std::setlocale(LC_ALL, "C"); }
    } restore;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 12.75);
    ASSERT_STREQ(probe, "12,75") << found << " has no decimal comma";

    TempHome home;
    const std::string path = home.root() + "/VantrelSet.ini";
    plat::srand(1);
    LoadSettings(path);
    EXPECT_EQ(ReadFile(path), FirstRunText());

    std::ofstream(path, std::ios::binary) << "[Aquarium Settings]\nLOCKFORE ROT=12.75\nYINLIANG=1234,9\n";
    LoadSettings(path);
    EXPECT_EQ(g_fLockFrontRot, 12.0f);
    EXPECT_EQ(g_nVolume, 1234);

    EXPECT_EQ(FormatPhase(12.75), "12.750000");
    EXPECT_EQ(FormatPhase(-0.5), "-0.500000");
    EXPECT_EQ(ParsePhase(" +12.75x"), 12.75);
    EXPECT_EQ(ParsePhase("12,75"), 12.0);
    EXPECT_EQ(ParsePhase("abc"), 0.0);
}
