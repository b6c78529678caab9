#include <GL/gl.h>

#include "scenery/PropModels.h"

namespace {

// A scale, then 45 steps that each set their byte colour between a push and
// a pop; the list leaves the last step's colour behind.
GLuint BuildRamp(float sx, float sy, float sz, void (*colorOf)(int step)) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glScalef(sx, sy, sz);
    for (int k = 0; k < 45; ++k) {
        glPushMatrix();
        colorOf(k);
        glPopMatrix();
    }
    glEndList();
    return list;
}

GLubyte B(int value) { return static_cast<GLubyte>(value); }

}  // namespace

GLuint BuildColorRampList1() {
    return BuildRamp(0.6f, 0.5f, 0.6f, [](int k) { glColor3ub(B(3 * k + 50), B(4 * k + 50), B(3 * k + 50)); });
}

GLuint BuildColorRampList2() {
    return BuildRamp(0.5f, 0.6f, 0.6f, [](int k) { glColor3ub(B(200 - 3 * k), B(200 - 4 * k), B(180 - 2 * k)); });
}

GLuint BuildColorRampList3() {
    return BuildRamp(0.5f, 0.5f, 0.5f, [](int k) { glColor3ub(B(4 * k + 50), B(3 * k + 50), B(2 * k + 50)); });
}
