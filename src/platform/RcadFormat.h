#pragma once

#include <cstdint>

// Layout of the built-in resource table linked into the program: the magic
// "RCAD", a little-endian 32-bit entry count, then per entry three 32-bit
// words (resource id, offset of its bytes from the table start, byte count),
// then the scrambled bytes of every resource.
namespace plat {

inline constexpr char kRcadMagic[4] = {'R', 'C', 'A', 'D'};
inline constexpr std::uint32_t kRcadHeaderBytes = 8;
inline constexpr std::uint32_t kRcadEntryBytes = 12;

}  // namespace plat
