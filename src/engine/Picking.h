#pragma once

#include "engine/FishArray.h"
#include "engine/PickVolume.h"

// Picking: a small proxy shape for one candidate at a time, placed at the
// candidate's point after the current modelview matrix (the camera), is
// tested against a square region around the cursor under a 45-degree
// perspective of its own, and the first candidate that reaches into it wins,
// not the nearest. The picks read the camera and the viewport from OpenGL
// and change no GL state. They give the hits OpenGL selection gives, worked
// out on the CPU: on Mesa 22.3 selection mode leaks a driver buffer of about
// half a megabyte per fish pass that picks, and a waiting Feed click picks on
// every pass.

constexpr float kNoPick = -10000.0f;
constexpr int kBarPickRegion = 15;
constexpr int kFishPickRegion = 50;

// The proxies: a column 1 wide and 60 tall and a row 180 wide and 1 tall,
// one unit in front of the bar's point; a 2 x 2 square one unit behind the
// fish's position, neither turned with the fish nor scaled by its size.
inline constexpr ProxyQuad kColumnBarProxy = {{-0.5f, -30.0f, 1.0f}, {0.5f, -30.0f, 1.0f}, {0.5f, 30.0f, 1.0f},
                                              {-0.5f, 30.0f, 1.0f}};
inline constexpr ProxyQuad kRowBarProxy = {{-90.0f, -0.5f, 1.0f}, {90.0f, -0.5f, 1.0f}, {90.0f, 0.5f, 1.0f},
                                           {-90.0f, 0.5f, 1.0f}};
inline constexpr ProxyQuad kFishSquareProxy = {{-1.0f, -1.0f, -1.0f}, {1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, -1.0f},
                                               {-1.0f, 1.0f, -1.0f}};

// The coordinate (along axis) of the first bar under a region of
// kBarPickRegion pixels around the cursor (mouseY counted down from the top
// of the viewport), or kNoPick.
float PickBar(const float (*bars)[3], int count, int axis, int mouseX, int mouseY, const ProxyQuad& proxy);

// The first fish, in species then index order, of species first..last whose
// square lies under a region of kFishPickRegion pixels around the cursor.
bool PickFirstFish(CFishArray* arrays, int first, int last, int mouseX, int mouseY, int& species, int& index);
