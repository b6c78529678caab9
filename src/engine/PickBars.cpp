#include "engine/PickBars.h"

namespace {

constexpr float kSweepStep = 0.5f;
constexpr float kTurnDistance = 5.0f;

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

void LayOutPickBars(PickBars& bars, float minX, float maxX, float minY, float maxY) {
    const int width = static_cast<int>(maxX - minX);
    const int height = static_cast<int>(maxY - minY);
    const int columnStep = width / kPickColumnCount;
    const int rowStep = static_cast<int>(height * 1.5) / 9;
    for (int c = 0; c < kPickColumnCount; ++c) {
        bars.columns[c][0] = minX + static_cast<float>(c * columnStep);
        bars.columns[c][1] = 0.0f;
        bars.columns[c][2] = -70.0f;
    }
    for (int r = 0; r < kPickRowCount; ++r) {
        bars.rows[r][0] = 0.0f;
        bars.rows[r][1] = minY + static_cast<float>(r * rowStep);
        bars.rows[r][2] = -70.0f;
    }
}

void SweepPickBars(PickBars& bars, float minX, float minY) {
    Sweep(bars.columns, kPickColumnCount, 0, minX, bars.columnsRising);
    Sweep(bars.rows, kPickRowCount, 1, minY, bars.rowsRising);
}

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
