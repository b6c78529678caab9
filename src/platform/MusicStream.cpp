#include "platform/MusicStream.h"

#include <SDL_mixer.h>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "platform/ProgramStream.h"

namespace plat {
namespace {

Mix_Music* g_music = nullptr;
// The audio taken out of a program stream, which the decoder reads while
// the track is loaded.
std::vector<std::uint8_t> g_musicData;
// Set on the audio thread when the stream stops. The mixer also calls the
// hook for our own halts, so every halt clears it again afterwards.
std::atomic<bool> g_finished{false};

void SDLCALL OnMusicFinished() { g_finished = true; }

// The mixer's MP3 decoder takes a program stream's packs and packets for
// sound, so their MPEG audio is handed to it alone, from memory.
Mix_Music* OpenMusic(const std::string& path) {
    switch (ReadProgramStreamAudio(path, g_musicData)) {
    case ProgramStreamRead::NotProgramStream: return Mix_LoadMUS(path.c_str());
    case ProgramStreamRead::NoAudio: return nullptr;
    case ProgramStreamRead::Audio: break;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(g_musicData.data(), static_cast<int>(g_musicData.size()));
    return memory ? Mix_LoadMUSType_RW(memory, MUS_MP3, SDL_TRUE) : nullptr;
}

}  // namespace

bool LoadMusic(const std::string& path) {
    FreeMusic();
    if (path.empty() || !OpenAudio()) return false;
    g_music = OpenMusic(path);
    if (!g_music) {
        g_musicData = std::vector<std::uint8_t>();
        return false;
    }
    Mix_HookMusicFinished(OnMusicFinished);
    return true;
}

void FreeMusic() {
    if (!g_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(g_music);
    g_music = nullptr;
    g_musicData = std::vector<std::uint8_t>();
    g_finished = false;
}

bool PlayMusic(int startMs) {
    if (!g_music) return false;
    HaltMusic();
    const int result = startMs > 0 ? Mix_FadeInMusicPos(g_music, 0, 0, startMs / 1000.0)
                                   : Mix_PlayMusic(g_music, 0);
    return result == 0;
}

void HaltMusic() {
    if (!g_music) return;
    Mix_HaltMusic();
    g_finished = false;
}

int MusicLengthMs() {
    if (!g_music) return 0;
    const double seconds = Mix_MusicDuration(g_music);
    return seconds > 0 ? static_cast<int>(seconds * 1000.0 + 0.5) : 0;
}

int MusicPositionMs() {
    if (!g_music || !Mix_PlayingMusic()) return -1;
    const double seconds = Mix_GetMusicPosition(g_music);
    return seconds >= 0 ? static_cast<int>(seconds * 1000.0 + 0.5) : -1;
}

bool SeekMusic(int ms) { return g_music && Mix_SetMusicPosition(ms / 1000.0) == 0; }

bool MusicFinished() { return g_finished; }

}  // namespace plat
