/*
 * Advances one shared 32-bit state per call, returning its bits 16 to 30.
 */
#include "platform/Random.h"

#include <cstdint>

namespace plat {
namespace {
std::uint32_t g_state = 1;
}

int rand() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void srand(unsigned seed) { g_state = seed; }

}  // namespace plat
