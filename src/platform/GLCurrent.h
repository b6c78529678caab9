#pragma once

namespace plat {
// Leaves no rendering context current on this thread, so no stray GL call can
// reach a display's context between two operations.
void ReleaseCurrentContext();
}  // namespace plat
