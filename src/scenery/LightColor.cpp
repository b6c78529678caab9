/*
 * Works out each frame's light colour. When g_bFrontFixed is set, the user's fixed colour is
 * written first, and an enabled automatic gradient then overwrites it. The phase in
 * LightColorState is seeded once from g_fLockFrontRot and feeds the generator chosen by
 * g_nGradientType. After that it advances by the generator's own step and is mirrored into
 * g_fLightPhase, unless the colour is locked.
 */
#include "scenery/LightColor.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "settings/Settings.h"
#include "platform/Random.h"

float g_fLightPhase = 0.0f;

namespace {

constexpr int kRainbow = 0, kPulse = 1, kWhiteNoise = 2;

void Set(float out[3], float r, float g, float b) {
    out[0] = r;
    out[1] = g;
    out[2] = b;
}

// Walks the hue wheel once every 200 steps, breathing in brightness; the
// published colour is the undimmed hue.
void Rainbow(float p, LightColor& c) {
    // The wheel has six sectors. p * 30 wraps every 0.2 of phase; for example, p = 0.05 gives h =
    // 1.5, sector 1 and f = 0.5.
    const float h = std::fmod(p * 30.0f, 6.0f);
    const int k = static_cast<int>(h);
    const float f = h - static_cast<float>(k);
    // Brightness stays within 0.6 to 1.0.
    const float v = std::sin(1.5f * h) * 0.2f + 0.8f;
    c.setGl = true;
    c.publish = true;
    switch (k) {
        case 0: Set(c.gl, v, f * v, 0); Set(c.published, 1, f, 0); break;
        case 1: Set(c.gl, (1 - f) * v, v, 0); Set(c.published, 1 - f, 1, 0); break;
        case 2: Set(c.gl, 0, v, f * v); Set(c.published, 0, 1, f); break;
        case 3: Set(c.gl, 0, (1 - f) * v, v); Set(c.published, 0, 1 - f, 1); break;
        case 4: Set(c.gl, f * v, 0, v); Set(c.published, f, 0, 1); break;
        case 5: Set(c.gl, v, 0, (1 - f) * v); Set(c.published, 1, 0, 1 - f); break;
        default:  // a negative phase, until it has grown past 0
            Set(c.gl, v, 0, f * v);
            c.publish = false;
            break;
    }
}

// A warm tint that breathes.
void Pulse(float p, LightColor& c) {
    // s spans about -0.1 to 1.1. After the clamps, red is 0.78 to 1, green 0.17 to 0.53 and blue
    // 0.09 to 0.21.
    const float s = (1.0f + std::sin(4.0f * p) + std::sin(1.5f * p) * 0.2f) * 0.5f;
    Set(c.gl, std::clamp(0.2f * s + 0.8f, 0.0f, 1.0f), std::clamp(0.3f * s + 0.2f, 0.0f, 1.0f),
        std::clamp(0.1f * s + 0.1f, 0.0f, 1.0f));
    Set(c.published, c.gl[0], c.gl[1], c.gl[2]);
    c.setGl = c.publish = true;
}

// A restless mix of sines with a random jolt on every 100th call.
void WhiteNoise(float p, int& calls, LightColor& c) {
    const float a = std::sin(31.0f * p) * std::cos(17.0f * p);
    const float b = std::fmod(0.1f * p, 3.14159f);
    float rgb[3] = {std::sin(7.0f * p + b) * 0.3f + 0.4f + 0.2f * a,
                    std::cos(13.0f * p - b) * 0.4f * std::sin(5.0f * p) + 0.3f + 0.1f * a,
                    std::sin(9.0f * p + 2.0f * b) * 0.3f + 0.5f - 0.1f * a};
    // On calls 100, 200 and so on, each channel gets its own shift of (r % 20 - 10) / 100. The
    // clamp that follows keeps the result within 0.1 to 0.9.
    if (++calls % 100 == 0)
        for (float& channel : rgb) channel += static_cast<float>(plat::rand() % 20 - 10) / 100.0f;
    for (float& channel : rgb) channel = std::clamp(channel, 0.1f, 0.9f);
    Set(c.gl, rgb[0], rgb[1], rgb[2]);
    Set(c.published, rgb[0], rgb[1], rgb[2]);
    c.setGl = c.publish = true;
}

}  // namespace

LightColor NextLightColor(LightColorState& state) {
    LightColor c;
    if (g_bFrontFixed) {
        // The colour is packed with red in the low byte, so 0x0000FF gives pure red.
        const int r = g_crFrontColor & 0xFF, g = (g_crFrontColor >> 8) & 0xFF, b = (g_crFrontColor >> 16) & 0xFF;
        Set(c.gl, r / 255.0f, g / 255.0f, b / 255.0f);
        Set(c.published, c.gl[0], c.gl[1], c.gl[2]);
        c.setGl = c.publish = true;
    }
    // Returns before touching the state, so the phase is seeded on the first frame that has the
    // gradient on.
    if (g_bFrontAutoGradient != 1) return c;
    if (!state.started) {
        state.phase = g_fLockFrontRot;
        state.started = true;
    }
    float step = 0.0f;
    switch (g_nGradientType) {
        case kRainbow: Rainbow(state.phase, c); step = 0.001f; break;
        case kPulse: Pulse(state.phase, c); step = 0.03f; break;
        case kWhiteNoise: WhiteNoise(state.phase, state.noiseCalls, c); step = 0.01f; break;
        // An unknown type returns without advancing the phase.
        default: return c;
    }
    // While the colour is locked the phase stays put, but White Noise's call counter still counts,
    // so its jolts go on.
    if (!g_bLockFrontColor) {
        state.phase = std::fmod(state.phase + step, 10000.0f);
        g_fLightPhase = state.phase;
    }
    return c;
}
