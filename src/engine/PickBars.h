#pragma once

// The thin proxy bars that turn a click into a point of the tank. They are
// never shown; they sweep slowly to and fro so that within one swing a bar
// passes over every point between its neighbours, and picking tests which
// bar lies under the cursor.
constexpr int kPickColumnCount = 50;
constexpr int kPickRowCount = 10;

// The bars at rest: column c at x = minX + c x (width / 50), row r at
// y = minY + r x (1.5 height / 9), both in whole units, all at z -70.
void LayOutPickBars(float columns[kPickColumnCount][3], float rows[kPickRowCount][3], float minX, float maxX,
                    float minY, float maxY);

// Which way the bars move; kept for the whole run and shared by all displays.
struct PickSweep {
    bool columnsRising = false;
    bool rowsRising = true;
};

// One sweep step of 0.5. A direction turns 5 units either side of the
// minimum, judged by bar 0 before each bar's step.
void SweepPickBars(float columns[kPickColumnCount][3], float rows[kPickRowCount][3], float minX, float minY,
                   PickSweep& sweep);

// The point a waiting click has been mapped to: each coordinate is latched
// the first time a pick lands inside the tank and kept until used.
struct PickLatch {
    float x = 0.0f;
    float y = 0.0f;
    bool hasX = false;
    bool hasY = false;

    void Offer(float xw, float yw, float minX, float maxX, float minY, float maxY);
    bool Complete() const { return hasX && hasY; }
    void Clear() { hasX = hasY = false; }
};
