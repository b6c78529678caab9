#pragma once

#include <string>

// Sound output on SDL2_mixer, audio only. Without an audio device every call
// quietly does nothing: the aquarium runs on in silence.
namespace plat {

// Opens the mixer on first use. False without an audio device; a failed
// open is not retried.
bool OpenAudio();

// Loops the wave file at `path` on the channel reserved for the built-in
// music, replacing (and freeing) whatever played there, at `volume` as
// SetVolume takes it. The file may be deleted as soon as this returns.
bool PlayLoopingWave(const std::string& path, int volume);

// One gain for all of the program's sound, every mixer channel and the music
// stream alike: `volume` is the 0..65535 level of the settings, applied to
// left and right; values outside are clamped. Remembered while the mixer is
// not open and applied when it opens.
void SetVolume(int volume);

// Stops the looping wave, if any.
void StopLoopingWave();

// Halts and closes the mixer; called before the process exits so no audio
// thread is left running.
void ShutdownAudio();

// The level of each channel for a settings volume: clamped to 0..65535.
struct StereoLevel {
    int left, right;
};
StereoLevel WaveOutLevels(int volume);
// The mixer's channel volume (0..128) for a settings volume.
int MixerVolume(int volume);

}  // namespace plat
