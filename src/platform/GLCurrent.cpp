#include "platform/GLCurrent.h"

#include <GL/glx.h>

namespace plat {
void ReleaseCurrentContext() {
    if (Display* dpy = glXGetCurrentDisplay()) glXMakeCurrent(dpy, None, nullptr);
}
}  // namespace plat
