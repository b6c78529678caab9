#pragma once

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/FishBase.h"
#include "models/ClassSetup.h"
#include "models/MeshData.h"

// What the model classes share beyond the fish base and their constructors'
// setup (ClassSetup.h): the designed mesh data with the one way it leaves them.
// Every table point goes out through CFishBase::EmitVertex scaled by the
// fish's size, mirrored across the body when asked, with the frame's wave
// offsets added.

// The Draw of a model whose parts go out only while the fish is active (it
// moves either way): the variant kept, the frame's fills (Model::Animate),
// then Model::DrawParts inside the frame.
template <class Model>
void DrawModelFrame(Model& fish, int variant) {
    fish.m_nVariant = variant;
    typename Model::Waves w{};
    fish.Animate(w);
    fish.OpenDrawFrame();
    if (fish.m_bActive) fish.DrawParts(w, variant);
    fish.CloseDrawFrame();
}

// An offset in world units (already scaled), added after the point's
// scaled position.
struct MeshOffset {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The factor a mesh is drawn at along each axis: the fish's size, or a
// variant's proportions with it.
struct MeshScale {
    float x, y, z;
    constexpr MeshScale(float size) : x(size), y(size), z(size) {}
    constexpr MeshScale(float sx, float sy, float sz) : x(sx), y(sy), z(sz) {}
};

// Emits p at size, its y negated when mirror is set (the normal and the
// skin coordinate stay as stored, so both sides show the same skin). A mesh
// whose plane of symmetry lies off y = 0 is designed about 0 and moved
// there before the bend.
inline void EmitMeshPoint(CFishBase& fish, const MeshPoint& p, const MeshScale& size, bool mirror,
                          const MeshOffset& off = {}) {
    const float y = (mirror ? -p.y : p.y) + fish.Traits().meshMidplaneY;
    fish.EmitVertex(size.x * p.x + off.x, size.y * y + off.y, size.z * p.z + off.z, p.nx, p.ny, p.nz, p.s, p.t);
}

// The bend and offsets of one strip column: the bend matrix is set from
// angle about bendAxis before the column unless keepBend; first and second
// are added to the column's two points.
struct StripColumn {
    bool keepBend = false;
    float angle = 0.0f;
    MeshOffset first;
    MeshOffset second;
    // The second point bent on its own, by secondAngle: a fan whose root and
    // edge ride different segments.
    bool bendsApart = false;
    float secondAngle = 0.0f;
};

// A lip's ramp whose columns from `still` on keep still (the mouth's corner).
template <std::size_t N>
std::array<float, N> StillFrom(const float (&ramp)[N], std::size_t still) {
    std::array<float, N> held{};
    for (std::size_t c = 0; c < still && c < N; ++c) held[c] = ramp[c];
    return held;
}

// The value of a per-segment array at a segment position: the segment's own
// value, or the mean of the two neighbours for a position halfway between
// (4.5: segments 4 and 5).
inline float AtSegment(const float* values, float segment) {
    const int a = static_cast<int>(segment);
    return segment == static_cast<float>(a) ? values[a] : (values[a] + values[a + 1]) * 0.5f;
}

// A column of a fin along the body: it is bent by the heading at its segment
// position, both its points sway with the body there, and its first (outer)
// point adds the fin's own wave.
inline StripColumn FinColumnOnBody(const float* bend, const float* sway, float segment, float wave) {
    StripColumn c;
    c.angle = AtSegment(bend, segment);
    c.second.y = AtSegment(sway, segment);
    c.first.y = c.second.y + wave;
    return c;
}

// A column of a part that sits on one segment: the part has set the bend
// once, before its first strip.
inline StripColumn KeptBend() {
    StripColumn c;
    c.keepBend = true;
    return c;
}

// One strip over columns points of two table rows (strides in MeshPoints
// between columns), column c shaped by pose(c): a GL_QUAD_STRIP, or each
// column a line of its own (GL_LINES) or another primitive of point pairs.
template <class Pose>
void EmitStrip(CFishBase& fish, const MeshPoint* rowA, const MeshPoint* rowB, int columns, int stride,
               const MeshScale& size, bool mirror, Pose pose, const float bendAxis[3] = nullptr,
               unsigned primitive = GL_QUAD_STRIP) {
    static const float kZ[3] = {0.0f, 0.0f, 1.0f};
    const float* axis = bendAxis ? bendAxis : kZ;
    CFishBase::BeginPrimitive(primitive);
    for (int c = 0; c < columns; ++c) {
        const StripColumn col = pose(c);
        if (!col.keepBend) fish.SetBendMatrix(col.angle, axis[0], axis[1], axis[2]);
        EmitMeshPoint(fish, rowA[c * stride], size, mirror, col.first);
        if (col.bendsApart) fish.SetBendMatrix(col.secondAngle, axis[0], axis[1], axis[2]);
        EmitMeshPoint(fish, rowB[c * stride], size, mirror, col.second);
    }
    CFishBase::EndPrimitive();
}

// A pair of fins on one segment, mirrored across the midplane: the bend is
// set once, then the strip of `columns` two-point columns goes out on the
// stored side and mirrored, column c shaped by pose(c, mirrored).
template <class Pose>
void EmitFinPair(CFishBase& fish, const MeshPoint (*fin)[2], int columns, float bend, Pose pose) {
    fish.SetBendMatrix(bend, 0.0f, 0.0f, 1.0f);
    const float size = fish.SizeFactor();
    for (bool mirror : {false, true})
        EmitStrip(fish, &fin[0][0], &fin[0][1], columns, 2, size, mirror, [&](int c) { return pose(c, mirror); });
}

template <std::size_t C, class Pose>
void EmitFinPair(CFishBase& fish, const MeshGrid<C, 2>& fin, int columns, float bend, Pose pose) {
    EmitFinPair(fish, fin.at, columns, bend, pose);
}

// The order in which the bands of a part go out.
enum class BandOrder {
    SideAfterSide,  // every band on the stored side, then all of them mirrored
    BandByBand,     // each band on the stored side, then that band mirrored
    StoredSide,     // the stored side alone: a part in the midplane
    WholeRing,      // the table goes all the way round: every band once, unmirrored
};

// Calls emit(band, mirrored) for the bands between neighbouring rows of an
// R-row table, on the sides and in the order given.
template <class Emit>
void ForEachBand(std::size_t rows, BandOrder order, Emit emit) {
    if (order == BandOrder::BandByBand) {
        for (std::size_t band = 0; band + 1 < rows; ++band)
            for (bool mirror : {false, true}) emit(band, mirror);
        return;
    }
    for (bool mirror : {false, true}) {
        if (mirror && (order == BandOrder::StoredSide || order == BandOrder::WholeRing)) return;
        for (std::size_t band = 0; band + 1 < rows; ++band) emit(band, mirror);
    }
}

// Every band of a table as a strip, column c of band b shaped by
// pose(b, c, mirrored); the bend is the pose's (or the caller's, with
// KeptBend columns).
// Only the first `bands` bands go out when fewer are asked for.
template <std::size_t C, std::size_t R, class Pose>
void EmitBands(CFishBase& fish, const MeshGrid<C, R>& table, const MeshScale& size, BandOrder order, Pose pose,
               std::size_t bands = R - 1, unsigned primitive = GL_QUAD_STRIP) {
    ForEachBand(bands + 1, order, [&](std::size_t band, bool mirror) {
        EmitStrip(
            fish, &table.at[0][band], &table.at[0][band + 1], static_cast<int>(C), static_cast<int>(R), size, mirror,
            [&](int c) { return pose(band, c, mirror); }, nullptr, primitive);
    });
}

// A part that sits on one segment, such as a jaw or the eyes: the bend is
// set once, then every band between neighbouring rows of the table goes out
// on both sides in the given order. Every point of column c in the first
// liftedRows rows moves in z by lift[c] x liftScale (none when lift is
// null); every point of both sides moves by drift (an eye's wobble).
template <std::size_t C, std::size_t R>
void EmitRigidBands(CFishBase& fish, const MeshGrid<C, R>& table, const MeshScale& size, float bend,
                    const float* lift = nullptr, float liftScale = 1.0f, const MeshOffset& drift = {},
                    BandOrder order = BandOrder::SideAfterSide, std::size_t liftedRows = R) {
    fish.SetBendMatrix(bend, 0.0f, 0.0f, 1.0f);
    EmitBands(fish, table, size, order, [&](std::size_t band, int c, bool) {
        StripColumn col = KeptBend();
        col.first = col.second = drift;
        if (lift && band < liftedRows) col.first.z = drift.z + liftScale * lift[c];
        if (lift && band + 1 < liftedRows) col.second.z = drift.z + liftScale * lift[c];
        return col;
    });
}

// A mouth of two caps on segment 0 that take one unsized ramp: the upper
// rises, the lower sinks with its columns from `lowerStill` on held still.
template <std::size_t C1, std::size_t R1, std::size_t C2, std::size_t R2, std::size_t N>
void EmitLips(CFishBase& fish, const MeshGrid<C1, R1>& upper, const float* upperRamp, const MeshGrid<C2, R2>& lower,
              const float (&lowerRamp)[N], std::size_t lowerStill, const float* bend) {
    const float size = fish.SizeFactor();
    EmitRigidBands(fish, upper, size, bend[0], upperRamp, size);
    EmitRigidBands(fish, lower, size, bend[0], StillFrom(lowerRamp, lowerStill).data(), -size);
}

// A body of bands between neighbouring rows of the table, column c on
// segment c: each band on the stored side and then mirrored (or every band,
// then every mirror), every point of column c bent by bend[c] and swaying
// sideways by sway[c] x swayScale, so both halves move together. The top
// row (row 0) rises by topLift: a hump.
template <std::size_t C, std::size_t R>
void EmitBodyBands(CFishBase& fish, const MeshGrid<C, R>& table, const MeshScale& size, const float* bend,
                   const float* sway, float swayScale = 1.0f, BandOrder order = BandOrder::BandByBand,
                   float topLift = 0.0f) {
    EmitBands(fish, table, size, order, [&](std::size_t band, int c, bool) {
        StripColumn col;
        col.angle = bend[c];
        col.first.y = col.second.y = sway[c] * swayScale;
        if (band == 0) col.first.z = topLift;
        return col;
    });
}

// A tail fin on one segment: column c is an outline point, which sways
// with the next body column plus wave[c], and a root point, which sways with
// the segment's own column (unsized arrays, times the size).
template <std::size_t C>
void EmitTailOnSegment(CFishBase& fish, const MeshGrid<C, 2>& fin, const float* bend, const float* sway,
                       int segment, const float* wave) {
    fish.SetBendMatrix(bend[segment], 0.0f, 0.0f, 1.0f);
    const float size = fish.SizeFactor();
    EmitStrip(fish, &fin.at[0][0], &fin.at[0][1], static_cast<int>(C), 2, size, false, [&](int c) {
        StripColumn col = KeptBend();
        col.first.y = size * (sway[segment + 1] + wave[c]);
        col.second.y = size * sway[segment];
        return col;
    });
}
// How a variant reshapes a fin's points before the waves move them: each
// coordinate times scale, then shifted by shift plus the column's index
// times perColumn, and by oddColumns more on the odd columns (a frilled
// edge); all in size units.
struct PointReshape {
    MeshOffset scale = {1.0f, 1.0f, 1.0f};
    MeshOffset shift;
    MeshOffset perColumn;
    MeshOffset oddColumns;
};

struct FinReshape {
    PointReshape first;   // each column's first point
    PointReshape second;  // its second
};

// One fin of two-point columns and how it moves, as one row of a Draw:
//     Fin(mesh::kAnalFin, 7).Sways().Edge(w.anal, 1)
// A fin is bent by the body at its segment (or column c at segments[c],
// halfway positions taking the mean of two segments), may sway with the body
// there, and its own wave moves one or both points of each column along the
// given axes. A pair goes out on the stored side and then mirrored, the
// mirror's sideways wave negated (the body's sway moves both alike).
struct FinPart {
    static constexpr int kBothPoints = 2;

