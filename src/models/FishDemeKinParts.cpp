/*
 * Draws CFishDemeKin's parts from the FishDemeKinMesh tables, scaling positions by m_nSize and
 * feeding the current waves into each strip column through a lambda. Several fins first call
 * SetBendMatrix and then copy that bend into every column with KeptBend(), so the matrix must be
 * set before the strip is emitted. Paired fins are drawn twice, once from the stored -y table and
 * once mirrored. Domes, ornaments and the cone are emitted unbent as plain quad strips.
 */
#include "models/FishDemeKin.h"

// The mesh parts of CFishDemeKin. Tables and waves are in table units and
// leave at the geometry scale k (m_nSize); a rigid part is drawn with a bend of 0 (no
// turn), the kind drawing's matrix giving it the fish's heading.
namespace mesh = FishDemeKinMesh;

namespace {

// A pair's strip of two-point columns on the stored side, then mirrored.
template <std::size_t C, class Pose>
void EmitPair(CFishBase& fish, const MeshGrid<C, 2>& fin, Pose pose) {
    // Each pair is drawn as the stored side first, then mirrored. The pose lambda gets the mirror
    // flag so it can flip the sign of a sideways wave offset.
    for (bool mirror : {false, true})
        EmitStrip(fish, &fin.at[0][0], &fin.at[0][1], static_cast<int>(C), 2, static_cast<float>(fish.m_nSize), mirror,
                  [&](int c) { return pose(c, mirror); });
}

}  // namespace

void CFishDemeKin::DrawBodySet(float sx, float sy, float sz) {
    const float k = static_cast<float>(m_nSize);
    const Waves& w = m_waves;
    const MeshScale scale(k * sx, k * sy, k * sz);
    EmitBodyBands(*this, mesh::kBody, scale, w.segAngle, w.body, k * sy);
    EmitRigidBands(*this, mesh::kLowerJaw, scale, w.segAngle[0], w.lowerJaw, -k * sz, {}, BandOrder::BandByBand);
    // The upper lip rises most at its edge, column 0.
    const float upper[3] = {w.upperJaw[2], w.upperJaw[1], w.upperJaw[0]};
    EmitRigidBands(*this, mesh::kUpperJaw, scale, w.segAngle[0], upper, k * sz, {}, BandOrder::BandByBand);
}

void CFishDemeKin::DrawHeadDomes(float sx, float sy, float sz) {
    const float k = static_cast<float>(m_nSize);
    // The domes take one bend, the mean of segments 2 and 3; for example, 0.1 and 0.3 give 0.2.
    const float bend = (m_waves.segAngle[2] + m_waves.segAngle[3]) / 2;
    EmitRigidBands(*this, mesh::kHeadDome, MeshScale(k * sx, k * sy, k * sz), bend);
}

void CFishDemeKin::DrawDorsalFin() {
    const float k = static_cast<float>(m_nSize);
    const Waves& w = m_waves;
    // Column c rides segment 6+c, so the ten dorsal columns span segment and body entries 6
    // through 15.
    EmitStrip(*this, &mesh::kDorsalFin.at[0][0], &mesh::kDorsalFin.at[0][1], 10, 2, k, false, [&](int c) {
        StripColumn col;
        col.angle = w.segAngle[6 + c];
        col.first.y = k * w.body[6 + c];
        col.second.y = col.first.y + w.dorsal[c];
        return col;
    });
}

void CFishDemeKin::DrawDorsalFinRigid(bool serrated) {
    const float k = static_cast<float>(m_nSize);
    // A zero bend is set first, so KeptBend() hands every column a column with no turn.
    SetBendMatrix(0.0f, 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &mesh::kDorsalFin.at[0][0], &mesh::kDorsalFin.at[0][1], 10, 2, k, false, [&](int c) {
        StripColumn col = KeptBend();
        // Every other ray is shorter: a saw-toothed edge.
        if (serrated && c % 2 == 1) col.second.z = -0.2f * k * mesh::kDorsalFin.at[c][1].z;
        return col;
    });
}

void CFishDemeKin::DrawFrontFins(bool rigid) {
    const float k = static_cast<float>(m_nSize);
    const Waves& w = m_waves;
    EmitPair(*this, mesh::kFrontFin, [&](int c, bool) {
        StripColumn col;
        // A rigid fin takes angle 0. Otherwise front-fin column c rides segment 6+c (6 to 13), and
        // its edge moves equally in x and y with the wave.
        col.angle = rigid ? 0.0f : w.segAngle[6 + c];
        col.second = {k * w.frontFin[c], k * w.frontFin[c], 0.0f};
        return col;
    });
}

