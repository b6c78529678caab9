#pragma once

#include "engine/FishArray.h"

// Picking by OpenGL selection. A small proxy shape is drawn for one
// candidate at a time in selection mode under a square region around the
// cursor, with a 45-degree perspective of its own (aspect from the viewport,
// near 0.1, far 1000) after the current modelview matrix (the camera), and
// the first candidate that gives a hit wins, not the nearest. Every pass
// leaves both matrix stacks, the matrix mode and the render mode as it found
// them. The proxies are single immediate-mode quads.

constexpr float kNoPick = -10000.0f;
constexpr int kBarPickRegion = 15;
constexpr int kFishPickRegion = 50;

// One selection pass: whether drawProxy at point gives a hit under a region
// of region pixels centred on the cursor (mouseY counted down from the top
// of the viewport).
bool SelectionHit(int mouseX, int mouseY, int region, const float point[3], void (*drawProxy)());

// The coordinate (along axis) of the first bar under the cursor, or kNoPick.
float PickBar(const float (*bars)[3], int count, int axis, int mouseX, int mouseY, void (*drawProxy)());

// The bar proxies: a column 1 wide and 60 tall, a row 180 wide and 1 tall,
// one unit in front of the bar's point.
void DrawColumnBarProxy();
void DrawRowBarProxy();

// The first fish, in species then index order, of species first..last whose
// pick square lies under the cursor. Every fish is tested.
bool PickFirstFish(CFishArray* arrays, int first, int last, int mouseX, int mouseY, int& species, int& index);
