/*
 * Switches the texture environment to replace around a single draw callback, only when it is
 * modulating by opaque white, and restores modulate afterwards.
 */
#include "scenery/Unmodulated.h"

#include <GL/gl.h>

namespace {

bool ModulatesByWhite() {
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    // With lighting on, the fragment colour can differ from the current colour.
    if (mode != GL_MODULATE || glIsEnabled(GL_LIGHTING)) return false;
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    for (GLfloat c : colour)
        if (c != 1.0f) return false;
    return true;
}

}  // namespace

void DrawUnmodulated(const std::function<void()>& draw) {
    const bool replace = ModulatesByWhite();
    if (replace) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    draw();
    if (replace) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}
