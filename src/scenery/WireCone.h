#pragma once

#include <GL/gl.h>

// Shapes drawn from display lists cached by their parameters: each kind keeps
// a chain of lists, newest first, that lives as long as the program.
struct ShapeListNode {
    GLuint list;
    ShapeListNode* next;
    int count;
    double* params;  // owned
};

constexpr int kShapeKinds = 16;
constexpr int kWireConeKind = 9;
extern ShapeListNode* g_shapeLists[kShapeKinds];

// The list of kind's first node built for exactly these parameters, or 0.
GLuint FindShapeList(int kind, const double* params, int count);
// 1 when the first count values are pairwise equal, else 0.
int SameShapeParams(const double* a, const double* b, int count);
// A new list name in a node that takes over params, put at the head of the
// kind's chain.
GLuint NewShapeList(int kind, double* params, int count);

// A wire-frame cone in the current colour and matrix: base circle of radius
// `base` at z = 0, tip at z = height. Compiled into a list on the first call
// with these values (and drawn while compiling), replayed afterwards.
void DrawWireCone(double base, double height);
