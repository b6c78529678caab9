/*
 * Checks that ReadProfileSection lists a section's keys in file order, matching the section name
 * without regard to case or spaces, skipping lines without an equals sign and keeping a repeated
 * key's first value, just as ReadProfileString reads each key; a missing section or file gives an
 * empty list.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempHome.h"
#include "platform/Profile.h"

// A section read whole gives what ReadProfileString gives key by key.
TEST(ProfileSection, KeysInFileOrderFirstOfEachKeyWins) {
    TempHome home;
    const std::string path = home.root() + "/set.ini";
    std::ofstream(path) << "[Other]\na=0\n[Images]\r\nb = 1\r\nA=2\nnoequals\n[other]\nc=9\n"
                           "[ images ]\nB=3\nc=4\n";
    const plat::ProfileEntries expected = {{"b", "1"}, {"A", "2"}, {"c", "4"}};
    EXPECT_EQ(plat::ReadProfileSection(path, "IMAGES"), expected);
    for (const auto& [key, value] : expected) EXPECT_EQ(plat::ReadProfileString(path, "Images", key), value) << key;
    EXPECT_TRUE(plat::ReadProfileSection(path, "Missing").empty());
    EXPECT_TRUE(plat::ReadProfileSection(home.root() + "/none.ini", "Images").empty());
}
