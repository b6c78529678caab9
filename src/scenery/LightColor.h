#pragma once

// The light colour of the background picture: the user's fixed colour, or
// one that changes by itself (Rainbow, Pulse, White Noise) from a running
// phase, optionally frozen.

// What survives between frames: the running phase, whether it has been taken
// from the saved start value yet, and White Noise's call counter.
struct LightColorState {
    float phase = 0.0f;
    bool started = false;
    int noiseCalls = 0;
};

// One frame's outcome: the OpenGL colour to set and the colour to publish for
// the slideshow's cross-fade, each only when its flag is set.
struct LightColor {
    bool setGl = false;
    float gl[3] = {};
    bool publish = false;
    float published[3] = {};
};

// Works out this frame's colour from the light-colour settings and advances
// the phase (publishing it in g_fLightPhase) unless the colour is locked.
LightColor NextLightColor(LightColorState& state);

// The running phase after its last advance; saved with the settings.
extern float g_fLightPhase;
