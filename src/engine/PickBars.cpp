/*
 * Places and moves the invisible pick bars and latches the point a click maps to; the sweep
 * direction lives in the caller's PickSweep, so it persists between calls.
 */
#include "engine/PickBars.h"

namespace {

constexpr float kSweepStep = 0.5f;
constexpr float kTurnDistance = 5.0f;

// Example minimum 0: bar 0 below -5 sets rising, above 5 sets falling, and between the two the
// direction is kept.
void Sweep(float (*bars)[3], int count, int axis, float minimum, bool& rising) {
    for (int i = 0; i < count; ++i) {
        // Bar 0 decides for every bar, so on the pass in which its own step
        // carries it past a turning point the bars after it already turn.
        if (minimum - kTurnDistance > bars[0][axis]) rising = true;
        if (minimum + kTurnDistance < bars[0][axis]) rising = false;
        bars[i][axis] += rising ? kSweepStep : -kSweepStep;
    }
}

}  // namespace

void LayOutPickBars(float columns[kPickColumnCount][3], float rows[kPickRowCount][3], float minX, float maxX,
                    float minY, float maxY) {
    const int width = static_cast<int>(maxX - minX);
    const int height = static_cast<int>(maxY - minY);
    const int columnStep = width / kPickColumnCount;
    // Steps are truncated to whole units: a height of 30 gives 45 / 9 = 5 per row, and a width of
    // 97 gives 1 per column.
    const int rowStep = static_cast<int>(height * 1.5) / 9;
    for (int c = 0; c < kPickColumnCount; ++c) {
        columns[c][0] = minX + static_cast<float>(c * columnStep);
        columns[c][1] = 0.0f;
        columns[c][2] = -70.0f;
    }
    for (int r = 0; r < kPickRowCount; ++r) {
        rows[r][0] = 0.0f;
        rows[r][1] = minY + static_cast<float>(r * rowStep);
        rows[r][2] = -70.0f;
    }
}

void SweepPickBars(float columns[kPickColumnCount][3], float rows[kPickRowCount][3], float minX, float minY,
                   PickSweep& sweep) {
    Sweep(columns, kPickColumnCount, 0, minX, sweep.columnsRising);
    Sweep(rows, kPickRowCount, 1, minY, sweep.rowsRising);
}

// A coordinate outside the tank is ignored, and one already latched is not replaced until Clear.
void PickLatch::Offer(float xw, float yw, float minX, float maxX, float minY, float maxY) {
    if (!hasX && xw >= minX && xw <= maxX) {
        x = xw;
        hasX = true;
    }
    if (!hasY && yw >= minY && yw <= maxY) {
        y = yw;
        hasY = true;
    }
}
