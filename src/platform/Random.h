#pragma once

// The program's one random generator: a 15-bit linear congruential generator
// whose sequence every placement, wander and particle of the aquarium is tuned
// to. Seeded with 1 at start, so every run starts from the same numbers.
// Never use the C library's rand(): its sequence differs between platforms.
namespace plat {

constexpr int kRandMax = 0x7FFF;

int rand();
void srand(unsigned seed);

}  // namespace plat
