#pragma once

// Music made at test time, played through SDL's "disk" driver, which writes
// what it would play to a file in (simulated) real time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "TempHome.h"
#include "platform/Audio.h"

// A 16-bit sine wave of `ms` milliseconds, the same on every channel.
inline void WriteSineWav(const std::string& path, int hz, int ms, std::uint32_t rate = 22050,
                         std::uint16_t channels = 1) {
    const std::uint32_t samples = rate * ms / 1000, bytes = samples * 2 * channels;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(channels), u32(rate), u32(rate * 2 * channels), u16(2 * channels), u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        for (int c = 0; c < channels; ++c)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hz * i / rate))));
}

// An MP3 sine wave through sox (installed by scripts/setup).
inline void WriteSineMp3(const std::string& path, int hz, double seconds) {
    const std::string command = "sox -n -r 22050 -c 1 '" + path + "' synth " + std::to_string(seconds) +
                                " sine " + std::to_string(hz) + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// `input` turned into `output` by ffmpeg (installed by scripts/setup), with
// `options` between them: the codec and the container.
inline void Ffmpeg(const std::string& input, const std::string& options, const std::string& output) {
    const std::string command =
        "ffmpeg -nostdin -loglevel error -y " + input + " " + options + " '" + output + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// A private home whose sound goes to `Output()`; the mixer is shut down at
// the end so the next test opens it afresh. With `delayMs` the device takes
// each buffer after that many milliseconds instead of in real time.
class DiskAudioHome : public TempHome {
public:
    explicit DiskAudioHome(int delayMs = -1) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Output().c_str(), 1);
        if (delayMs >= 0) setenv("SDL_DISKAUDIODELAY", std::to_string(delayMs).c_str(), 1);
    }
    ~DiskAudioHome() {
        plat::ShutdownAudio();
        unsetenv("SDL_DISKAUDIODELAY");
    }
    std::string Output() const { return root() + "/audio.raw"; }
    std::string File(const std::string& name) const { return root() + "/" + name; }
};
