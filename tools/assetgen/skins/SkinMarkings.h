#pragma once

#include <cstdint>

#include "skins/SkinLook.h"

namespace assetgen {

// Where a marking lies on the body: u along it (head 0, tail 1), w across
// it (belly 0, back 1), s and t in skin units (round spots are round there).
struct BodySpot {
    float u, w;
    float s, t;
};

// How much of the layer's colour covers the point, 0..1; `halo` receives
// the cover of the spots' pale rings.
float MarkingCover(const MarkingLayer& layer, const BodySpot& at, std::uint32_t seed, float* halo);

// Rows of overlapping scales: how much of a scale's rear rim lies at the
// point, 0..1 (0 everywhere for size 0).
float ScaleRim(float s, float t, float size);

}  // namespace assetgen
