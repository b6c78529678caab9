#pragma once

#include <functional>

// Runs `draw`, letting the bound texture replace the fragment's colour
// instead of modulating it wherever the two give the same pixels: the
// texture environment modulates, lighting is off and the current colour is
// exactly opaque white, so every product would be the texel itself. The
// software rasteriser then skips interpolating the colour and multiplying
// by it at every pixel. In any other state `draw` runs as the state stands.
void DrawUnmodulated(const std::function<void()>& draw);
