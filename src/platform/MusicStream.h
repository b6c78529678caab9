#pragma once

#include <string>

// The mixer's one music stream, kept for the user's own tracks: the built-in
// music loops on a channel of its own and never touches it. One track is
// loaded at a time. Without an audio device nothing loads and every other
// call does nothing.
namespace plat {

// Loads the track at `path`, freeing the one before. False without an audio
// device, for an empty path and for a file the mixer cannot decode.
bool LoadMusic(const std::string& path);

// Halts and frees the loaded track, if any.
void FreeMusic();

// Plays the loaded track once, from `startMs`. False when nothing is loaded
// or the mixer refuses.
bool PlayMusic(int startMs);

// Halts the track; it stays loaded.
void HaltMusic();

// The loaded track's length in milliseconds; 0 when unknown or none.
int MusicLengthMs();

// Where the running track is, in milliseconds; -1 when the decoder cannot
// tell or nothing runs.
int MusicPositionMs();

// Moves the running track to `ms`. The mixer refuses (false) when no track
// runs.
bool SeekMusic(int ms);

// True once the track started by the last PlayMusic has run to its end.
// Halting, freeing and playing clear it.
bool MusicFinished();

}  // namespace plat
