// The Custom Music player on the mixer's music stream, with real files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include "music_test_files.h"
#include "platform/MusicStream.h"
#include "ui/MusicPlayer.h"

namespace {

// Polls the player like the dialog's timer until it reports the end.
bool WaitForEnd(const CMusicPlayerWnd& player, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (player.GetPosition() == player.GetLength()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int PeakOf(const std::string& rawPath) {
    std::ifstream in(rawPath, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(
                                  static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8))));
    return peak;
}

}  // namespace

TEST(MusicPlayer, PlaysWavAndMp3ToTheirEnd) {
    DiskAudioHome home;
    WriteSineWav(home.File("a.wav"), 440, 400);
    WriteSineMp3(home.File("b.mp3"), 880, 0.4);
    // sox pads an MP3 by a frame or so: its decoded length is a little longer.
    const struct {
        const char* name;
        int minLength, maxLength;
    } rows[] = {{"a.wav", 400, 400}, {"b.mp3", 400, 480}};
    CMusicPlayerWnd player;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        player.SetFileName(home.File(row.name));
        ASSERT_TRUE(player.Open());
        EXPECT_GE(player.GetLength(), row.minLength);
        EXPECT_LE(player.GetLength(), row.maxLength);
        EXPECT_EQ(player.GetPosition(), 0);
        player.Play();
        EXPECT_LT(player.GetPosition(), player.GetLength());
        EXPECT_TRUE(WaitForEnd(player, 3000));
        // Stopping forgets the end: played again, the track runs anew.
        player.Stop();
        player.Seek(0);
        EXPECT_EQ(player.GetPosition(), 0);
        player.Play();
        EXPECT_LT(player.GetPosition(), player.GetLength());
        player.Stop();
        EXPECT_FALSE(plat::MusicFinished());
    }
    player.Close();
    EXPECT_FALSE(player.CanPlay());
    plat::ShutdownAudio();
    EXPECT_GT(PeakOf(home.Output()), 5000);
}

TEST(MusicPlayer, BadFilesCannotPlay) {
    DiskAudioHome home;
    std::ofstream(home.File("text.mp3")) << "not music at all, just words\n";
    std::ofstream(home.File("empty.mp3"));
    std::filesystem::create_directory(home.File("folder.wav"));
    for (const std::string name : {"text.mp3", "empty.mp3", "folder.wav", "missing.wav", ""}) {
        SCOPED_TRACE(name);
        CMusicPlayerWnd player;
        player.SetFileName(name.empty() ? name : home.File(name));
        EXPECT_FALSE(player.Open());
        player.Play();
        EXPECT_EQ(player.GetLength(), 0);
        EXPECT_EQ(player.GetPosition(), 0);
        EXPECT_FALSE(plat::MusicFinished());
    }
}

// Without an audio device a good file cannot play either. In a child
// process: a failed mixer stays failed for the rest of the process.
TEST(MusicPlayer, NoDeviceCannotPlay) {
    TempHome home;
    WriteSineWav(home.root() + "/a.wav", 440, 200);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            CMusicPlayerWnd player;
            player.SetFileName(home.root() + "/a.wav");
            std::exit(player.Open() || player.CanPlay() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// One gain for all sound: the music stream follows it too, also when it
// was set before the mixer opened.
TEST(MusicPlayer, VolumeIsOneGainForTheMusicToo) {
    for (const int volume : {0, 65535}) {
        SCOPED_TRACE(volume);
        DiskAudioHome home;
        WriteSineWav(home.File("a.wav"), 440, 300);
        plat::SetVolume(volume);
        {
            CMusicPlayerWnd player;
            player.SetFileName(home.File("a.wav"));
            ASSERT_TRUE(player.Open());
            player.Play();
            EXPECT_TRUE(WaitForEnd(player, 3000));
        }
        plat::ShutdownAudio();
        if (volume == 0)
            EXPECT_EQ(PeakOf(home.Output()), 0);
        else
            EXPECT_GT(PeakOf(home.Output()), 5000);
    }
}