void CFishDemeKin::DrawMidFins(bool rigid) {
    const float k = static_cast<float>(m_nSize);
    const Waves& w = m_waves;
    SetBendMatrix(rigid ? 0.0f : w.segAngle[8], 0.0f, 0.0f, 1.0f);
    EmitPair(*this, mesh::kMidFin, [&](int c, bool mirror) {
        // All 14 columns keep the segment-8 bend. Only columns 0 to 9 get a sideways edge offset,
        // its sign flipped on the mirrored fin.
        StripColumn col = KeptBend();
        // The trailing edge keeps still.
        if (c < 10) col.second.y = (mirror ? -k : k) * w.midFin[c];
        return col;
    });
}

void CFishDemeKin::DrawRearFins(bool rigid) {
    const float k = static_cast<float>(m_nSize);
    const Waves& w = m_waves;
    SetBendMatrix(rigid ? 0.0f : w.segAngle[11], 0.0f, 0.0f, 1.0f);
    EmitPair(*this, mesh::kRearFin, [&](int c, bool mirror) {
        StripColumn col = KeptBend();
        // The rear-fin root follows body entry 11, and the edge adds the rear wave on top, flipped
        // for the mirrored fin.
        col.first.y = k * w.body[11];
        col.second.y = col.first.y + (mirror ? -k : k) * w.rearFin[c];
        return col;
    });
}

void CFishDemeKin::DrawTailLobes(bool rigid) {
    const float k = static_cast<float>(m_nSize);
    const Waves& w = m_waves;
    SetBendMatrix(rigid ? 0.0f : w.segAngle[16], 0.0f, 0.0f, 1.0f);
    // Both lobes swing the same way, back and aside.
    EmitPair(*this, mesh::kTailLobe, [&](int c, bool) {
        StripColumn col = KeptBend();
        // The tail root follows body entry 15 while the bend comes from segment 16. The edge adds
        // tail[c] equally in x and y.
        col.first.y = k * w.body[15];
        col.second = {k * w.tail[c], col.first.y + k * w.tail[c], 0.0f};
        return col;
    });
}

void CFishDemeKin::DrawHeadDomeShape() {
    const float k = static_cast<float>(m_nSize);
    const auto& dome = mesh::kHeadDome.at;
    // Three bands join the four rings, base to pupil, across all 8 columns, with no normals or
    // skin coordinates.
    for (int band = 0; band < 3; ++band) {
        BeginPrimitive(GL_QUAD_STRIP);
        for (int c = 0; c < 8; ++c)
            for (int row : {band, band + 1}) {
                const MeshPoint& p = dome[c][row];
                const float pos[3] = {k * p.x, k * p.y, k * p.z};
                EmitUnbent(pos, nullptr, nullptr);
            }
        EndPrimitive();
    }
}

void CFishDemeKin::DrawOrnament(const mesh::Ornament& shape) {
    const float k = static_cast<float>(m_nSize);
    const auto emit = [&](int ring, int point) {
        const MeshPosition& p = shape.ring[ring][point];
        const float pos[3] = {k * p.x, k * p.y, k * p.z};
        EmitUnbent(pos, nullptr, shape.st[ring][point]);
    };
    // Seven bands join the eight rings. j runs to 18, and 18 % 18 returns to point 0 to close each
    // band.
    for (int ring = 0; ring < 7; ++ring) {
        BeginPrimitive(GL_QUAD_STRIP);
        for (int j = 0; j <= 18; ++j) {
            emit(ring, j % 18);
            emit(ring + 1, j % 18);
        }
        EndPrimitive();
    }
    // The two ends, each closed across its ring.
    for (int ring : {0, 7}) {
        BeginPrimitive(GL_QUAD_STRIP);
        // Point j is paired with 17-j, zipping the ring across itself: j=0 joins 0 with 17, and
        // j=8 joins 8 with 9.
        for (int j = 0; j < 9; ++j) {
            emit(ring, j);
            emit(ring, 17 - j);
        }
        EndPrimitive();
    }
}

void CFishDemeKin::DrawCone() {
    static const float kSkinPoint[2] = {FishDemeKinSkin::kConeS, FishDemeKinSkin::kConeT};
    // The cone is drawn at 0.3 of m_nSize, so m_nSize 80 gives k 24. All vertices share the one
    // skin point above.
    const float k = static_cast<float>(m_nSize * 0.3);
    for (int ring = 0; ring < 5; ++ring) {
        BeginPrimitive(GL_QUAD_STRIP);
        for (int j = 0; j < 11; ++j)
            for (int r : {ring, ring + 1}) {
                const MeshVertex& v = mesh::kCone.ring[r][j];
                const float pos[3] = {k * v.x, k * v.y, k * v.z};
                const float normal[3] = {v.nx, v.ny, v.nz};
                EmitUnbent(pos, normal, kSkinPoint);
            }
        EndPrimitive();
    }
}
