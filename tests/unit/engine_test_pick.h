#pragma once

// What the picking tests measure against, in a current GL context: the
// pixel a world point lands on under the pick projection, and a pick by real
// OpenGL selection, as the program once did it.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "engine/PickVolume.h"

// The window pixel (y down) the camera and the pick projection's 45-degree
// perspective put the world point at.
inline void PixelOf(float x, float y, float z, int& px, int& py) {
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, double(viewport[2]) / viewport[3], 0.1, 1000.0);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    GLdouble wx, wy, wz;
    gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    px = static_cast<int>(std::lround(wx));
    py = viewport[3] - static_cast<int>(std::lround(wy));
}

inline void DrawProxy(const ProxyQuad& quad) {
    glBegin(GL_QUADS);
    for (const float* corner : quad) glVertex3fv(corner);
    glEnd();
}

// One selection pass: whether drawProxy at point gives a hit under a region
// of region pixels centred on the cursor (mouseY counted down from the top
// of the viewport), with a 45-degree perspective of its own after the
// current modelview matrix.
inline bool SelectionHit(int mouseX, int mouseY, int region, const float point[3], void (*drawProxy)()) {
    constexpr int kSelectBufferSize = 512;
    glPushMatrix();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLuint buffer[kSelectBufferSize];
    glSelectBuffer(kSelectBufferSize, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(mouseX, viewport[3] - mouseY, region, region, viewport);
    const double height = viewport[3] - viewport[1];
    const double aspect = height != 0 ? (viewport[2] - viewport[0]) / height : 1.0;
    gluPerspective(45.0, aspect, 0.1, 1000.0);

    glMatrixMode(GL_MODELVIEW);
    glTranslatef(point[0], point[1], point[2]);
    drawProxy();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const GLint hits = glRenderMode(GL_RENDER);
    glPopMatrix();
    return hits > 0;
}
