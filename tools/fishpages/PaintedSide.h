#pragma once

#include <GL/gl.h>

#include "engine/Species.h"

// A side view of a species whose model class is not built yet, painted with
// its skin on an outline typical of its class: the body (head to the left)
// takes the skin's body, the fins and tail its rims, where the generic skins
// carry the fin colours. Drawn into the viewport (x, y, width, height) of
// the current framebuffer over what is there.
void PaintSideFromSkin(FishModel model, GLuint skin, int x, int y, int width, int height);
