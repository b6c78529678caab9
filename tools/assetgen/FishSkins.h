#pragma once

#include "Image.h"

namespace assetgen {

// The skin of species 0..149. A species whose model class has a skin painter
// gets its skin painted to that class's layout; every other species a
// generic one: along the picture runs the body from head (left) to tail,
// across it from back (top) to belly. All shading is painted in, since the
// fish are drawn without lighting.
Image PaintFishSkin(int species);

}  // namespace assetgen
