// The built-in assets: the embedded table, the road through temporary
// files, and the form of what comes out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "TempHome.h"
#include "pictures/BmpImage.h"
#include "resources/ResourceRoad.h"
#include "platform/AssetKey.h"
#include "platform/AssetTable.h"
#include "platform/Rcad.h"
#include "platform/TempDir.h"

namespace {

// Reads the whole file as bytes; a path that cannot be opened gives an empty vector, since the
// failed stream ends the iterator range at once.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace

TEST(BuiltinAssets, EveryAssetRoundTripsThroughTheRoad) {
    TempHome home;
    const std::string dir = GetTempDirectory();
    const std::vector<plat::BuiltinAsset> assets = plat::AllBuiltinAssets();
    // The count must match the embedded table exactly, so adding or removing an asset makes this
    // test fail until the number is changed.
    ASSERT_EQ(assets.size(), 184u);
    std::set<int> ids;
    for (const plat::BuiltinAsset& asset : assets) {
        SCOPED_TRACE(asset.name);
        // insert reports false in second when the id was already seen, so every id in the table
        // must be unique.
        EXPECT_TRUE(ids.insert(asset.id).second) << "duplicate id " << asset.id;
        const plat::RcadResource stored = plat::FindRcadResource(asset.id);
        ASSERT_NE(stored.data, nullptr);
        // Extraction returns 1 on success and leaves the restored file at dir + name + its
        // restored extension.
        ASSERT_EQ(ExtractRcadResource(asset.id, dir, asset.name), 1);
        const std::vector<std::uint8_t> restored = ReadFile(dir + asset.name + RestoredExtension(asset.name));
        ASSERT_EQ(restored.size(), stored.size);
        // Each restored byte, scrambled with its position, must equal the stored byte, so
        // extraction undoes the scrambling byte by byte and keeps the length.
        for (std::size_t pos = 0; pos < restored.size(); ++pos)
            ASSERT_EQ(plat::ScrambleAssetByte(restored[pos], pos), stored.data[pos]) << "at byte " << pos;
        // Only the name "Music" restores as a wave file (see OnlyMusicIsRestoredAsWave); every
        // other asset must parse as a 24-bit BMP.
        if (asset.name == "Music") {
            EXPECT_EQ(std::string(restored.begin(), restored.begin() + 4), "RIFF");
        } else {
            BmpImage image;
            EXPECT_TRUE(ParseBmp(restored, image));
            EXPECT_EQ(image.info.bitCount, 24);
        }
        // rfind from position 0 can only match at the start, so this is a prefix test for names
        // beginning "BackGround".
        if (asset.name.rfind("BackGround", 0) == 0) {
            BmpInfo info;  // the backgrounds must suit the stricter mipmap reader
            EXPECT_FALSE(ParseBmpRgb(restored.data(), restored.size(), info).empty());
        }
        // Both the intermediate .ad file and the restored file are removed after each asset.
        DeleteTempFile(dir + asset.name + ".ad");
        DeleteTempFile(dir + asset.name + RestoredExtension(asset.name));
    }
}

TEST(BuiltinAssets, UnknownIdWritesNothing) {
    TempHome home;
    const std::string dir = GetTempDirectory();
    // An id not in the table returns 0 and leaves neither the .ad file nor a picture behind.
    EXPECT_EQ(ExtractRcadResource(4242, dir, "nothing"), 0);
    EXPECT_FALSE(Exists(dir + "nothing.ad"));
    EXPECT_FALSE(Exists(dir + "nothing.bmp"));
}

TEST(BuiltinAssets, LoadingLeavesNoTemporaryFile) {
    TempHome home;
    const std::string dir = GetTempDirectory();
    bool sawPicture = false;
    // The callback runs while the restored file exists; once LoadBuiltinAsset returns, both files
    // are gone.
    LoadBuiltinAsset(plat::kFishSkinBaseId + 7, "fish7", [&](const std::string& path) {
        BmpImage image;
        sawPicture = path == dir + "fish7.bmp" && ReadBmpFile(path, image);
    });
    EXPECT_TRUE(sawPicture);
    EXPECT_FALSE(Exists(dir + "fish7.ad"));
    EXPECT_FALSE(Exists(dir + "fish7.bmp"));
}

TEST(BuiltinAssets, OnlyMusicIsRestoredAsWave) {
    const struct {
        const char* name;
        const char* extension;
    } rows[] = {{"Music", ".wav"}, {"music", ".bmp"}, {"MUSIC", ".bmp"}, {"Music0", ".bmp"},
                {"fish7", ".bmp"}, {"BackGround3", ".bmp"}};
    // The match is exact and case-sensitive: "music", "MUSIC" and "Music0" all get ".bmp".
    for (const auto& row : rows) EXPECT_EQ(RestoredExtension(row.name), row.extension) << row.name;
}

// A file planted where ours goes (a link to somewhere else) is replaced,
// never written through.
TEST(BuiltinAssets, PlantedLinksAreNotFollowed) {
    TempHome home;
    const std::string dir = GetTempDirectory();
    const std::string victim = home.root() + "/victim";
    std::ofstream(victim) << "keep me";
    // Links sit at both the intermediate and the restored path, each pointing at the outside file.
    ASSERT_EQ(symlink(victim.c_str(), (dir + "cao3.ad").c_str()), 0);
    ASSERT_EQ(symlink(victim.c_str(), (dir + "cao3.bmp").c_str()), 0);
    ExtractRcadResource(plat::kPlantTextureBaseId + 3, dir, "cao3");
    // The outside file still holds its seven bytes, so neither link was written through.
    EXPECT_EQ(ReadFile(victim), std::vector<std::uint8_t>({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    struct stat st;
    // lstat does not follow links, so a regular file with owner-only mode 0600 shows the link was
    // replaced.
    ASSERT_EQ(lstat((dir + "cao3.bmp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    BmpImage image;
    EXPECT_TRUE(ReadBmpFile(dir + "cao3.bmp", image));
}

// A file that cannot be opened skips the asset; the program goes on.
TEST(BuiltinAssets, UnopenableFilesAreSkipped) {
    TempHome home;
    // Unscrambling a name that was never extracted reports false instead of failing the run.
    EXPECT_FALSE(UnscrambleTempFile(GetTempDirectory(), "fish1"));
    const std::string missingDir = home.root() + "/no/such/dir/";
    // Extraction into a missing directory still returns 1 but writes no picture there.
    EXPECT_EQ(ExtractRcadResource(plat::kFishSkinBaseId + 1, missingDir, "fish1"), 1);
    EXPECT_FALSE(FileExists(missingDir + "fish1.bmp"));
    EXPECT_TRUE(FileExists(home.root()));
}

// 16-bit mono PCM of 30 to 60 s whose end joins its start without a jump
// larger than the music's ordinary steps.
TEST(BuiltinAssets, MusicLoopsWithoutAClick) {
    TempHome home;
    std::vector<std::uint8_t> wav;
    LoadBuiltinAsset(plat::kMusicId, "Music", [&](const std::string& path) { wav = ReadFile(path); });
    ASSERT_GT(wav.size(), 44u);
    // Little-endian 16-bit read; offsets 20, 22, 24 and 34 are the format fields of a 44-byte
    // header laid out as in WriteSineWav.
    auto u16 = [&](std::size_t at) { return wav[at] | wav[at + 1] << 8; };
    EXPECT_EQ(u16(20), 1);   // PCM
    EXPECT_EQ(u16(22), 1);   // mono
    EXPECT_EQ(u16(34), 16);  // bits
    const int rate = u16(24) | u16(26) << 16;
    // Samples are taken to start right after the 44-byte header, two bytes each.
    const std::size_t count = (wav.size() - 44) / 2;
    EXPECT_GE(count, static_cast<std::size_t>(rate) * 30);
    EXPECT_LE(count, static_cast<std::size_t>(rate) * 60);
    auto sample = [&](std::size_t i) { return static_cast<int>(static_cast<std::int16_t>(u16(44 + 2 * i))); };
    std::vector<int> steps;
    int peak = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        steps.push_back(std::abs(sample(i + 1) - sample(i)));
        peak = std::max(peak, std::abs(sample(i)));
    }
    std::sort(steps.begin(), steps.end());
    EXPECT_GT(peak, 8000) << "the music is too quiet";
    // The jump from the last sample back to the first may be no larger than the 99th-percentile
    // step: with 1,000,000 steps, that is index 990,000 of the sorted list.
    EXPECT_LE(std::abs(sample(0) - sample(count - 1)), steps[steps.size() * 99 / 100]);
}
