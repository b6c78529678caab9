#include "platform/Audio.h"

// Placeholder: silent until the mixer-backed player lands.
namespace plat {
bool PlayLoopingWave(const std::string&, int) { return false; }
void StopLoopingWave() {}
void ShutdownAudio() {}
}  // namespace plat
