/*
 * Builds the identity and axis-angle rotation matrices, column-major, that bend fish meshes.
 */
#include "engine/FishMath.h"

#include <cmath>
#include <cstring>

double RadToDeg(double radians) { return radians * 180.0 * 0.3183099014828645; }

void MatrixIdentity(float matrix[16]) {
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(matrix, kIdentity, sizeof kIdentity);
}

float* BuildRotationMatrix(float m[16], float angleRad, float x, float y, float z) {
    const float len = std::sqrt(x * x + y * y + z * z);
    if (len == 0.0f) {
        MatrixIdentity(m);
        return m;
    }
    // The axis must be a unit vector, or the matrix would scale the mesh as well as turn it.
    x /= len;
    y /= len;
    z /= len;
    const float c = std::cos(angleRad);
    const float s = std::sin(angleRad);
    const float t = 1.0f - c;
    // For example, 90 degrees about (0, 0, 1) gives c = 0 and s = 1, so m[1] = 1 and m[4] = -1: x
    // turns into y.
    m[0] = x * x * t + c;
    m[1] = x * y * t + z * s;
    m[2] = x * z * t - y * s;
    m[4] = x * y * t - z * s;
    m[5] = y * y * t + c;
    m[6] = y * z * t + x * s;
    m[8] = x * z * t + y * s;
    m[9] = y * z * t - x * s;
    m[10] = z * z * t + c;
    // The translation stays zero, so the matrix only rotates about the origin.
    m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0f;
    m[15] = 1.0f;
    return m;
}
