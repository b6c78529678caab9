/*
 * Runs the CPU picks against the camera and viewport OpenGL currently holds: each call reads them
 * back once, builds one PickVolume and tests candidates in order, stopping at the first hit.
 */
#include "engine/Picking.h"

#include <GL/gl.h>

namespace {

// The region around the cursor under the current camera and viewport.
PickVolume CurrentPickVolume(int mouseX, int mouseY, int region) {
    GLdouble camera[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, camera);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    return PickVolume(camera, viewport, mouseX, mouseY, region);
}

}  // namespace

float PickBar(const float (*bars)[3], int count, int axis, int mouseX, int mouseY, const ProxyQuad& proxy) {
    const PickVolume volume = CurrentPickVolume(mouseX, mouseY, kBarPickRegion);
    // Returns the bar's coordinate along axis, not its index, so the answer follows wherever the
    // sweep has carried the bars.
    for (int i = 0; i < count; ++i)
        if (volume.Reaches(bars[i], proxy)) return bars[i][axis];
    return kNoPick;
}

// Searches species first to last inclusive; species and index are written only on a hit.
bool PickFirstFish(CFishArray* arrays, int first, int last, int mouseX, int mouseY, int& species, int& index) {
    const PickVolume volume = CurrentPickVolume(mouseX, mouseY, kFishPickRegion);
    for (int s = first; s <= last; ++s) {
        for (int i = 0; i < arrays[s].GetSize(); ++i) {
            const CFishBase& fish = arrays[s][i];
            const float point[3] = {fish.m_fX, fish.m_fY, fish.m_fZ};
            if (volume.Reaches(point, kFishSquareProxy)) {
                species = s;
                index = i;
                return true;
            }
        }
    }
    return false;
}
