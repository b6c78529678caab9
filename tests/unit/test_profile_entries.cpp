#include <gtest/gtest.h>

#include "platform/ProfileDocument.h"

// A section's keys listed together read as Get reads them one by one.
TEST(ProfileEntries, KeysInFileOrderFirstOfEachKeyWins) {
    const plat::ProfileDocument document(
        "[Other]\na=0\n[Images]\r\nb = 1\r\nA=2\nnoequals\n[other]\nc=9\n[ images ]\nB=3\nc=4\n");
    const std::vector<std::pair<std::string, std::string>> expected = {{"b", "1"}, {"A", "2"}, {"c", "4"}};
    EXPECT_EQ(document.Entries("IMAGES"), expected);
    for (const auto& [key, value] : expected) EXPECT_EQ(document.Get("Images", key), value) << key;
    EXPECT_TRUE(document.Entries("Missing").empty());
}