    const MeshPoint (*mesh)[2] = nullptr;
    int columns = 0;
    float segment = 0.0f;
    const float* segments = nullptr;
    bool sways = false;
    float swaySegment = -1.0f;  // the body segment it sways with, when not its own
    float outerSwaySegment = -1.0f;       // the outer points' own, when they follow another
    float swayScale = 1.0f;     // the sway array's values times this (the size, for an unsized sway)
    const float* swaySegments = nullptr;  // per column, when the sway follows other stations than the bend
    const float* edge = nullptr;
    int edgePoint = 0;
    MeshOffset along = {0.0f, 1.0f, 0.0f};
    bool paired = false;
    bool mirrorKeepsWave = false;  // the mirror's wave moves toward +y as the stored fin's does
    const FinReshape* reshape = nullptr;

    FinPart& OnSegments(const float* perColumn) {
        segments = perColumn;
        return *this;
    }
    FinPart& Sways(float scale = 1.0f) {
        sways = true;
        swayScale = scale;
        return *this;
    }
    FinPart& SwaysAt(float bodySegment, float scale = 1.0f) {
        sways = true;
        swaySegment = bodySegment;
        swayScale = scale;
        return *this;
    }
    FinPart& SwaysOnSegments(const float* perColumn) {
        sways = true;
        swaySegments = perColumn;
        return *this;
    }
    FinPart& OuterSwaysAt(float bodySegment) {
        outerSwaySegment = bodySegment;
        return *this;
    }
    FinPart& Edge(const float* wave, int point, const MeshOffset& axes = {0.0f, 1.0f, 0.0f}) {
        edge = wave;
        edgePoint = point;
        along = axes;
        return *this;
    }
    FinPart& Paired() {
        paired = true;
        return *this;
    }
    // A pair whose mirror takes the wave unmirrored: one fin closes on the
    // body while the other opens.
    FinPart& PairedSameWave() {
        paired = true;
        mirrorKeepsWave = true;
        return *this;
    }
    FinPart& Reshaped(const FinReshape& shape) {
        reshape = &shape;
        return *this;
    }
};

template <std::size_t C>
FinPart Fin(const MeshGrid<C, 2>& mesh, float segment) {
    FinPart f;
    f.mesh = mesh.at;
    f.columns = static_cast<int>(C);
    f.segment = segment;
    return f;
}

// Emits one fin under the body's bend and sway arrays (one value per
// segment), at the fish's size or at the given scale. The sway and the
// fin's wave are world offsets, or model units times waveScale (the size)
// for a class whose fills leave out the size.
void EmitFin(CFishBase& fish, const FinPart& fin, const float* bend, const float* sway, float waveScale = 1.0f);
void EmitFinAt(CFishBase& fish, const FinPart& fin, const float* bend, const float* sway, const MeshScale& scale,
               float waveScale = 1.0f);

// A fish made of rows: its body swaying column by column, the upper jaw
// lifted and the lower sunk by their ramps on segment 0, its fins under the
// body's bend and sway, then the eyes on segment 0. Waves holds the frame's
// segAngle, body, upperJaw and lowerJaw.
template <class Waves, class Body, class UpperJaw, class LowerJaw, class Eye>
void EmitJawedFish(CFishBase& fish, const Waves& w, const Body& body, const UpperJaw& upperJaw,
                   const LowerJaw& lowerJaw, std::initializer_list<FinPart> fins, const Eye& eye) {
    const float size = fish.SizeFactor();
    EmitBodyBands(fish, body, size, w.segAngle, w.body);
    EmitRigidBands(fish, upperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(fish, lowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    for (const FinPart& fin : fins) EmitFin(fish, fin, w.segAngle, w.body);
    EmitRigidBands(fish, eye, size, w.segAngle[0]);
}
