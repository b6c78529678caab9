#include "models/FishKihada.h"

#include "models/FishKihadaMesh.h"

namespace {

namespace mesh = FishKihadaMesh;

// Slot 0 the body, 1 the mouth, 3 the first dorsal, 6 the pectorals, 8 the
// pelvics, 12 the tail; the ramps of 0, 6 and 8 own their amplitudes.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.0f, 0.52359873f}, {1, 0.0f, 0.005f, 0.0f},
    {3, 0.19634953f, 0.01f, 0.52359873f}, {6, 0.15707962f, 0.0f, 0.39269906f},
    {8, 0.13089968f, 0.0f, 0.39269906f}, {12, 0.13089968f, 0.01f, 0.52359873f},
};

// A wander event quickens the first dorsal's ripple and the pelvics' beat.
constexpr WaveParam kReset[] = {
    {3, 0.7853981f, 0.02f, 0.52359873f},
    {6, 0.15707962f, 0.0f, 0.39269906f, true, true, true},
    {8, 0.31415924f, 0.0f, 0.52359873f, true, true, true},
};

constexpr int kMouthFlip = 20;  // the mouth flips on every 22nd frame

}  // namespace

CFishKihada::CFishKihada()
    : CFishBase(ClassTraits([](FishTraits t) {
          return DriftingEyeTraits(t, "CFishKihada", kSegments, 13, 0.410352f, 0.669032f, kReset, BendHead::Keep);
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
    InitEyeDrift(*this);
}

void CFishKihada::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 7, 10, 0.01f, false);
    // The tail's edge is held still at its two lobes' roots.
    FillWaveUnscaled(w.tail, 26, 12);
    w.tail[3] = 0.0f;
    w.tail[26 - 3] = 0.0f;
    FillWaveUnscaled3(w.dorsal, 14);
    FillWaveRamp(w.pectoral, 8, 6, 7, 0, 0.01f, false);
    FillWaveRamp(w.pelvic, 5, 8, 7, 0, 0.01f, false);
    FillFinRamp1(w.upperJaw, 4);
    FlapFin(w.lowerJaw, 4, 1, kRisingRamp, kMouthFlip);
    Wobble(10, 2.0f);
}

void CFishKihada::DrawDorsalFins(const Waves& w) {
    // The first fin bends along its length from segment 4 to segment 7 and
    // ripples along its top; the second leans its edge on segment 7, its
    // root on segment 8.
    const float size = SizeFactor();
    const MeshGrid<10, 2>& first = mesh::kFirstDorsalFin;
    EmitStrip(*this, &first.at[0][0], &first.at[0][1], 10, 2, size, false, [&](int c) {
        const float k = static_cast<float>(c) / 10.0f;
        StripColumn col;
        col.angle = (1.0f - k) * w.bend[4] + k * w.bend[7];
        col.first.y = w.dorsal[c] * size;
        return col;
    });
    const MeshGrid<6, 2>& second = mesh::kSecondDorsalFin;
    EmitStrip(*this, &second.at[0][0], &second.at[0][1], 6, 2, size, false, [&](int) {
        StripColumn col;
        col.angle = w.bend[7];
        col.bendsApart = true;
        col.secondAngle = w.bend[8];
        return col;
    });
}

void CFishKihada::DrawFinlets(const MeshGrid<20, 2>& row, const Waves& w) {
    // Finlet g blends from the middle of the body (segments 8 and 9) to the
    // tail root (12 and 13) in its heading and its sway.
    const float size = SizeFactor();
    EmitStrip(*this, &row.at[0][0], &row.at[0][1], 20, 2, size, false, [&](int c) {
        const float g = static_cast<float>(c / 2);
        const float front = 0.5f - 0.05f * g;
        const float back = 0.05f * g;
        StripColumn col;
        col.angle = front * (w.bend[8] + w.bend[9]) + back * (w.bend[12] + w.bend[13]);
        col.first.y = col.second.y = (front * (w.body[8] + w.body[9]) + back * (w.body[12] + w.body[13])) * size;
        return col;
    });
}

void CFishKihada::DrawPectoralFins(const Waves& w) {
    // Both fins beat up and down together; the leading edge rides segment 3,
    // the trailing edge segment 4.
    const float size = SizeFactor();
    const MeshGrid<7, 2>& fin = mesh::kPectoralFin;
    for (bool mirrored : {false, true}) {
        EmitStrip(*this, &fin.at[0][0], &fin.at[0][1], 7, 2, size, mirrored, [&](int c) {
            StripColumn col;
            col.angle = w.bend[3];
            col.bendsApart = true;
            col.secondAngle = w.bend[4];
            col.first.z = col.second.z = w.pectoral[c] * size;
            return col;
        });
    }
}

void CFishKihada::DrawTailFin(const Waves& w) {
    // The root rides segment 13, the trailing edge segment 14.
    const float size = SizeFactor();
    const MeshGrid<26, 2>& fin = mesh::kTailFin;
    EmitStrip(*this, &fin.at[0][0], &fin.at[0][1], 26, 2, size, false, [&](int c) {
        StripColumn col;
        col.angle = w.bend[13];
        col.bendsApart = true;
        col.secondAngle = w.bend[14];
        col.first.y = w.body[13] * size;
        col.second.y = (w.body[13] + w.tail[c]) * size;
        return col;
    });
}

void CFishKihada::DrawEye(const Waves& w, bool mirrored) {
    // Two fans of nine steps, each step a point and then another twice: the
    // pupil's centre round the pupil ring, then that ring round the rim.
    const float size = SizeFactor();
    const MeshOffset drift = {m_fWobble * size, 0.0f, m_fWobble * size};
    const MeshGrid<9, 3>& eye = mesh::kEye;
    SetBendMatrix(w.bend[0], 0.0f, 0.0f, 1.0f);
    for (int ring = 0; ring < 2; ++ring) {
        BeginPrimitive(GL_QUAD_STRIP);
        for (int step = 0; step < 9; ++step) {
            EmitMeshPoint(*this, eye.at[step][ring], size, mirrored, drift);
            EmitMeshPoint(*this, eye.at[step][ring + 1], size, mirrored, drift);
            EmitMeshPoint(*this, eye.at[step][ring + 1], size, mirrored, drift);
        }
        EndPrimitive();
    }
}

void CFishKihada::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // This class's waves are in model units and scale with the mesh.
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, size, {}, BandOrder::BandByBand);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -size, {}, BandOrder::BandByBand);
    DrawDorsalFins(w);
    DrawFinlets(mesh::kUpperFinlets, w);
    DrawPectoralFins(w);
    for (const FinPart& fin : {
             Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 0),
             Fin(mesh::kAnalFin, 8),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    DrawFinlets(mesh::kLowerFinlets, w);
    DrawTailFin(w);
    DrawEye(w, false);
    DrawEye(w, true);
    CloseDrawFrame();
}
