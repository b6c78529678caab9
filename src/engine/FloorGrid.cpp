/*
 * Fills the global floor grid in one pass, clipping both loops to the array while reporting
 * separately whether the requested size fits.
 */
#include "engine/FloorGrid.h"

#include <algorithm>
#include <cmath>

float g_floorGrid[kFloorGridSize][kFloorGridSize][3];

bool FillFloorGrid(int rows, int cols, int height) {
    const bool fits = static_cast<long long>(rows) * cols <= 1000000LL;
    if (cols <= 0) return fits;
    // Example height 10, cols 100: relief is 0.2, so column 0 swings by 20 and column 98, the last
    // one written, by 0.4.
    const float relief = 2.0f * height / cols;
    const int lastRow = std::min(rows, kFloorGridSize);
    const int lastCol = std::min(cols - 1, kFloorGridSize);
    for (int i = 0; i < lastRow; ++i) {
        for (int j = 0; j < lastCol; ++j) {
            float* p = g_floorGrid[i][j];
            p[0] = static_cast<float>(i - rows / 2);
            p[1] = static_cast<float>(std::cos((i + j) * 0.125) * ((cols - j) * relief));
            p[2] = static_cast<float>(j - cols);
        }
    }
    return fits;
}
