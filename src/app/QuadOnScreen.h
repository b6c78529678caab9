#pragma once

// Where a textured quad lands on the screen, worked out from the matrices
// before it is drawn. The background picture uses it to pick the cheapest
// way to draw that gives the same pixels.

// A parallelogram in object space: corner 0 has texture coordinate (0, 0),
// corner 1 (1, 0), corner 3 (0, 1); corner 2 completes it.
struct TexturedQuad {
    float corners[4][3];
    int texWidth, texHeight;
};

// The matrices as OpenGL returns them (column by column) and the viewport.
struct ScreenTransform {
    double modelview[16];
    double projection[16];
    int viewport[4];
};

struct QuadOnScreen {
    // Every corner lies in front of the eye; without that nothing below holds.
    bool inFront = false;
    // The largest number of texels one pixel step crosses anywhere on the
    // quad (OpenGL's scale factor rho): at most 1 means the picture is
    // magnified everywhere.
    double maxTexelsPerPixel = 0;
    // The quad covers the whole viewport with a margin of a few pixels.
    bool coversViewport = false;
    // Every point of the quad lies between the near and far planes, clear
    // of both, so none of it is clipped away by depth and all of it passes a
    // less-than depth test against a cleared depth buffer.
    bool withinDepthRange = false;
};

QuadOnScreen MeasureQuad(const TexturedQuad& quad, const ScreenTransform& transform);

// The current context's matrices and viewport.
ScreenTransform CurrentScreenTransform();
