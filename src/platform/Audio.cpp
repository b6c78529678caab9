/*
 * Drives SDL_mixer through one shared state: OpenAudio opens the device once and every other call
 * checks that state first. The settings volume becomes one gain in g_mixerVolume, which is pushed
 * to all channels and the music stream whenever the mixer is open. The built-in loop keeps its
 * chunk in g_loopChunk on reserved channel 0.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

#include "platform/MusicStream.h"

namespace plat {
namespace {

// The built-in music has this channel to itself; the single music stream
// stays free for the user's own tracks.
constexpr int kLoopChannel = 0;

// Closed lets OpenAudio try again, while Unavailable makes every later OpenAudio return false at
// once.
enum class MixerState { Closed, Open, Unavailable };
MixerState g_state = MixerState::Closed;
Mix_Chunk* g_loopChunk = nullptr;
int g_mixerVolume = MIX_MAX_VOLUME;

void ApplyVolume() {
    Mix_Volume(-1, g_mixerVolume);
    Mix_VolumeMusic(g_mixerVolume);
}

void FreeLoopChunk() {
    if (!g_loopChunk) return;
    Mix_HaltChannel(kLoopChannel);
    Mix_FreeChunk(g_loopChunk);
    g_loopChunk = nullptr;
}

}  // namespace

StereoLevel WaveOutLevels(int volume) {
    const int level = std::clamp(volume, 0, 65535);
    return {level, level};
}

int MixerVolume(int volume) {
    const int level = WaveOutLevels(volume).left;
    // The 0..65535 level is scaled to 0..128 and rounded to the nearest step: 65535 gives 128, and
    // 32768 gives (4194304 + 32767) / 65535 = 64.
    return (level * MIX_MAX_VOLUME + 32767) / 65535;
}

bool OpenAudio() {
    if (g_state != MixerState::Closed) return g_state == MixerState::Open;
    // SDL must leave SIGINT and SIGTERM to the default action, so a signal
    // still ends the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_state = MixerState::Unavailable;
        return false;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_state = MixerState::Unavailable;
        return false;
    }
    // Reserving channel 0 keeps Mix_PlayChannel(-1) from picking it for other sounds.
    Mix_ReserveChannels(kLoopChannel + 1);
    g_state = MixerState::Open;
    ApplyVolume();
    return true;
}

bool PlayLoopingWave(const std::string& path, int volume) {
    if (!OpenAudio()) return false;
    FreeLoopChunk();
    g_loopChunk = Mix_LoadWAV(path.c_str());
    if (!g_loopChunk) return false;
    SetVolume(volume);
    // Mix_PlayChannel returns the channel it used, or -1 on failure, so only a start on channel 0
    // counts as success.
    return Mix_PlayChannel(kLoopChannel, g_loopChunk, -1) == kLoopChannel;
}

void SetVolume(int volume) {
    g_mixerVolume = MixerVolume(volume);
    if (g_state == MixerState::Open) ApplyVolume();
}

void StopLoopingWave() {
    if (g_state == MixerState::Open) Mix_HaltChannel(kLoopChannel);
}

void ShutdownAudio() {
    if (g_state != MixerState::Open) return;
    // Everything is halted, and the music and loop chunk are freed, before the device closes.
    Mix_HaltChannel(-1);
    FreeMusic();
    FreeLoopChunk();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_state = MixerState::Closed;
}

}  // namespace plat
