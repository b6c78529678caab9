#pragma once

#include <cstddef>

// The designed mesh data of the model classes and how their skin
// coordinates follow from it, without OpenGL, so the asset generator and the
// tests read the same numbers the classes draw.
//
// A table stores what a designer chose: positions at size 1 (x along the
// body, head toward -x; y across; z up) and normals. Each part's skin
// coordinate (s 0..1, t 1..2 addresses the skin image once) follows from its
// position by the part's projection into its rectangle of the skin layout,
// worked out once when the program is compiled.

// One rectangle of a class's skin layout and what is painted there.
struct SkinRect {
    const char* part;
    float s0, s1;
    float t0, t1;
};

// One designed vertex: position and normal.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
};

// The position of a vertex of a flat part, whose every vertex shares one
// normal.
struct MeshPosition {
    float x, y, z;
};

struct MeshNormal {
    float nx, ny, nz;
};

// The normal of a fin in the midplane, on the stored -y side.
inline constexpr MeshNormal kMidplane{0.0f, -1.0f, 0.0f};

// A vertex with its skin coordinate, as the parts emit it.
struct MeshPoint {
    float x, y, z;
    float nx, ny, nz;
    float s, t;
};

// An affine projection of a rest position onto the skin:
// s = s[0] x + s[1] y + s[2] z + s[3], t alike, where y enters as |y| when
// absY is set (the stored -y side then maps as its mirror does). The result
// is held inside the skin picture's once-over (or the part's rectangle), so
// rounding never carries a point across its edge.
struct SkinMap {
    float s[4];
    float t[4];
    bool absY = false;
    float sMin = 0.0f, sMax = 1.0f;
    float tMin = 1.0f, tMax = 2.0f;
};

enum class Axis { X = 0, Y = 1, Z = 2 };

// Positions from `from` to `to` along axis cover one side of a skin
// rectangle (to may be below from: the picture then runs the other way).
struct Span {
    Axis axis;
    float from, to;
};

// The projection that lays the s span across the rectangle's s0..s1 and the
// t span across its t0..t1.
constexpr SkinMap Project(const SkinRect& r, const Span& s, const Span& t) {
    SkinMap m{{0, 0, 0, 0}, {0, 0, 0, 0}};
    const float ds = (r.s1 - r.s0) / (s.to - s.from);
    const float dt = (r.t1 - r.t0) / (t.to - t.from);
    m.s[static_cast<int>(s.axis)] = ds;
    m.s[3] = r.s0 - ds * s.from;
    m.t[static_cast<int>(t.axis)] = dt;
    m.t[3] = r.t0 - dt * t.from;
    m.sMin = r.s0;
    m.sMax = r.s1;
    m.tMin = r.t0;
    m.tMax = r.t1;
    return m;
}

