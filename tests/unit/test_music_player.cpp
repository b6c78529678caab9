// The Custom Music player on the mixer's music stream, with real files.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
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

// Every 16-bit sample the device wrote, or of its left channel only.
std::vector<int> SamplesOf(const std::string& rawPath, bool leftOnly = false) {
    std::ifstream in(rawPath, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int> samples;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += leftOnly ? 4 : 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                    static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    return samples;
}

int PeakOf(const std::string& rawPath) {
    int peak = 0;
    for (const int sample : SamplesOf(rawPath)) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The loud stretch of what the device played (the mixer runs at 22050 Hz
// in stereo): how long it lasts, and its pitch from the zero crossings.
struct Tone {
    double seconds = 0, hz = 0;
};

Tone ToneOf(const std::string& rawPath) {
    const std::vector<int> left = SamplesOf(rawPath, true);
    const auto loud = [](int sample) { return std::abs(sample) > 3000; };
    const auto first = std::find_if(left.begin(), left.end(), loud);
    const auto last = std::find_if(left.rbegin(), left.rend(), loud).base();
    if (first >= last) return {};
    // A crossing counts once the wave is well past zero on the other side.
    int crossings = 0, side = 0;
    for (auto it = first; it != last; ++it) {
        const int now = *it > 1000 ? 1 : *it < -1000 ? -1 : side;
        crossings += side != 0 && now != side;
        side = now;
    }
    const double seconds = (last - first) / 22050.0;
    return {seconds, crossings / 2.0 / seconds};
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

// One tone in every form the music list takes: MPEG program streams play
// their MPEG audio, also beside video, at the wave's pitch and length; a
// raw MPEG audio stream named ".mpeg" plays as it always did.
TEST(MusicPlayer, MpegFilesPlayTheirAudio) {
    const struct {
        const char *name, *input, *options;
    } rows[] = {
        {"tone.wav", nullptr, nullptr},
        {"tone.mp3", "", "-c:a libmp3lame -f mp3"},
        {"mpeg1.mpeg", "", "-c:a mp2 -f mpeg"},
        {"mpeg2.mpeg", "", "-c:a mp2 -f vob"},
        {"mp3-in-mpeg2.mpeg", "", "-c:a libmp3lame -f vob"},
        {"with-video.mpeg", "-f lavfi -i testsrc=size=32x32:rate=25",
         "-map 0:v -map 1:a -shortest -c:v mpeg1video -c:a mp2 -f mpeg"},
        {"raw-mp2.mpeg", "", "-c:a mp2 -f mp2"},
    };
    Tone wave;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DiskAudioHome home(5);
        plat::SetVolume(65535);
        // CD quality: a program stream's packets then cut its frames.
        WriteSineWav(home.File("tone.wav"), 440, 1000, 44100, 2);
        if (row.input) Ffmpeg(std::string(row.input) + " -i '" + home.File("tone.wav") + "'", row.options, home.File(row.name));
        {
            CMusicPlayerWnd player;
            player.SetFileName(home.File(row.name));
            ASSERT_TRUE(player.Open());
            player.Play();
            ASSERT_TRUE(WaitForEnd(player, 10000));
        }
        plat::ShutdownAudio();
        const Tone tone = ToneOf(home.Output());
        if (!row.input) {
            wave = tone;
            EXPECT_NEAR(wave.hz, 440, 440 * 0.02);
            EXPECT_NEAR(wave.seconds, 1.0, 0.05);
        }
        EXPECT_NEAR(tone.hz, wave.hz, wave.hz * 0.05);
        EXPECT_NEAR(tone.seconds, wave.seconds, wave.seconds * 0.05);
    }
}

TEST(MusicPlayer, BadFilesCannotPlay) {
    DiskAudioHome home;
    std::ofstream(home.File("text.mp3")) << "not music at all, just words\n";
    std::ofstream(home.File("empty.mp3"));
    std::filesystem::create_directory(home.File("folder.wav"));
    // Program streams without MPEG audio: video alone, a pack header alone,
    // an audio packet of words.
    Ffmpeg("-f lavfi -i testsrc=size=32x32:rate=25:duration=1", "-c:v mpeg1video -f mpeg", home.File("video.mpeg"));
    const char pack[] = "\0\0\1\xba\x21\0\1\0\1\x80\x03\x7b";
    std::ofstream(home.File("pack.mpeg"), std::ios::binary).write(pack, 12);
    std::ofstream(home.File("words.mpeg"), std::ios::binary).write(pack, 12)
        << std::string("\0\0\1\xc0\0\x1e\x0f", 7) << "words, not music, not at all\n";
    for (const std::string name :
         {"text.mp3", "empty.mp3", "folder.wav", "missing.wav", "", "video.mpeg", "pack.mpeg", "words.mpeg"}) {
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
