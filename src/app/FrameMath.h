#pragma once

#include <algorithm>

// Small pure pieces of the frame loop, kept apart so they can be checked
// without a display.

// Fog density for the 0..100 fog setting: 100 is clear water, 0 the densest.
inline float FogDensity(int setting) { return (100 - std::clamp(setting, 0, 100)) * 0.0002f; }

// A background stretch setting in tenths; outside 0..10 the picture is drawn unscaled.
inline float StretchFactor(int tenths) {
    const float f = static_cast<float>(tenths) * 0.1f;
    return (f < 0.0f || f > 10.0f) ? 1.0f : f;
}

// The near-plane extents of the frustum for the primary screen's size: the
// shorter side spans -0.4..0.4, the longer one that times the aspect.
struct FrustumExtents {
    double left, right, bottom, top;
};
inline FrustumExtents PrimaryFrustum(int width, int height) {
    const double a = double(std::max(width, height)) / double(std::max(1, std::min(width, height)));
    if (width > height) return {-0.4 * a, 0.4 * a, -0.4, 0.4};
    return {-0.4, 0.4, -0.4 * a, 0.4 * a};
}

// The next tick's time for a tick that was due at `due` and finished at
// `now` (milliseconds): ticks keep a fixed rhythm of `period`, and those a
// slow frame overran are dropped rather than caught up, so a slow frame
// delays the next tick instead of piling ticks up.
inline long long NextTickDue(long long due, long long now, int period) {
    long long next = due + period;
    if (next <= now) next += ((now - next) / period + 1) * period;
    return next;
}

// The milliseconds the user's pictures may take in a tick whose frames ended
// at `now`, the next tick being due at `nextDue`: what the frames left, less
// `margin` for a timer that fires late, and at most `share`.
inline long long PictureTimeMs(long long now, long long nextDue, int share, int margin) {
    return std::clamp(nextDue - margin - now, 0LL, static_cast<long long>(share));
}
