/*
 * Caches display lists per shape kind in singly linked chains keyed by exact parameter values.
 * DrawWireCone looks up its list and replays it, or pushes a new node and compiles the cone into
 * it.
 */
#include "scenery/WireCone.h"

#include <GL/glu.h>

ShapeListNode* g_shapeLists[kShapeKinds] = {};

int SameShapeParams(const double* a, const double* b, int count) {
    for (int k = 0; k < count; ++k)
        if (a[k] != b[k]) return 0;
    return 1;
}

GLuint FindShapeList(int kind, const double* params, int count) {
    // Walks from the newest node. The comparison is exact, so 1.0 and 1.0000001 get separate
    // lists.
    for (const ShapeListNode* node = g_shapeLists[kind]; node; node = node->next)
        if (node->count == count && SameShapeParams(node->params, params, count)) return node->list;
    return 0;
}

GLuint NewShapeList(int kind, double* params, int count) {
    g_shapeLists[kind] = new ShapeListNode{glGenLists(1), g_shapeLists[kind], count, params};
    return g_shapeLists[kind]->list;
}

void DrawWireCone(double base, double height) {
    double* params = new double[2]{base, height};
    if (const GLuint list = FindShapeList(kWireConeKind, params, 2)) {
        glCallList(list);
        // On a hit, the found node already owns an equal array, so this copy is freed.
        delete[] params;
        return;
    }
    glNewList(NewShapeList(kWireConeKind, params, 2), GL_COMPILE_AND_EXECUTE);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricDrawStyle(quadric, GLU_LINE);
        gluCylinder(quadric, base, 0.0, height, 15, 10);
        gluDeleteQuadric(quadric);
    }
    glEndList();
}
