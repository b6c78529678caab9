#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileText.h"
#include "TempHome.h"
#include "platform/InstanceLock.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/TempDir.h"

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

// Every way a line may end reads alike, and a byte-order mark is no part of
// the first header: a later write finds the section instead of adding a
// second one.
TEST(Profile, LineEndsAndByteOrderMarkReadAlike) {
    const struct {
        const char *name, *text;
    } rows[] = {
        {"LF", "[A]\nx=1\ny=2\n[B]\nz=3\n"},
        {"CRLF", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"},
        {"CR only", "[A]\rx=1\ry=2\r[B]\rz=3\r"},
        {"mark, LF", "\xEF\xBB\xBF[A]\nx=1\ny=2\n[B]\nz=3"},
        {"mark, CR only", "\xEF\xBB\xBF[A]\rx=1\ry=2\r[B]\rz=3"},
        {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\nx=1\ny=2\n[B]\nz=3\n"},
        {"mixed", "[A]\r\nx=1\ry=2\n[B]\n\rz=3\r\n"},
    };
    for (const auto& r : rows) {
        TempHome home;
        const std::string path = home.root() + "/a.ini";
        WriteAll(path, r.text);
        EXPECT_EQ(plat::ReadProfileString(path, "A", "y"), "2") << r.name;
        EXPECT_EQ(plat::ReadProfileString(path, "B", "z"), "3") << r.name;
        ASSERT_TRUE(plat::WriteProfileString(path, "A", "w", "4")) << r.name;
        const std::string text = ReadAll(path);
        EXPECT_EQ(text.find("[A]"), 0u) << r.name;
        EXPECT_EQ(text.find("[A]", 1), std::string::npos) << r.name << ": " << text;
        EXPECT_EQ(plat::ReadProfileString(path, "A", "w"), "4") << r.name;
    }
}

// Many keys of one section in one rewrite: existing keys in place, new ones
// after the section's last line in the given order; equal values write
// nothing; one refused entry writes nothing at all.
TEST(Profile, WriteKeysRewritesOnceOrNotAtAll) {
    TempHome home;
    const std::string path = home.root() + "/a.ini";
    WriteAll(path, "; keep me\n[One]\nA=1\nB=2\n\n[Two]\nC=3\n[one]\nD=4\n");
    auto inode = [&] {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    ASSERT_TRUE(plat::WriteProfileKeys(path, "One", {{"Z", "26"}, {"b", "20"}, {"Y", "25"}, {"d", "40"}}));
    const std::string expected = "; keep me\n[One]\nA=1\nB=20\nZ=26\nY=25\n\n[Two]\nC=3\n[one]\nD=40\n";
    EXPECT_EQ(ReadAll(path), expected);

    const auto before = inode();
    EXPECT_TRUE(plat::WriteProfileKeys(path, "ONE", {{"b", "20"}, {" Z ", " 26 "}, {"A", "1"}}));
    EXPECT_EQ(inode(), before) << "equal values rewrote the file";

    EXPECT_FALSE(plat::WriteProfileKeys(path, "One", {{"A", "5"}, {"B", "1\n[Evil]"}}));
    EXPECT_FALSE(plat::WriteProfileKeys(path, "One", {{"A", "5"}, {"[Evil]", "x"}}));
    EXPECT_FALSE(plat::WriteProfileKeys(path, "One]\n[Evil", {{"A", "5"}}));
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(inode(), before);
}

// The lock sits in the private directory: a second copy started from
// another home over the same cache folder still finds it.
TEST(InstanceLock, OneCopyPerPrivateDirectory) {
    TempHome home;
    const std::string dir = GetTempDirectory();
    auto childSeesAnother = [&] {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("HOME", (home.root() + "/another-home").c_str(), 1);
            _exit(plat::AnotherInstanceRunning() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    {
        plat::InstanceLock first(dir);
        ASSERT_TRUE(first.Held());
        plat::InstanceLock second(dir);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.Busy());
        EXPECT_TRUE(childSeesAnother());
    }
    EXPECT_FALSE(childSeesAnother()) << "the lock outlived its holder";
    plat::InstanceLock again(dir);
    EXPECT_TRUE(again.Held());

    // A lock file that cannot be made is no reason to stay silent and quit.
    TempHome other;
    const std::string otherDir = GetTempDirectory();
    std::filesystem::create_directory(otherDir + "Kestrune.lock");
    plat::InstanceLock blocked(otherDir);
    EXPECT_FALSE(blocked.Held());
    EXPECT_FALSE(blocked.Busy());
}
