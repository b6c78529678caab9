#pragma once

#include <cstdint>

#include "Scene.h"

// Reef life: branching coral, brain coral, sea fans and anemones.
namespace assetgen {

struct CoralLook {
    Rgb base, tip;
    float fog = 0.0f;
    std::uint32_t seed = 1;
};

void PaintBranchCoral(Scene& s, float x, float baseY, float height, const CoralLook& look);
void PaintBrainCoral(Scene& s, float cx, float baseY, float rx, float ry, const CoralLook& look);
void PaintSeaFan(Scene& s, float x, float baseY, float height, const CoralLook& look);
void PaintAnemone(Scene& s, float cx, float baseY, float size, const CoralLook& look);

}  // namespace assetgen
