#pragma once

// For the scenery tests: an offscreen OpenGL context with a 1000 x 1000
// framebuffer to draw into, and a recorder that catches what a drawing call sends through
// OpenGL's feedback mode, after the pipeline has split quads and polygons
// into triangles.
#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine_test_gl.h"

class SceneryGl {
public:
    static constexpr int kSize = 1000;

    SceneryGl() {
        if (m_context.Available()) glViewport(0, 0, kSize, kSize);
    }
    bool Available() const { return m_context.Available(); }

private:
    TestGlContext m_context{kSize, kSize};
};

struct FeedbackTriangle {
    float v[3][3];  // window x, y, depth
    float Area() const {
        const float ax = v[1][0] - v[0][0], ay = v[1][1] - v[0][1];
        const float bx = v[2][0] - v[0][0], by = v[2][1] - v[0][1];
        return 0.5f * std::fabs(ax * by - ay * bx);
    }
};

struct Feedback {
    std::vector<FeedbackTriangle> triangles;
    int lines = 0;
    int points = 0;
};

// Runs draw in feedback mode, as the given kind of vertex, into buffer under
// a projection that keeps everything within +-1000 units in view; the
// matrices are restored. Returns the number of values written.
inline GLint RunInFeedback(GLenum kind, std::vector<GLfloat>& buffer, const std::function<void()>& draw) {
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), kind, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1000, 1000, -1000, 1000, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    draw();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const GLint used = glRenderMode(GL_RENDER);
    return used;
}

// Runs draw in feedback mode under a projection that keeps everything within
// +-1000 units in view (one unit is half a pixel); the matrices are restored.
inline Feedback RecordFeedback(const std::function<void()>& draw, std::size_t capacity = 1 << 20) {
    std::vector<GLfloat> buffer(capacity);
    const GLint used = RunInFeedback(GL_3D, buffer, draw);

    Feedback result;
    for (GLint i = 0; i < used;) {
        const int token = static_cast<int>(buffer[i]);
        if (token == GL_POLYGON_TOKEN) {
            const int n = static_cast<int>(buffer[i + 1]);
            if (n == 3) {
                FeedbackTriangle t;
                for (int k = 0; k < 9; ++k) t.v[k / 3][k % 3] = buffer[i + 2 + k];
                result.triangles.push_back(t);
            }
            i += 2 + 3 * n;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++result.lines;
            i += 7;
        } else if (token == GL_POINT_TOKEN) {
            ++result.points;
            i += 4;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 2;
        } else if (token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
            i += 4;
        } else {
            break;
        }
    }
    return result;
}

// A vertex as drawn: its place in the drawing's own units (under the same
// +-1000 projection as RecordFeedback) and its texture coordinate.
struct TexturedVertex {
    float x, y, z, s, t;
};

// Every vertex of the triangles that draw sends, with its texture coordinate.
inline std::vector<TexturedVertex> RecordTexturedVertices(const std::function<void()>& draw) {
    std::vector<GLfloat> buffer(1 << 16);
    const GLint used = RunInFeedback(GL_3D_COLOR_TEXTURE, buffer, draw);

    // Per vertex: window x, y, depth, colour (4), texture (4).
    constexpr int kVertexFloats = 11;
    std::vector<TexturedVertex> vertices;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (GLint i = 0; i < used && static_cast<int>(buffer[i]) == GL_POLYGON_TOKEN;) {
        const int n = static_cast<int>(buffer[i + 1]);
        for (int k = 0; k < n; ++k) {
            const GLfloat* v = &buffer[i + 2 + k * kVertexFloats];
            vertices.push_back({(v[0] - viewport[0]) / viewport[2] * 2000 - 1000,
                                (v[1] - viewport[1]) / viewport[3] * 2000 - 1000, (1 - 2 * v[2]) * 1000, v[7],
                                v[8]});
        }
        i += 2 + n * kVertexFloats;
    }
    return vertices;
}
