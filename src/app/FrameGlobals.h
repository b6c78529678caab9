#pragma once

// Camera sway and frame-loop state shared by the whole program.
extern float g_fEyeX, g_fEyeY, g_fEyeZ;
extern bool g_bEyeXRising;
extern float g_fEyeXStep;
extern bool g_bCameraZRising;
extern float g_fCameraZStep;
extern int g_nHelpFrames;
extern bool g_bCustomMusicOn;       // the user's own music owns the sound
extern int g_bBuiltinMusicStopped;  // the built-in music is not playing
