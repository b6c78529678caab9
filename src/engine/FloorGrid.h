#pragma once

// The sea-floor point grid: x, y, z per point, indexed [row][column], rows
// along x and columns along z. Zero until filled.
constexpr int kFloorGridSize = 1000;
extern float g_floorGrid[kFloorGridSize][kFloorGridSize][3];

// Fills rows 0..rows-1 and columns 0..cols-2 with a gently waving floor:
// x = row - rows/2, y = cos((row + col) x 0.125) x (cols - col) x 2 height /
// cols, z = col - cols. Returns false when rows x cols exceeds the grid's
// million points; nothing is ever written past the grid.
bool FillFloorGrid(int rows, int cols, int height);
