// The light colour as the background is drawn in it: the colour the view
// leaves current on OpenGL and the one it publishes for the cross-fade,
// call after call, against the formulas worked out here on their own.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <wx/init.h>

#include "app/AquariumView.h"
#include "engine_test_fish.h"
#include "engine_test_gl.h"
#include "light_colour_settings.h"

namespace {

// A row's type is copied straight into g_nGradientType. -1 is paired with the auto gradient
// switched off.
constexpr int kFixedOnly = -1;  // a row without the changing modes
constexpr int kRainbow = 0, kPulse = 1, kWhiteNoise = 2;

// When set is false, the view must leave that colour exactly as it was before the call.
struct Colour {
    bool set = false;
    float rgb[3] = {};
};

struct Expected {
    Colour gl, published;
};

// The Rainbow's channels by sector: the full brightness v, f x v rising,
// (1 - f) x v falling, or dark; the published hue is the same without v.
enum Channel { kV, kRise, kFall, kDark };
// Each row lists one sector's red, green and blue. Sector 1, for instance, is falling red, full
// green and no blue.
constexpr Channel kSectors[6][3] = {{kV, kRise, kDark}, {kFall, kV, kDark}, {kDark, kV, kRise},
                                    {kDark, kFall, kV}, {kRise, kDark, kV}, {kV, kDark, kFall}};

float ChannelValue(Channel c, float f, float v) {
    switch (c) {
        case kV: return v;
        case kRise: return f * v;
        case kFall: return (1 - f) * v;
        case kDark: return 0;
    }
    return 0;
}

// k is the sector, -1 for the fallback of a phase still below zero.
Expected RainbowAt(float p, int& k) {
    // Example: p = 0.25 gives h = fmod(7.5, 6) = 1.5, so k = 1 and f = 0.5. Because the cast
    // truncates toward zero, h between -1 and 0 still lands in sector 0 with a negative f. Only h
    // at or below -1 reaches the fallback.
    const float h = std::fmod(p * 30.0f, 6.0f);
    k = static_cast<int>(h);
    const float f = h - static_cast<float>(k);
    const float v = std::sin(1.5f * h) * 0.2f + 0.8f;
    Expected e;
    e.gl.set = true;
    // The fallback sets only the OpenGL colour, with red v, green 0 and blue f times v. Nothing is
    // published.
    if (k < 0 || k > 5) {
        k = -1;
        e.gl.rgb[0] = v;
        e.gl.rgb[2] = f * v;
        return e;
    }
    e.published.set = true;
    for (int c = 0; c < 3; ++c) {
        e.gl.rgb[c] = ChannelValue(kSectors[k][c], f, v);
        e.published.rgb[c] = ChannelValue(kSectors[k][c], f, 1.0f);
    }
    return e;
}

Expected Both(float r, float g, float b) {
    Expected e;
    e.gl = {true, {r, g, b}};
    e.published = e.gl;
    return e;
}

Expected PulseAt(float p) {
    // Each channel is a linear function of s, clamped to 0 to 1. At p = 0, s = 0.5, which gives
    // (0.9, 0.35, 0.15).
    const float s = (1 + std::sin(4 * p) + std::sin(1.5f * p) * 0.2f) * 0.5f;
    const auto unit = [](float x) { return std::min(1.0f, std::max(0.0f, x)); };
    return Both(unit(0.2f * s + 0.8f), unit(0.3f * s + 0.2f), unit(0.1f * s + 0.1f));
}

// jolt: the three random numbers of a hundredth call, else empty.
Expected WhiteNoiseAt(float p, const std::vector<int>& jolt) {
    const float a = std::sin(31 * p) * std::cos(17 * p);
    const float b = std::fmod(0.1f * p, 3.14159f);
    float rgb[3] = {std::sin(7 * p + b) * 0.3f + 0.4f + 0.2f * a,
                    std::cos(13 * p - b) * 0.4f * std::sin(5 * p) + 0.3f + 0.1f * a,
                    std::sin(9 * p + 2 * b) * 0.3f + 0.5f - 0.1f * a};
    // The jolt is added before the 0.1 to 0.9 clamp, which applies on every call whether or not a
    // jolt happened.
    for (std::size_t c = 0; c < jolt.size(); ++c) rgb[c] += static_cast<float>(jolt[c] % 20 - 10) / 100.0f;
    for (float& x : rgb) x = std::min(0.9f, std::max(0.1f, x));
    return Both(rgb[0], rgb[1], rgb[2]);
}

class ViewLightColourTest : public ::testing::Test {
protected:
    // The static local keeps wx initialised for the whole suite, which constructing CAquariumView
    // needs.
    static void SetUpTestSuite() { static wxInitializer wx; }

    void SetUp() override {
        if (!m_gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
        g_bLockFrontColor = 0;
    }

    TestGlContext m_gl{16, 16};
    SavedLightSettings m_saved;
};

void ExpectColour(const float* got, const float* expected, const std::string& what) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], expected[c], 1e-5) << what << ", channel " << c;
}

