#include "engine/PickVolume.h"

#include <cmath>

namespace {

constexpr double kFieldOfView = 45.0;
constexpr double kNear = 0.1;
constexpr double kFar = 1000.0;

// A polygon in clip coordinates (x, y, z, w). A quad clipped by the six
// planes gains at most one corner per plane; the room to spare takes the
// corners rounding can add where corners lie on a plane.
struct ClipPolygon {
    static constexpr int kRoom = 16;
    double v[kRoom][4];
    int count = 0;

    void Add(const double corner[4]) {
        if (count == kRoom) return;
        for (int k = 0; k < 4; ++k) v[count][k] = corner[k];
        ++count;
    }
};

// product = a x b, both column-major.
void Multiply(const double a[16], const double b[16], double product[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a[4 * k + r] * b[4 * c + k];
            product[4 * c + r] = sum;
        }
}

// The pick projection. OpenGL keeps its matrices in single precision, so the
// entries are rounded as the driver stores them.
void PickProjection(const int viewport[4], int mouseX, int mouseY, int region, double projection[16]) {
    const double x = mouseX, y = viewport[3] - mouseY;
    const float scaleX = static_cast<float>(viewport[2] / double(region));
    const float scaleY = static_cast<float>(viewport[3] / double(region));
    const float shiftX = static_cast<float>((viewport[2] - 2 * (x - viewport[0])) / region);
    const float shiftY = static_cast<float>((viewport[3] - 2 * (y - viewport[1])) / region);
    const double pick[16] = {scaleX, 0, 0, 0, 0, scaleY, 0, 0, 0, 0, 1, 0, shiftX, shiftY, 0, 1};

    // A viewport with no height would divide by zero; it takes a square
    // aspect. One with no width has no perspective at all, as the GL utility
    // library leaves the matrix alone for a zero aspect.
    const double height = viewport[3] - viewport[1];
    const double aspect = height != 0 ? (viewport[2] - viewport[0]) / height : 1.0;
    if (aspect == 0) {
        for (int i = 0; i < 16; ++i) projection[i] = pick[i];
        return;
    }
    const double half = kFieldOfView / 2 * M_PI / 180;
    const double cotangent = std::cos(half) / std::sin(half);
    const double depth = kFar - kNear;
    const double perspective[16] = {static_cast<float>(cotangent / aspect), 0, 0, 0,
                                    0, static_cast<float>(cotangent), 0, 0,
                                    0, 0, static_cast<float>(-(kFar + kNear) / depth), -1,
                                    0, 0, static_cast<float>(-2 * kNear * kFar / depth), 0};
    Multiply(pick, perspective, projection);
}

// The signed distance of a clip-space point inside plane p: w + x, w - x,
// w + y, w - y, w + z, w - z.
double Inside(const double v[4], int plane) {
    const double coordinate = v[plane / 2];
    return plane % 2 == 0 ? v[3] + coordinate : v[3] - coordinate;
}

// Keeps the part of the polygon on the inner side of one plane.
ClipPolygon ClipBy(const ClipPolygon& in, int plane) {
    ClipPolygon out;
    for (int i = 0; i < in.count; ++i) {
        const double* a = in.v[i];
        const double* b = in.v[(i + 1) % in.count];
        const double da = Inside(a, plane), db = Inside(b, plane);
        if (da >= 0) out.Add(a);
        if ((da >= 0) != (db >= 0)) {
            const double t = da / (da - db);
            double crossing[4];
            for (int k = 0; k < 4; ++k) crossing[k] = a[k] + t * (b[k] - a[k]);
            out.Add(crossing);
        }
    }
    return out;
}

}  // namespace

PickVolume::PickVolume(const double modelview[16], const int viewport[4], int mouseX, int mouseY, int region) {
    double projection[16];
    PickProjection(viewport, mouseX, mouseY, region, projection);
    Multiply(projection, modelview, m_clip);
}

bool PickVolume::Reaches(const float point[3], const ProxyQuad& quad) const {
    ClipPolygon polygon;
    for (const float* corner : quad) {
        const double world[3] = {double(point[0]) + corner[0], double(point[1]) + corner[1],
                                 double(point[2]) + corner[2]};
        double clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] = m_clip[r] * world[0] + m_clip[4 + r] * world[1] + m_clip[8 + r] * world[2] + m_clip[12 + r];
        polygon.Add(clip);
    }
    for (int plane = 0; plane < 6 && polygon.count > 0; ++plane) polygon = ClipBy(polygon, plane);
    return polygon.count > 0;
}
