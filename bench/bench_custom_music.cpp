// The Custom Music dialog's work on the user-interface thread, between
// frames. Prints numbers; asserts nothing.
//
//   open:  SelectAndOpenTrack of a ten-minute MP3 (load, length, seek)
//   tick:  one 200 ms timer tick while that track plays
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Audio.h"
#include "ui/CustomMusicModel.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// Makes a ten-minute MP3 with sox in a fresh temporary directory, times repeated opens of it, then
// times timer ticks while it plays.
int main() {
    char dirTemplate[] = "/tmp/vantrel-bench-music-XXXXXX";
    const std::string dir = mkdtemp(dirTemplate);
    const std::string track = dir + "/ten-minutes.mp3";
    // sox makes the track from nothing: 600 s of a 440 Hz sine, 44100 Hz stereo, encoded at 128
    // kbit/s; the path is single-quoted for the shell.
    const std::string make = "sox -n -r 44100 -c 2 -C 128 '" + track + "' synth 600 sine 440 2>/dev/null";
    // A nonzero exit means sox is missing or failed, and there is no track to measure.
    if (std::system(make.c_str()) != 0) {
        std::printf("sox could not make the test track; run scripts/setup\n");
        return 1;
    }
    // SDL's disk driver writes the audio to a file instead of a device; /dev/null discards it, so
    // playback needs no sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);

    CCustomMusicModel model;
    model.AddMusicFile(track);
    constexpr int kOpens = 20;
    double total = 0, worst = 0;
    // Every round reopens the same first row, so the mean and worst cover identical work.
    for (int i = 0; i < kOpens; ++i) {
        const Clock::time_point start = Clock::now();
        model.SelectAndOpenTrack(0, false);
        const double ms = MillisecondsSince(start);
        total += ms;
        worst = std::max(worst, ms);
    }
    // GetLength is in milliseconds, so the ten-minute track prints as 600 s.
    std::printf("open:  %.2f ms mean, %.2f ms worst over %d opens of a %d s MP3\n", total / kOpens, worst, kOpens,
                model.Player().GetLength() / 1000);

    model.OnPlay();
    if (!model.Playing()) {
        std::printf("the track does not play\n");
        return 1;
    }
    constexpr int kTicks = 2000;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kTicks; ++i) model.OnTimer();
    // Milliseconds times 1000 over the tick count gives microseconds per tick.
    std::printf("tick:  %.2f us per tick while playing\n", MillisecondsSince(start) * 1000.0 / kTicks);

    model.OnStop();
    plat::ShutdownAudio();
    std::filesystem::remove_all(dir);
    return 0;
}
