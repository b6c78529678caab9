/*
 * Sets up what the twin-dorsal fish classes share: their traits, taken by value and renamed, and
 * the wave slots they start with, where only slot 9's amplitude differs between subclasses.
 */
#include "models/FishTwinDorsal.h"

FishTraits CFishTwinDorsal::TwinDorsalTraits(FishTraits t, const char* name, int segments) {
    t.name = name;
    t.segments = segments;
    // The standard wave reset, applied with quiet draws.
    return WithQuietDraws(t, StandardWaveParams());
}

CFishTwinDorsal::CFishTwinDorsal(const FishTraits& traits, float slot9Amp) : CFishBase(traits) {
    // Each entry is slot, then three starting values; slots 6 and 8 get none here.
    const WaveSlotInit slots[] = {
        {0, 0.26179937f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
        {2, 0.0f, 0.003f, 0.0f},             {3, 0.6283185f, 0.01f, 0.39269906f},
        {4, 0.6283185f, 0.01f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
        {7, 0.7853981f, 0.01f, 0.39269906f}, {9, 0.7853981f, slot9Amp, 0.52359873f},
        {10, 0.7853981f, 0.03f, 0.13089968f},
    };
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, slots);
}
