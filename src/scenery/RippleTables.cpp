/*
 * Fills the ripple's direction table and amplitude table once, during this file's static
 * initialisation, rounding each stored double to six significant digits.
 */
#include "scenery/RippleTables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

RippleVector g_rippleVectors[kRippleCells][kRippleCells];
double g_rippleAmplitude[kRippleAmplitudes];

namespace {

// The tables are kept to six significant digits, as written-out constants
// would be.
double SixDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return std::strtod(text, nullptr);
}

void BuildVectors() {
    for (int a = 0; a < kRippleCells; ++a) {
        for (int b = 0; b < kRippleCells; ++b) {
            const float x = a / 31.0f, y = b / 31.0f;
            const float l = std::sqrt(x * x + y * y);
            RippleVector& v = g_rippleVectors[a][b];
            v.dx = (a || b) ? SixDigits(x / l) : 0.0;
            v.dy = (a || b) ? SixDigits(y / l) : 0.0;
            // Offset (31, 0) gives l = 1 and r = 800; offset (3, 4) gives l = 5/31 and r = 129.
            v.r = static_cast<int>(l * 800.0f);
        }
    }
}

void BuildAmplitudes() {
    g_rippleAmplitude[0] = 0.0;
    for (int k = 1; k < kRippleAmplitudes; ++k) {
        // t falls from just under 1 at k = 1 to 0 at k = 2047, so the eighth power shrinks the
        // humps to 0 at the last entry.
        const double t = 1.0 - k / 2047.0;
        const double hump = 0.5 - 0.5 * std::cos(t * 2.0 * 3.1428571 * 18.0);
        g_rippleAmplitude[k] = SixDigits(hump * 0.125 * std::pow(t, 8.0));
    }
}

[[maybe_unused]] const bool g_tablesBuilt = (BuildVectors(), BuildAmplitudes(), true);

}  // namespace
