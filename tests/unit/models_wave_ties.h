#pragma once

// What ties a class's waves and bend to its vertices: a fish drawn still,
// then with one wave slot moved off its rest (or the body bent segment by
// segment), and the vertices compared. A tie names the vertices a wave
// value moves, the value, the direction and the segment they ride.
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Species.h"
#include "models_test_util.h"

namespace wave_ties {

// The vertices of a part: `columns` columns of `perColumn` vertices from
// `first`, and of each column the vertex `pick` (or all of them, kAll);
// repeated over `bands` bands `bandStride` vertices apart.
struct Verts {
    static constexpr int kAll = -1;
    int first, columns, perColumn, pick = kAll;
    int bands = 1, bandStride = 0;

    // f(index in the draw, column, band) for each vertex.
    template <class F>
    void ForEach(F f) const {
        for (int b = 0; b < bands; ++b)
            for (int c = 0; c < columns; ++c)
                for (int k = 0; k < perColumn; ++k)
                    if (pick == kAll || pick == k) f(first + b * bandStride + c * perColumn + k, c, b);
    }
};

// Column c of band b takes the value at index first + step x c + perBand x b
// of one array of the class's Waves (step 0: every column the same value),
// at the c-th of the listed indices, or what a formula makes of the array.
struct WaveRef {
    std::size_t offset;  // in floats from the start of Waves
    std::size_t size;
    int first, step;
    std::vector<int> each = {};
    float (*formula)(const float* array, int column) = nullptr;
    int perBand = 0;

    WaveRef PerBand(int n) const {
        WaveRef r = *this;
        r.perBand = n;
        return r;
    }
    int IndexOf(int column, int band) const {
        return (each.empty() ? first + step * column : each.at(static_cast<std::size_t>(column))) + perBand * band;
    }
    bool InRange(int column, int band) const {
        const int i = IndexOf(column, band);
        return formula || (i >= 0 && static_cast<std::size_t>(i) < size);
    }
    float ValueIn(const std::vector<float>& waves, int column, int band) const {
        const float* array = waves.data() + offset;
        return formula ? formula(array, column) : array[IndexOf(column, band)];
    }
};

template <class W, std::size_t N>
WaveRef Along(float (W::*array)[N], int first = 0, int step = 1) {
    static const W probe{};
    const float* base = reinterpret_cast<const float*>(&probe);
    return {static_cast<std::size_t>(&(probe.*array)[0] - base), N, first, step};
}

template <class W, std::size_t N>
WaveRef At(float (W::*array)[N], int index) {
    return Along(array, index, 0);
}

template <class W, std::size_t N>
WaveRef Each(float (W::*array)[N], std::vector<int> indices) {
    WaveRef r = Along(array);
    r.each = std::move(indices);
    return r;
}

template <class W, std::size_t N>
WaveRef Formula(float (W::*array)[N], float (*formula)(const float* array, int column)) {
    WaveRef r = Along(array);
    r.formula = formula;
    return r;
}

// The segment column c rides: first + step x c, or the c-th listed. A part
// between two segments takes the mean of their headings (3.5).
struct Segs {
    float first, step = 0.0f;
    std::vector<float> each = {};

