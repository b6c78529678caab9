#pragma once

// The ripple's two constant tables, built once at start-up.

// Direction and distance of a cell offset: (dx, dy) the unit direction of
// (a, b) / 31, r that offset's length in clock units (800 per grid width).
struct RippleVector {
    double dx, dy;
    int r;
};

constexpr int kRippleCells = 32;
constexpr int kRippleAmplitudes = 2048;

// Indexed [|offset along x|][|offset along y|].
extern RippleVector g_rippleVectors[kRippleCells][kRippleCells];
// The wave's height by (age - distance): 18 humps that shrink to 0, highest
// (about 0.1) at 55.
extern double g_rippleAmplitude[kRippleAmplitudes];
