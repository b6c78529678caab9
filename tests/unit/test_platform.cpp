#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

#include "TempHome.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/TempDir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(Random, FirstValuesFromDefaultSeedAndReseed) {
    plat::srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) EXPECT_EQ(plat::rand(), e);
    plat::srand(1);
    EXPECT_EQ(plat::rand(), 41);
}

TEST(Profile, ReadsCaseInsensitiveTrimmedWithDefaults) {
    TempHome home;
    const std::string path = home.root() + "/a.ini";
    WriteAll(path, "; comment\r\n[Aquarium Settings]\r\n  Show Water =  1  \r\nQIPAONUM=500\r\n"
                   "[Fish Number]\nFish0=3\n");
    struct Row {
        const char *section, *key, *def, *expected;
    } rows[] = {
        {"Aquarium Settings", "Show Water", "", "1"},
        {"aquarium settings", "show water", "", "1"},
        {"AQUARIUM SETTINGS", "qipaonum", "", "500"},
        {"Fish Number", "Fish0", "", "3"},
        {"Fish Number", "Fish1", "x", "x"},
        {"Missing", "Fish0", "d", "d"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(plat::ReadProfileString(path, r.section, r.key, r.def), r.expected)
            << r.section << "/" << r.key;
    EXPECT_EQ(plat::ReadProfileString(home.root() + "/none.ini", "A", "B", "z"), "z");
}

TEST(Profile, WriteReplacesAddsAndKeepsOtherLines) {
    TempHome home;
    const std::string path = home.root() + "/a.ini";
    WriteAll(path, "; keep me\n[One]\nA=1\n\n[Two]\nB=2\n");
    ASSERT_TRUE(plat::WriteProfileString(path, "one", "a", "10"));   // replace, any case
    ASSERT_TRUE(plat::WriteProfileString(path, "One", "C", "3"));    // add to a section
    ASSERT_TRUE(plat::WriteProfileString(path, "Three", "D", "4"));  // new section
    EXPECT_EQ(ReadAll(path), "; keep me\n[One]\nA=10\nC=3\n\n[Two]\nB=2\n[Three]\nD=4\n");
    // A line break would forge further keys: refused, file unchanged.
    EXPECT_FALSE(plat::WriteProfileString(path, "One", "A", "1\n[Evil]\nX=1"));
    EXPECT_EQ(plat::ReadProfileString(path, "One", "A"), "10");
    // Creates a missing file.
    ASSERT_TRUE(plat::WriteProfileString(home.root() + "/new.ini", "S", "K", "V"));
    EXPECT_EQ(ReadAll(home.root() + "/new.ini"), "[S]\nK=V\n");
    EXPECT_FALSE(plat::WriteProfileString(home.root() + "/no/such/dir.ini", "S", "K", "V"));
}

TEST(Profile, ParseLeadingIntLikeAtoiButSaturating) {
    struct Row {
        const char* text;
        int expected;
    } rows[] = {{"42", 42},       {"  -7x", -7},           {"+3", 3},      {"abc", 0},
                {"", 0},          {"12.75", 12},           {"32767.5", 32767},
                {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const Row& r : rows) EXPECT_EQ(plat::ParseLeadingInt(r.text), r.expected) << r.text;
}

TEST(TempDir, PrivateDirectoryIsMadeAndUnsafeOnesRefused) {
    TempHome home;
    const std::string dir = GetTempDirectory();
    EXPECT_EQ(dir, home.root() + "/vantrel/");
    struct stat st;
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(SettingsPath(), dir + "VantrelSet.ini");

    // A symbolic link planted in its place is refused.
    TempHome other;
    std::filesystem::create_directory(other.root() + "/elsewhere");
    std::filesystem::create_directory_symlink(other.root() + "/elsewhere", other.root() + "/vantrel");
    EXPECT_EQ(GetTempDirectory(), "");
}