constexpr float Within(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

constexpr MeshPoint Textured(const MeshVertex& v, const SkinMap& m) {
    const float y = m.absY && v.y < 0.0f ? -v.y : v.y;
    return {v.x,
            v.y,
            v.z,
            v.nx,
            v.ny,
            v.nz,
            Within(m.s[0] * v.x + m.s[1] * y + m.s[2] * v.z + m.s[3], m.sMin, m.sMax),
            Within(m.t[0] * v.x + m.t[1] * y + m.t[2] * v.z + m.t[3], m.tMin, m.tMax)};
}

// A part's table with its skin coordinates: C columns of R points each (a
// plain list of points has R = 1 and is indexed by point).
template <std::size_t C, std::size_t R = 1>
struct MeshGrid {
    MeshPoint at[C][R];

    constexpr const MeshPoint* operator[](std::size_t c) const { return at[c]; }
};

template <std::size_t N>
struct MeshGrid<N, 1> {
    MeshPoint at[N][1];

    constexpr const MeshPoint& operator[](std::size_t i) const { return at[i][0]; }
};

template <std::size_t C, std::size_t R>
constexpr MeshGrid<C, R> Textured(const MeshVertex (&v)[C][R], const SkinMap& m) {
    MeshGrid<C, R> g{};
    for (std::size_t c = 0; c < C; ++c)
        for (std::size_t r = 0; r < R; ++r) g.at[c][r] = Textured(v[c][r], m);
    return g;
}

// A part whose rows take their skin from projections of their own: a
// disc's belly and back, each seen from below or above.
template <std::size_t C, std::size_t R>
constexpr MeshGrid<C, R> Textured(const MeshVertex (&v)[C][R], const SkinMap (&rowMaps)[R]) {
    MeshGrid<C, R> g{};
    for (std::size_t c = 0; c < C; ++c)
        for (std::size_t r = 0; r < R; ++r) g.at[c][r] = Textured(v[c][r], rowMaps[r]);
    return g;
}

template <std::size_t N>
constexpr MeshGrid<N> Textured(const MeshVertex (&v)[N], const SkinMap& m) {
    MeshGrid<N> g{};
    for (std::size_t i = 0; i < N; ++i) g.at[i][0] = Textured(v[i], m);
    return g;
}

template <std::size_t C, std::size_t R>
constexpr MeshGrid<C, R> Textured(const MeshPosition (&p)[C][R], const MeshNormal& n, const SkinMap& m) {
    MeshGrid<C, R> g{};
    for (std::size_t c = 0; c < C; ++c)
        for (std::size_t r = 0; r < R; ++r) {
            const MeshPosition& q = p[c][r];
            g.at[c][r] = Textured({q.x, q.y, q.z, n.nx, n.ny, n.nz}, m);
        }
    return g;
}

// A variant's reshaped part: move(c, point) changes point `row` of each
// column c in place; every point keeps its skin coordinate, so the skin
// stretches with the shape (a longer tail, a fringed edge).
template <std::size_t C, std::size_t R, class Move>
constexpr MeshGrid<C, R> Reshaped(MeshGrid<C, R> grid, std::size_t row, Move move) {
    for (std::size_t c = 0; c < C; ++c) move(static_cast<int>(c), grid.at[c][row]);
    return grid;
}

// A body whose middle columns share one cross-section: each lofted column
// is its x, half-width, top and bottom, and ring point k of it sits at
// y = -halfWidth x out, z = bottom + (top - bottom) x up (the stored -y
// side). Its normals follow from the surface: lighting is off, so they only
// need to point outward. The columns at the head and the tail, which the
// ring does not fit, keep their own rows.
struct RingPoint {
    float out, up;
};

struct LoftColumn {
    float x, halfWidth, top, bottom;
};

namespace mesh_detail {

constexpr float Root(float v) {
    float r = v > 1.0f ? v : 1.0f;
    for (int i = 0; i < 40; ++i) r = 0.5f * (r + v / r);
    return r;
}

struct Vec {
    float x, y, z;
};

constexpr Vec Minus(const MeshPoint& a, const MeshPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace mesh_detail

// Each ring point k takes its skin by rowMaps[k]: a flat fish's back and
// belly, each laid out from its own midline.
template <std::size_t H, std::size_t L, std::size_t T, std::size_t R>
constexpr MeshGrid<H + L + T, R> Loft(const MeshVertex (&head)[H][R], const LoftColumn (&columns)[L],
                                      const MeshVertex (&tail)[T][R], const RingPoint (&ring)[R],
                                      const SkinMap (&rowMaps)[R]) {
    using mesh_detail::Minus;
    constexpr std::size_t C = H + L + T;
    MeshGrid<C, R> g{};
    for (std::size_t c = 0; c < H; ++c)
        for (std::size_t k = 0; k < R; ++k) g.at[c][k] = Textured(head[c][k], rowMaps[k]);
    for (std::size_t c = 0; c < T; ++c)
        for (std::size_t k = 0; k < R; ++k) g.at[H + L + c][k] = Textured(tail[c][k], rowMaps[k]);
    for (std::size_t c = 0; c < L; ++c) {
        const LoftColumn& col = columns[c];
        for (std::size_t k = 0; k < R; ++k) {
            const MeshVertex v = {col.x, -col.halfWidth * ring[k].out,
                                  col.bottom + (col.top - col.bottom) * ring[k].up, 0.0f, 0.0f, 0.0f};
            g.at[H + c][k] = Textured(v, rowMaps[k]);
        }
    }
    for (std::size_t c = H; c < H + L; ++c) {
        for (std::size_t k = 0; k < R; ++k) {
            const mesh_detail::Vec along = Minus(g.at[c + 1][k], g.at[c - 1][k]);
            const mesh_detail::Vec around = Minus(g.at[c][k + 1 < R ? k + 1 : k], g.at[c][k > 0 ? k - 1 : k]);
            // around runs from the back down the -y flank, along toward the
            // tail: around x along points out of the stored side.
            mesh_detail::Vec n = {around.y * along.z - around.z * along.y, around.z * along.x - around.x * along.z,
                                  around.x * along.y - around.y * along.x};
            const float length = mesh_detail::Root(n.x * n.x + n.y * n.y + n.z * n.z);
            MeshPoint& p = g.at[c][k];
            p.nx = n.x / length;
            p.ny = n.y / length;
            p.nz = n.z / length;
        }
    }
    return g;
}

template <std::size_t H, std::size_t L, std::size_t T, std::size_t R>
constexpr MeshGrid<H + L + T, R> Loft(const MeshVertex (&head)[H][R], const LoftColumn (&columns)[L],
                                      const MeshVertex (&tail)[T][R], const RingPoint (&ring)[R], const SkinMap& m) {
    SkinMap rowMaps[R] = {};
    for (std::size_t k = 0; k < R; ++k) rowMaps[k] = m;
    return Loft(head, columns, tail, ring, rowMaps);
}

template <std::size_t N>
constexpr MeshGrid<N> Textured(const MeshPosition (&p)[N], const MeshNormal& n, const SkinMap& m) {
    MeshGrid<N> g{};
    for (std::size_t i = 0; i < N; ++i) g.at[i][0] = Textured({p[i].x, p[i].y, p[i].z, n.nx, n.ny, n.nz}, m);
    return g;
}

// A part of another part's make: its own positions, the normals and skin
// coordinates of `like` point for point.
template <std::size_t C, std::size_t R>
constexpr MeshGrid<C, R> Moved(const MeshGrid<C, R>& like, const MeshPosition (&p)[C][R]) {
    MeshGrid<C, R> g = like;
    for (std::size_t c = 0; c < C; ++c)
        for (std::size_t r = 0; r < R; ++r) {
            g.at[c][r].x = p[c][r].x;
            g.at[c][r].y = p[c][r].y;
            g.at[c][r].z = p[c][r].z;
        }
    return g;
}
