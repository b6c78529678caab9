#include "engine/Picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr int kSelectBufferSize = 512;

void Quad(float x0, float y0, float x1, float y1, float z) {
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

}  // namespace

bool SelectionHit(int mouseX, int mouseY, int region, const float point[3], void (*drawProxy)()) {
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
    // A viewport with no height would divide by zero; it takes a square aspect.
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

float PickBar(const float (*bars)[3], int count, int axis, int mouseX, int mouseY, void (*drawProxy)()) {
    for (int i = 0; i < count; ++i)
        if (SelectionHit(mouseX, mouseY, kBarPickRegion, bars[i], drawProxy)) return bars[i][axis];
    return kNoPick;
}

void DrawColumnBarProxy() { Quad(-0.5f, -30.0f, 0.5f, 30.0f, 1.0f); }

void DrawRowBarProxy() { Quad(-90.0f, -0.5f, 90.0f, 0.5f, 1.0f); }

bool PickFirstFish(CFishArray* arrays, int first, int last, int mouseX, int mouseY, int& species, int& index) {
    bool found = false;
    for (int s = first; s <= last; ++s) {
        for (int i = 0; i < arrays[s].GetSize(); ++i) {
            const CFishBase& fish = arrays[s][i];
            const float point[3] = {fish.m_fX, fish.m_fY, fish.m_fZ};
            if (SelectionHit(mouseX, mouseY, kFishPickRegion, point, DrawPickQuad) && !found) {
                species = s;
                index = i;
                found = true;
            }
        }
    }
    return found;
}
