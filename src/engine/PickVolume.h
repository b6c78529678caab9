#pragma once

// The volume a pick region sees, and whether a flat proxy shape reaches into
// it: the same answer OpenGL selection gives, worked out on the CPU.
//
// Selection reports a hit when any part of a primitive is left after clipping
// to the view volume. The pick projection is a square region of the viewport
// around the cursor, widened to the whole clip volume, over a 45-degree
// perspective (aspect from the viewport, near 0.1, far 1000), after the
// camera's modelview matrix. Clipping a proxy quad to that volume here gives
// the same hits without putting the driver into selection mode.

// A proxy quad: four corners in order, in the frame of its candidate point.
using ProxyQuad = float[4][3];

class PickVolume {
public:
    // The region is region x region pixels centred on the cursor (mouseY
    // counted down from the top of the viewport); modelview is the camera,
    // column-major as OpenGL returns it; viewport is x, y, width, height.
    PickVolume(const double modelview[16], const int viewport[4], int mouseX, int mouseY, int region);

    // Whether quad, translated to point, reaches into the volume. A quad
    // that only touches its boundary counts, as it does for selection.
    bool Reaches(const float point[3], const ProxyQuad& quad) const;

private:
    double m_clip[16] = {};  // world to clip coordinates, column-major
};
