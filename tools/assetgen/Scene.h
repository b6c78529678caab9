#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"
#include "Mask.h"
#include "Rng.h"

namespace assetgen {

// One picture being painted back to front, with what its painters share: the
// water alone (far things fade into it), the floor line (things stand on
// it), one reusable shape mask and the picture's own random numbers.
struct Scene {
    Scene(int width, int height, std::uint64_t seed);

    float W() const { return static_cast<float>(img.Width()); }
    float H() const { return static_cast<float>(img.Height()); }

    // Remembers the picture painted so far as the water colour to fade into.
    void KeepWater() { water = img; }
    Rgb Fog(Rgb c, int x, int y, float amount) const;
    // The floor's top edge at column x (the bottom edge before any floor).
    float FloorAt(float x) const;

    Image img;
    Image water;
    Mask mask;
    Rng rng;
    std::vector<float> floorLine;
};

// Darkens softly around an ellipse, the shade where a thing meets the floor.
void PaintContactShadow(Scene& s, float cx, float cy, float rx, float ry, float strength);
// Darkens the corners, as a lens would.
void PaintVignette(Scene& s, float strength);

}  // namespace assetgen
