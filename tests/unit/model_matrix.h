#pragma once

// The matrix calls of a fish's Draw followed by hand, as OpenGL defines
// glRotatef, glScalef, glTranslatef and its matrix stack, so a test can place
// what a model sends without asking OpenGL.
#include <array>
#include <cmath>
#include <vector>

#include "engine/VertexSink.h"

using Matrix = std::array<float, 16>;  // column-major, as OpenGL's
constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

inline Matrix Times(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) m[4 * c + r] += a[4 * k + r] * b[4 * c + k];
    return m;
}

inline Matrix Turn(float degrees, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0f) return kIdentity;
    x /= length, y /= length, z /= length;
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a), d = 1.0f - c;
    return {x * x * d + c,     y * x * d + z * s, x * z * d - y * s, 0,  // column by column
            x * y * d - z * s, y * y * d + c,     y * z * d + x * s, 0,
            x * z * d + y * s, y * z * d - x * s, z * z * d + c,     0,
            0,                 0,                 0,                 1};
}

// The point p (x, y, z, 1) through m.
inline std::array<float, 4> Transform(const Matrix& m, const float p[3]) {
    std::array<float, 4> out{};
    for (int r = 0; r < 4; ++r) out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    return out;
}

// The modelview stack a Draw's calls build, from a given matrix.
class CallStack {
public:
    explicit CallStack(const Matrix& start = kIdentity) : m_stack{start} {}

    // Follows a matrix call; colour and texture calls leave the stack alone.
    void Follow(const ModelCall& call) {
        const float* v = call.v;
        Matrix& top = m_stack.back();
        switch (call.kind) {
        case ModelCall::Push: m_stack.push_back(top); break;
        case ModelCall::Pop:
            if (m_stack.size() > 1) m_stack.pop_back();
            break;
        case ModelCall::Rotate: top = Times(top, Turn(v[0], v[1], v[2], v[3])); break;
        case ModelCall::Scale: top = Times(top, {v[0], 0, 0, 0, 0, v[1], 0, 0, 0, 0, v[2], 0, 0, 0, 0, 1}); break;
        case ModelCall::Translate: top = Times(top, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, v[0], v[1], v[2], 1}); break;
        case ModelCall::Color:
        case ModelCall::Texture: break;
        }
    }

    const Matrix& Top() const { return m_stack.back(); }
    std::size_t Depth() const { return m_stack.size(); }

private:
    std::vector<Matrix> m_stack;
};
