#pragma once

#include <cstddef>

#include "engine/FishBase.h"

// What the model classes set up in their constructors: their traits, made
// from a few shared shapes, and the starting values of their wave slots.

// A class's traits, made once on first use: make() fills in what differs
// from the defaults.
template <class Make>
const FishTraits& ClassTraits(Make make) {
    static const FishTraits traits = make(FishTraits{});
    return traits;
}

// The traits of the classes whose wander reset draws no number and whose
// random turn draws only the turn itself, with the given reset.
inline FishTraits WithQuietDraws(FishTraits t, WaveParamSet reset) {
    reset.drawsRandom = false;
    t.waveParams = reset;
    t.randomTurnDropsDraw = false;
    return t;
}

// The traits of the slender fish of the later model groups: eleven wave
// slots, the trout's hull with its degrees turned by the float pi, the head
// keeping its own heading while the body bends after it.
inline FishTraits SlenderFishTraits(FishTraits t, const char* name, int segments, const WaveParamSet& reset) {
    t.name = name;
    t.segments = segments;
    t.waveSlots = 11;
    t.hull = kSlenderHull;
    t.hullRadiansPerDegree = kFloatPiRadiansPerDegree;
    t.bend.head = BendHead::Keep;
    t.waveParams = reset;
    return t;
}

// What the koi, the catfish, the sunfish and the rice fish share: the
// slender hull, the head keeping its own heading while the body trails it,
// and the quiet draws with the wave reset of the quick pectoral.
inline FishTraits LongBodyTraits(FishTraits t, const char* name, int segments) {
    t = WithQuietDraws(t, AngelSWaveParams());
    t.name = name;
    t.segments = segments;
    t.waveSlots = 11;
    t.hull = kSlenderHull;
    t.bend.head = BendHead::Keep;
    return t;
}

// The constructor values of one wave slot (phase and tick stay as they are).
struct WaveSlotInit {
    int slot;
    float freq;
    float amp;
    float step;
};

// A wander event's wave reset from a table of slots, drawing no number.
template <std::size_t N>
WaveParamSet WaveReset(const WaveParam (&params)[N]) {
    static_assert(N <= WaveParamSet::kMaxParams, "a reset writes at most kMaxParams slots");
    WaveParamSet set;
    set.count = static_cast<int>(N);
    for (std::size_t i = 0; i < N; ++i) set.params[i] = params[i];
    set.drawsRandom = false;
    return set;
}

// The traits of the fish whose eyes drift (CFishBase::Wobble): their own
// hull's width and height, the quiet draws with a wave reset from their
// table, and the head rule given.
template <std::size_t N>
FishTraits DriftingEyeTraits(FishTraits t, const char* name, int segments, int waveSlots, float hullWidth,
                             float hullHeight, const WaveParam (&reset)[N], BendHead head) {
    t = WithQuietDraws(t, WaveReset(reset));
    t.name = name;
    t.segments = segments;
    t.waveSlots = waveSlots;
    t.hull.width = hullWidth;
    t.hull.height = hullHeight;
    t.bend.head = head;
    return t;
}

// The eyes of the classes whose eyes drift: within 0.008 either way, by
// 0.002 a frame and more now and then (CFishBase::Wobble).
inline void InitEyeDrift(CFishBase& fish) {
    fish.m_fWobbleLimit = 0.008f;
    fish.m_fWobbleStep = 0.002f;
}

template <std::size_t N>
void InitWaveSlots(CFishBase& fish, const WaveSlotInit (&slots)[N]) {
    for (const WaveSlotInit& s : slots) {
        WaveOsc& w = fish.m_wave[s.slot];
        w.freq = s.freq;
        w.amp = s.amp;
        w.step = s.step;
    }
}
