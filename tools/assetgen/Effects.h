#pragma once

#include "Image.h"

// The scenery's additive textures: black stays invisible when they are
// blended over the picture, so everything lives in the bright parts.
namespace assetgen {

Image PaintBubbleSprite();     // "Particle1": a clear bubble with a rim and a glint
Image PaintSoftBubbleSprite(); // "Particle2": a smaller, glowing bubble
Image PaintLightRay();         // "GuangXian": slanted rays, bright at the top, repeating sideways
Image PaintWaterTexture();     // "Water": a repeating rippled water surface
Image PaintLightSpots();       // "guangban0": repeating caustic light network

}  // namespace assetgen
