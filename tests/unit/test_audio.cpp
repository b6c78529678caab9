// The built-in music through SDL's "disk" driver, which writes what it
// would play to a file: real samples must come out.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "TempHome.h"
#include "resources/ResourceRoad.h"
#include "platform/AssetTable.h"
#include "platform/Audio.h"
#include "platform/TempDir.h"

// Each row gives a requested volume and the level both channels and the mixer must get: -5 clamps
// to 0 and 70000 to 65535, while the mixer column maps 0..65535 onto 0..128, so 32767 gives 64 and
// 1000 gives 2.
TEST(AudioVolume, ClampedToTheWaveOutRange) {
    const struct {
        int volume, level, mixer;
    } rows[] = {{32767, 32767, 64}, {0, 0, 0}, {65535, 65535, 128}, {-5, 0, 0}, {70000, 65535, 128}, {1000, 1000, 2}};
    for (const auto& row : rows) {
        const plat::StereoLevel level = plat::WaveOutLevels(row.volume);
        EXPECT_EQ(level.left, row.level) << row.volume;
        EXPECT_EQ(level.right, row.level) << row.volume;
        EXPECT_EQ(plat::MixerVolume(row.volume), row.mixer) << row.volume;
    }
}

TEST(AudioOutput, BuiltinMusicReachesTheDevice) {
    TempHome home;
    const std::string output = home.root() + "/audio.raw";
    // The disk driver and its output file are chosen through the environment, before the built-in
    // music opens a device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    bool playing = false;
    LoadBuiltinAsset(plat::kMusicId, "Music",
                     [&](const std::string& path) { playing = plat::PlayLoopingWave(path, 65535); });
    ASSERT_TRUE(playing);
    // The built-in music must not be left behind as a file in the temporary folder.
    EXPECT_FALSE(FileExists(GetTempDirectory() + "Music.wav"));
    // The wait gives the disk driver time to write output before the device is shut.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    plat::ShutdownAudio();
    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 4096u);
    int peak = 0;
    std::size_t nonZero = 0;
    // Samples are little-endian signed 16-bit: the low byte comes first and the high byte is
    // shifted up by 8. The i + 1 bound skips any odd trailing byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const int sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                     static_cast<std::uint8_t>(bytes[i + 1]) << 8);
        peak = std::max(peak, std::abs(sample));
        nonZero += sample != 0;
    }
    EXPECT_GT(peak, 500);
    // bytes.size() / 4 is half the sample count, so more than half the samples must be non-zero.
    EXPECT_GT(nonZero, bytes.size() / 4);
}

// A second start replaces the first sound; stopping and shutting down are
// safe in any order, also without a device.
TEST(AudioOutput, RestartStopAndShutdown) {
    TempHome home;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (home.root() + "/audio.raw").c_str(), 1);
    // Three starts in a row must each succeed, each replacing the sound before it.
    for (int i = 0; i < 3; ++i)
        LoadBuiltinAsset(plat::kMusicId, "Music",
                         [](const std::string& path) { EXPECT_TRUE(plat::PlayLoopingWave(path, 32767)); });
    plat::StopLoopingWave();
    plat::ShutdownAudio();
    // A second shutdown with no device open must be harmless.
    plat::ShutdownAudio();
    // After shutdown, a file that does not exist must make the play call fail, not crash.
    EXPECT_FALSE(plat::PlayLoopingWave(home.root() + "/missing.wav", 32767));
    plat::ShutdownAudio();
}
