#pragma once

#include "Image.h"

namespace assetgen {

// The skin of a species whose model class has a skin painter, painted to
// that class's layout; false (and nothing painted) for any other species.
bool PaintClassSkin(int species, Image& skin);

}  // namespace assetgen
