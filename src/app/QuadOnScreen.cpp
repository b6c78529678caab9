#include "app/QuadOnScreen.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Pixels the projected quad must reach past each edge of the viewport before
// it counts as covering it: rasterisation rules at the very edge stay out of
// the question.
constexpr double kCoverMarginPixels = 2.0;
constexpr int kScaleSamples = 8;
// Normalised depth a point must stay inside: far enough from the planes that
// the rasteriser's rounding of depth cannot reach them.
constexpr double kDepthRangeLimit = 0.999;

struct Vec4 {
    double x, y, z, w;
};

Vec4 Multiply(const double m[16], const Vec4& v) {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vec4 ToClip(const ScreenTransform& t, const Vec4& v) { return Multiply(t.projection, Multiply(t.modelview, v)); }

// The quad in clip space as origin + s * u + t * v.
struct ClipQuad {
    Vec4 origin, u, v;
    Vec4 At(double s, double t) const {
        return {origin.x + s * u.x + t * v.x, origin.y + s * u.y + t * v.y, origin.z + s * u.z + t * v.z,
                origin.w + s * u.w + t * v.w};
    }
};

// Rho at texture coordinate (s, t): the window position's derivatives by s
// and t, inverted, give each pixel step's texel step.
double TexelsPerPixel(const ClipQuad& q, double s, double t, const TexturedQuad& quad, const int viewport[4]) {
    const Vec4 p = q.At(s, t);
    const double halfW = viewport[2] * 0.5, halfH = viewport[3] * 0.5, w2 = p.w * p.w;
    const double dxds = halfW * (q.u.x * p.w - p.x * q.u.w) / w2, dxdt = halfW * (q.v.x * p.w - p.x * q.v.w) / w2;
    const double dyds = halfH * (q.u.y * p.w - p.y * q.u.w) / w2, dydt = halfH * (q.v.y * p.w - p.y * q.v.w) / w2;
    const double det = dxds * dydt - dxdt * dyds;
    if (det == 0) return INFINITY;
    const double dsdx = dydt / det, dsdy = -dxdt / det, dtdx = -dyds / det, dtdy = dxds / det;
    const double tw = quad.texWidth, th = quad.texHeight;
    return std::max(std::hypot(tw * dsdx, th * dtdx), std::hypot(tw * dsdy, th * dtdy));
}

struct Point {
    double x, y;
};

double Cross(const Point& a, const Point& b, const Point& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The point lies inside the convex polygon by at least `margin` from every edge.
bool InsideBy(const Point (&polygon)[4], const Point& p, double margin) {
    const double orientation = Cross(polygon[0], polygon[1], polygon[2]) > 0 ? 1.0 : -1.0;
    for (int k = 0; k < 4; ++k) {
        const Point& a = polygon[k];
        const Point& b = polygon[(k + 1) % 4];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0 || orientation * Cross(a, b, p) / length < margin) return false;
    }
    return true;
}

}  // namespace

QuadOnScreen MeasureQuad(const TexturedQuad& quad, const ScreenTransform& transform) {
    const float* c0 = quad.corners[0];
    const float* c1 = quad.corners[1];
    const float* c3 = quad.corners[3];
    const ClipQuad q{ToClip(transform, {c0[0], c0[1], c0[2], 1}),
                     ToClip(transform, {c1[0] - c0[0], c1[1] - c0[1], c1[2] - c0[2], 0}),
                     ToClip(transform, {c3[0] - c0[0], c3[1] - c0[1], c3[2] - c0[2], 0})};
    static const double kCornerCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    QuadOnScreen result;
    const int* vp = transform.viewport;
    Point window[4];
    // A flat quad's depth is linear in window space: it lies within range
    // wherever its corners do.
    bool withinDepth = true;
    for (int k = 0; k < 4; ++k) {
        const Vec4 p = q.At(kCornerCoords[k][0], kCornerCoords[k][1]);
        if (!(p.w > 0)) return result;
        window[k] = {vp[0] + (p.x / p.w + 1) * vp[2] * 0.5, vp[1] + (p.y / p.w + 1) * vp[3] * 0.5};
        withinDepth = withinDepth && std::abs(p.z / p.w) < kDepthRangeLimit;
    }
    result.inFront = true;
    result.withinDepthRange = withinDepth;
    // Under perspective the scale drifts smoothly across a slanted quad;
    // a grid of samples finds its largest value to well within the margin
    // that callers leave below 1.
    for (int i = 0; i <= kScaleSamples; ++i)
        for (int j = 0; j <= kScaleSamples; ++j)
            result.maxTexelsPerPixel =
                std::max(result.maxTexelsPerPixel,
                         TexelsPerPixel(q, double(i) / kScaleSamples, double(j) / kScaleSamples, quad, vp));
    const Point viewCorners[4] = {{double(vp[0]), double(vp[1])},
                                  {double(vp[0] + vp[2]), double(vp[1])},
                                  {double(vp[0] + vp[2]), double(vp[1] + vp[3])},
                                  {double(vp[0]), double(vp[1] + vp[3])}};
    result.coversViewport = std::all_of(std::begin(viewCorners), std::end(viewCorners),
                                        [&](const Point& p) { return InsideBy(window, p, kCoverMarginPixels); });
    return result;
}

ScreenTransform CurrentScreenTransform() {
    ScreenTransform t{};
    glGetDoublev(GL_MODELVIEW_MATRIX, t.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, t.projection);
    glGetIntegerv(GL_VIEWPORT, t.viewport);
    return t;
}
