#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/FishArray.h"

// Pictures of one fish for the species gallery: the fish alone from the
// side and from above under the scene's black exponential fog, and its skin
// with the mesh's texture coordinates drawn over it. Every shot needs a
// current context whose framebuffer is at least the shot's size.

// An RGB picture, rows from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

enum class FishView { Side, Above };

// The fish of `fish` (one element, drawn with args), textured with skin.
Shot ShootFish(CFishArray& fish, const DrawArgs& args, GLuint skin, FishView view, int width, int height);

// The fish as it swims: a new fish of the class drawn frames times unseen
// (the random numbers as they come), then once more from the side, waves,
// bend, variant transforms and all.
Shot ShootSwimming(CFishArray& fish, const DrawArgs& args, GLuint skin, int frames, int width, int height);

// Every wave still, heading and pitch 0 (head toward -x), at the tank's
// origin, no wandering this frame: the fish lies straight with its fins
// spread as designed.
void PoseFish(CFishBase& fish);

// What draw draws (within 100 units of the origin), seen from the side
// without fog, fitted into the viewport (x, y, width, height) of the
// current framebuffer and drawn over what is there. draw runs twice, once
// to measure; it sets what it needs but the camera.
void DrawFittedSide(const std::function<void()>& draw, int x, int y, int width, int height);

// The fish from the side, in its own colours (no fog), fitted into the
// viewport (x, y, width, height) of the current framebuffer and drawn over
// what is there.
void DrawFishSide(CFishArray& fish, const DrawArgs& args, GLuint skin, int x, int y, int width, int height);

// The skin image with every primitive the fish draws outlined where it
// takes its texture from.
Shot ShootSkinLayout(CFishArray& fish, const DrawArgs& args, GLuint skin, int width, int height);
