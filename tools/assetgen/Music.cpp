#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"

namespace assetgen {
namespace {

constexpr int kSeconds = 40;
constexpr int kLength = kMusicSampleRate * kSeconds;
constexpr double kTwoPi = 6.283185307179586;

using Track = std::vector<double>;

// Adds a voice that starts at `start` (seconds, may lie anywhere on the
// circle) and lasts `seconds`; `sample(t)` gives its value t seconds in.
template <class Voice>
void Lay(Track& track, double start, double seconds, Voice sample) {
    const long first = std::lround(start * kMusicSampleRate);
    const long count = std::lround(seconds * kMusicSampleRate);
    for (long i = 0; i < count; ++i) {
        const long at = ((first + i) % kLength + kLength) % kLength;
        track[static_cast<std::size_t>(at)] += sample(static_cast<double>(i) / kMusicSampleRate);
    }
}

// Soft chords, each swelling in and out over 14 s, four per loop.
void LayPad(Track& track) {
    const double chords[4][5] = {{110.00, 164.81, 196.00, 246.94, 261.63},   // A minor 9
                                 {87.31, 130.81, 164.81, 220.00, 261.63},    // F major 7
                                 {130.81, 196.00, 246.94, 293.66, 329.63},   // C major 9
                                 {82.41, 123.47, 146.83, 196.00, 246.94}};   // E minor 7
    for (int c = 0; c < 4; ++c) {
        for (double f : chords[c]) {
            Lay(track, c * 10.0 - 2.0, 14.0, [f](double t) {
                const double env = 0.5 - 0.5 * std::cos(kTwoPi * t / 14.0);
                const double tone = std::sin(kTwoPi * f * t) + std::sin(kTwoPi * f * 1.0021 * t + 1.0) * 0.7 +
                                    std::sin(kTwoPi * f * 0.9979 * t + 2.0) * 0.7 + std::sin(kTwoPi * f * 2.0 * t) * 0.15;
                return env * env * tone * 0.06;
            });
        }
    }
}

// Sparse bell notes from the A minor pentatonic scale, fading slowly.
void LayBells(Track& track, Rng& rng) {
    const double scale[] = {440.00, 523.25, 587.33, 659.26, 783.99, 880.00};
    for (int i = 0; i < 16; ++i) {
        const double f = scale[rng.Int(0, 5)];
        const double at = i * 2.5 + rng.Range(0.0f, 1.2f);
        const double gain = rng.Range(0.04f, 0.08f);
        Lay(track, at, 7.0, [f, gain](double t) {
            const double attack = std::min(1.0, t / 0.015);
            const double tail = std::min(1.0, (7.0 - t) / 0.5);
            const double body = std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * f * 2.76 * t) * std::exp(-t * 2.0);
            return gain * attack * tail * std::exp(-t / 1.8) * body;
        });
    }
}

// Rising blips in small clusters: bubbles escaping somewhere near.
void LayBubbles(Track& track, Rng& rng) {
    for (int cluster = 0; cluster < 9; ++cluster) {
        double at = cluster * 4.4 + rng.Range(0.0f, 2.0f);
        const int count = rng.Int(3, 7);
        for (int b = 0; b < count; ++b) {
            const double f0 = rng.Range(350.0f, 900.0f), length = rng.Range(0.04f, 0.09f);
            const double gain = rng.Range(0.03f, 0.07f);
            Lay(track, at, length, [f0, length, gain](double t) {
                const double phase = kTwoPi * f0 * (t + t * t / length);
                return gain * std::sin(phase) * std::sin(3.14159265 * t / length) * std::exp(-t / (length * 0.5));
            });
            at += rng.Range(0.06f, 0.3f);
        }
    }
}

// Low rushing water: noise through a gentle low-pass, swelling four times
// per loop. The filter runs twice round the circle so its state at the end
// matches the start.
void LayWater(Track& track, Rng& rng) {
    Track noise(kLength);
    for (double& n : noise) n = rng.Range(-1.0f, 1.0f);
    const double a = 1.0 - std::exp(-kTwoPi * 320.0 / kMusicSampleRate);
    double s1 = 0.0, s2 = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kLength; ++i) {
            s1 += a * (noise[static_cast<std::size_t>(i)] - s1);
            s2 += a * (s1 - s2);
            if (pass == 1) {
                const double swell = 0.55 + 0.45 * std::sin(kTwoPi * 4.0 * i / kLength);
                track[static_cast<std::size_t>(i)] += s2 * swell * 0.9;
            }
        }
    }
}

// A deep hum: whole cycles per loop, so it joins seamlessly.
void LayDrone(Track& track) {
    for (int i = 0; i < kLength; ++i) {
        const double t = static_cast<double>(i) / kMusicSampleRate;
        const double breath = 0.6 + 0.4 * std::sin(kTwoPi * 2.0 * i / kLength);
        track[static_cast<std::size_t>(i)] += 0.05 * breath * (std::sin(kTwoPi * 55.0 * t) + 0.3 * std::sin(kTwoPi * 110.0 * t));
    }
}

}  // namespace

std::vector<std::int16_t> ComposeAmbientLoop() {
    Rng rng(227);
    Track track(kLength, 0.0);
    LayPad(track);
    LayBells(track, rng);
    LayBubbles(track, rng);
    LayWater(track, rng);
    LayDrone(track);
    double peak = 1e-9;
    for (double v : track) peak = std::max(peak, std::fabs(v));
    const double gain = 0.6 * 32767.0 / peak;
    std::vector<std::int16_t> samples(kLength);
    for (int i = 0; i < kLength; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(track[static_cast<std::size_t>(i)] * gain));
    return samples;
}

}  // namespace assetgen