TEST_F(ViewLightColourTest, EveryFormulaSweptCallByCall) {
    struct Row {
        const char* name;
        int type;  // kFixedOnly, or the changing mode run
        int fixed, colour;
        float start;  // the saved phase the first call takes
        int calls;
    };
    const Row rows[] = {
        {"fixed 0x123456", kFixedOnly, 1, 0x123456, 0, 1},
        {"fixed white", kFixedOnly, 1, 0xFFFFFF, 0, 1},
        {"nothing on", kFixedOnly, 0, 0xFFFFFF, 0, 1},
        {"rainbow, two turns of the wheel", kRainbow, 0, 0, 0, 420},
        {"rainbow over a fixed colour", kRainbow, 1, 0x00FF00, 0.0995f, 10},
        {"rainbow from a negative phase", kRainbow, 0, 0, -0.05f, 60},
        {"pulse", kPulse, 0, 0, 0, 300},
        {"white noise with two jolts", kWhiteNoise, 0, 0, 2.0f, 210},
        {"an unknown mode keeps the fixed colour", 7, 1, 0x0080FF, 0, 3},
    };
    // The first six numbers after seeding are the two white-noise jolts at calls 100 and 200.
    // srand below restarts the generator so the view draws those same numbers.
    constexpr unsigned kSeed = 17;
    // Loaded into both the OpenGL colour and m_fLightColor before each call. A colour that is
    // still untouched afterwards shows the view did not set it.
    constexpr float kUntouched[3] = {0.25f, 0.5f, 0.75f};
    for (const Row& row : rows) {
        g_bFrontFixed = row.fixed;
        g_crFrontColor = row.colour;
        g_bFrontAutoGradient = row.type == kFixedOnly ? 0 : 1;
        g_nGradientType = row.type;
        g_fLockFrontRot = row.start;
        const std::vector<int> random = PeekRandom(kSeed, 6);
        auto view = std::make_unique<CAquariumView>();
        std::copy(kUntouched, kUntouched + 3, view->m_fLightColor);
        plat::srand(kSeed);

        // The phase steps at the same rates as in the light colour code. Only modes 0 to 2 advance
        // it, so the unknown mode's phase stays put.
        const float step = row.type == kRainbow ? 0.001f : row.type == kPulse ? 0.03f : 0.01f;
        float p = row.start;
        std::set<int> sectors;
        for (int call = 1; call <= row.calls; ++call) {
            Expected e;
            // The fixed colour is the base. Rainbow replaces the OpenGL colour always but the
            // published one only inside a sector. Pulse and white noise replace both.
            if (row.fixed) {
                // The low byte is red, so 0x123456 gives red 0x56, green 0x34 and blue 0x12.
                const float fixed[3] = {(row.colour & 0xFF) / 255.0f, (row.colour >> 8 & 0xFF) / 255.0f,
                                        (row.colour >> 16 & 0xFF) / 255.0f};
                e = Both(fixed[0], fixed[1], fixed[2]);
            }
            int k = 0;
            if (row.type == kRainbow) {
                const Expected rainbow = RainbowAt(p, k);
                e.gl = rainbow.gl;
                if (rainbow.published.set) e.published = rainbow.published;
                sectors.insert(k);
            } else if (row.type == kPulse) {
                e = PulseAt(p);
            } else if (row.type == kWhiteNoise) {
                std::vector<int> jolt;
                // Call 100 takes random[0..2] and call 200 takes random[3..5].
                if (call % 100 == 0) jolt.assign(random.begin() + (call / 100 - 1) * 3, random.begin() + call / 100 * 3);
                e = WhiteNoiseAt(p, jolt);
            }
            if (row.type >= kRainbow && row.type <= kWhiteNoise) p = std::fmod(p + step, 10000.0f);

            glColor3fv(kUntouched);
            // A call that publishes nothing must leave the published colour at this snapshot.
            const float before[3] = {view->m_fLightColor[0], view->m_fLightColor[1], view->m_fLightColor[2]};
            view->ApplyLightColor();
            float current[4] = {};
            glGetFloatv(GL_CURRENT_COLOR, current);
            const std::string what = std::string(row.name) + ", call " + std::to_string(call) +
                                     (row.type == kRainbow ? ", sector " + std::to_string(k) : "");
            ExpectColour(current, e.gl.set ? e.gl.rgb : kUntouched, what + ", OpenGL colour");
            ExpectColour(view->m_fLightColor, e.published.set ? e.published.rgb : before, what + ", published");
            // Stops at the first failing call so one wrong formula does not flood the output.
            if (::testing::Test::HasFailure()) return;
        }
        // 420 steps of 0.001 take h from 0 to about 12.6, two turns of six sectors, so all of them
        // must appear.
        if (row.type == kRainbow && row.start == 0) {
            EXPECT_EQ(sectors, (std::set<int>{0, 1, 2, 3, 4, 5})) << row.name << ": every sector visited";
        }
        // From -0.05, h starts at -1.5 in the fallback. It crosses -1 after about 17 calls and
        // then lies in sector 0.
        if (row.start < 0) {
            EXPECT_TRUE(sectors.count(-1) && sectors.count(0)) << row.name;
        }
    }
}

}  // namespace
