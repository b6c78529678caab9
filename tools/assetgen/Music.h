#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kMusicSampleRate = 22050;

// A calm underwater ambience, 40 s of 16-bit mono. Every voice is laid out
// around a circle of that length, so the end runs into the start without a
// click when the sound loops.
std::vector<std::int16_t> ComposeAmbientLoop();

}  // namespace assetgen
