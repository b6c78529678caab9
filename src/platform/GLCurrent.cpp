/*
 * Unbinds the current GLX context, and reports GLX support only for an X11 default display; any
 * other display counts as none.
 */
#include "platform/GLCurrent.h"

#include <GL/glx.h>
#include <gdk/gdkx.h>

namespace plat {
void ReleaseCurrentContext() {
    if (Display* dpy = glXGetCurrentDisplay()) glXMakeCurrent(dpy, None, nullptr);
}

bool ServerHasOpenGL() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) return false;
    int errorBase = 0, eventBase = 0;
    return glXQueryExtension(gdk_x11_display_get_xdisplay(display), &errorBase, &eventBase);
}
}  // namespace plat