    float Of(int column) const {
        return each.empty() ? first + step * static_cast<float>(column) : each.at(static_cast<std::size_t>(column));
    }
};

inline Segs On(float segment) { return {segment}; }
inline Segs From(float first, float step = 1.0f) { return {first, step}; }
inline Segs EachOn(std::vector<float> segments) { return {0.0f, 0.0f, std::move(segments)}; }
inline Segs EachOn(const std::vector<int>& segments) { return EachOn(std::vector<float>(segments.begin(), segments.end())); }
template <std::size_t N>
Segs EachOn(const float (&segments)[N]) {
    return EachOn(std::vector<float>(segments, segments + N));
}

// One tie: moving `slot` moves these vertices by dir x value (x the fish's
// size where `sized`), turned with the segment the column rides.
struct Tie {
    const char* part;
    int slot;
    Verts at;
    WaveRef wave;
    float dir[3];
    bool sized;
    Segs segment;
};

// A part that turns with its segment as one piece while the body bends.
struct Ride {
    const char* part;
    Verts at;
    Segs segment;
};

// One draw: its vertices and the Waves of its frame, flat.
struct Drawn {
    std::vector<RecordingSink::Emitted> vertices;
    std::vector<float> waves;
    float size = 0.0f;
};

// How a probe poses the fish before the draw.
struct Pose {
    int slot = -1;  // the wave slot moved off its rest, or none
    bool bent = false;
};

constexpr int kSize = 2;
constexpr float kPhase = 0.7f, kFreq = 0.3f, kAmp = 0.05f;
// Segment i heads 7 x i degrees once bent.
constexpr float kDegreesPerSegment = 7.0f;

// A still fish of class T in open water, posed. A moved slot takes a phase
// and a frequency that give every index its own value; a slot without an
// amplitude of its own gets one (ramps put theirs over it).
template <class T>
void PoseFish(T& fish, const Pose& pose) {
    fish.SetBounds(-85, 85, 30, -22, -41, 0);
    fish.m_fX = 10;
    fish.m_fY = 5;
    fish.m_fZ = -60;
    StillFish(fish, kSize);
    if (pose.bent) {
        fish.m_bHeadTurned = fish.m_bBodyTurned = 1;
        for (int i = 0; i < CFishBase::kMaxSegments; ++i) fish.m_nSegYaw[i] = static_cast<int>(kDegreesPerSegment) * i;
    }
    if (pose.slot >= 0) {
        WaveOsc& w = fish.m_wave[pose.slot];
        w.phase = kPhase;
        w.freq = kFreq;
        if (w.amp == 0.0f) w.amp = kAmp;
    }
}

template <class T, class = void>
struct AnimatesInto : std::false_type {};
template <class T>
struct AnimatesInto<T, std::void_t<decltype(std::declval<T&>().Animate(std::declval<typename T::Waves&>()))>>
    : std::true_type {};

template <class W>
std::vector<float> Flat(const W& w) {
    const float* p = reinterpret_cast<const float*>(&w);
    return {p, p + sizeof(W) / sizeof(float)};
}

// Draws a fish of class T posed, as species `species` is drawn, and takes
// the Waves of that frame: from a twin fish's fills, or from the waves the
// class keeps.
template <class T>
Drawn DrawPosed(int species, const Pose& pose) {
    static const unsigned kNoPlants[18] = {};
    const DrawArgs args = SpeciesDrawArgs(species, kNoPlants);
    Drawn d;
    plat::srand(12);
    T fish;
    PoseFish(fish, pose);
    d.size = fish.SizeFactor();
    if constexpr (AnimatesInto<T>::value) {
        plat::srand(12);
        T twin;
        PoseFish(twin, pose);
        plat::srand(13);
        typename T::Waves w{};
        twin.Animate(w);
        d.waves = Flat(w);
    }
    plat::srand(13);
    RecordingSink sink;
    FindFishClass(GetSpecies(species).model)->draw(fish, args);
    d.vertices = sink.vertices;
    if constexpr (!AnimatesInto<T>::value) d.waves = Flat(fish.m_waves);
    return d;
}

// Every tie and ride of one class, drawn as its first species.
struct ClassTies {
    const char* name;
    int species;
    Drawn (*draw)(int species, const Pose& pose);
    std::vector<Tie> ties;
    std::vector<Ride> rides = {};
};

template <class T>
ClassTies Class(const char* name, int species, std::vector<Tie> ties, std::vector<Ride> rides = {}) {
    return {name, species, &DrawPosed<T>, std::move(ties), std::move(rides)};
}

}  // namespace wave_ties
