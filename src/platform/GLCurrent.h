#pragma once

namespace plat {
// Leaves no rendering context current on this thread, so no stray GL call can
// reach a display's context between two operations.
void ReleaseCurrentContext();

// True when the X server offers OpenGL at all (the GLX extension). Asked
// before any canvas is made: the framework's own checks assert without it.
bool ServerHasOpenGL();
}  // namespace plat
