#pragma once

#include <cstdint>

namespace assetgen {

enum class SkinPattern { Plain, Bars, Stripe, Spots, Patches, Mottled, Lines, Tricolour };

// What makes one species' skin its own.
struct FishPalette {
    std::uint32_t back, side, belly;  // from the dorsal ridge to the belly
    std::uint32_t accent;             // bars, stripes, spots or patches
    std::uint32_t fins;               // edge colour of fins and tail
    SkinPattern pattern;
    float detail;                     // how many bars, spots or lines
};

FishPalette PaletteOf(int species);

}  // namespace assetgen
