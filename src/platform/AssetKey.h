#pragma once

#include <cstddef>
#include <cstdint>

// The built-in assets are stored scrambled so that the executable does not
// carry plain picture and sound files. The key below is NOT a secret and
// protects nothing: the program unscrambles its own assets with it, and the
// asset generator uses the same bytes to store them. It only has to be the
// same on both sides.
namespace plat {

inline constexpr std::size_t kAssetKeyLength = 50;

inline constexpr std::uint8_t kAssetKey[kAssetKeyLength] = {
    0x5a, 0x17, 0xc3, 0x88, 0x2e, 0xf1, 0x64, 0x9b, 0x0d, 0x73,
    0xb6, 0x41, 0xe8, 0x3c, 0x95, 0x22, 0x7f, 0xd0, 0x4a, 0x1e,
    0xa9, 0x66, 0x03, 0xcd, 0x58, 0xb2, 0x8f, 0x31, 0xe4, 0x79,
    0x12, 0xac, 0x6d, 0xf8, 0x47, 0x9e, 0x25, 0xc0, 0x5b, 0x84,
    0x3a, 0xd7, 0x60, 0x0f, 0xbb, 0x96, 0x2d, 0x71, 0xea, 0x4c,
};

// Per-position mask: the running position picks a key byte and stirs it,
// so equal bytes at different places store differently.
inline std::uint8_t AssetMaskAt(std::size_t pos) {
    const std::uint32_t p = static_cast<std::uint32_t>(pos);
    return static_cast<std::uint8_t>(kAssetKey[pos % kAssetKeyLength] ^ (p * 151u + (p >> 9)));
}

inline std::uint8_t AssetOffsetAt(std::size_t pos) {
    return kAssetKey[(pos * 7 + 3) % kAssetKeyLength];
}

inline std::uint8_t ScrambleAssetByte(std::uint8_t plain, std::size_t pos) {
    return static_cast<std::uint8_t>((plain + AssetOffsetAt(pos)) ^ AssetMaskAt(pos));
}

inline std::uint8_t UnscrambleAssetByte(std::uint8_t stored, std::size_t pos) {
    return static_cast<std::uint8_t>((stored ^ AssetMaskAt(pos)) - AssetOffsetAt(pos));
}

// UnscrambleAssetByte over a whole buffer that starts at position 0; start-up
// restores tens of megabytes this way. Both key indexes repeat every
// kAssetKeyLength positions, so one block of a few periods is laid out in
// tables once: the loop over a block then has a fixed length and no
// branches, which the compiler turns into vector code.
inline void UnscrambleAssetBytes(std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kBlock = kAssetKeyLength * 8;
    std::uint8_t maskKey[kBlock], offsetKey[kBlock];
    for (std::size_t i = 0; i < kBlock; ++i) {
        maskKey[i] = kAssetKey[i % kAssetKeyLength];
        offsetKey[i] = AssetOffsetAt(i);
    }
    std::size_t start = 0;
    for (; start + kBlock <= size; start += kBlock) {
        std::uint8_t* block = data + start;
        const auto first = static_cast<std::uint32_t>(start);
        for (std::size_t i = 0; i < kBlock; ++i) {
            const std::uint32_t p = first + static_cast<std::uint32_t>(i);
            const auto stir = static_cast<std::uint8_t>(p * 151u + (p >> 9));
            block[i] = static_cast<std::uint8_t>((block[i] ^ maskKey[i] ^ stir) - offsetKey[i]);
        }
    }
    for (std::size_t pos = start; pos < size; ++pos) data[pos] = UnscrambleAssetByte(data[pos], pos);
}

}  // namespace plat
