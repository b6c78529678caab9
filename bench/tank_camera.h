#pragma once

// The program's camera on a display of the given size: looking from just in
// front of the tank toward -z, with the depth test on.
#include <GL/gl.h>
#include <GL/glu.h>

inline void SetTankCamera(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(width) / height, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, -1, 0, 0, -500, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
}
