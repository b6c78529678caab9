#include "models/FishGuppyBlueGrass.h"

#include <algorithm>

#include "models/FishGuppyBlueGrassMesh.h"

namespace {

namespace mesh = FishGuppyBlueGrassMesh;

// Slot 0 the body, 1 and 2 the mouth, 3 the dorsal (and anal) fin, 4 the
// pectorals, 6 the pelvics, 8 the tail; 5, 7, 9 and 10 drive nothing.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.01f, 0.52359873f}, {2, 0.0f, 0.005f, 0.0f},
    {3, 0.7853981f, 0.02f, 0.52359873f},  {4, 0.13089968f, 0.02f, 0.39269906f},
    {5, 0.13089968f, 0.05f, 0.39269906f}, {6, 0.15707962f, 0.005f, 0.39269906f},
    {7, 0.19634953f, 0.01f, 0.52359873f}, {8, 0.31415924f, 0.05f, 0.52359873f},
};

// A wander event sets slots 3 to 10, the tail's included.
constexpr WaveParam kReset[] = {
    {3, 0.7853981f, 0.02f, 0.52359873f},
    {4, 0.13089968f, 0.02f, 0.39269906f},
    {5, 0.13089968f, 0.05f, 0.39269906f},
    {6, 0.15707962f, 0.01f, 0.39269906f},
    {7, 0.19634953f, 0.01f, 0.52359873f},
    {8, 0.31415924f, 0.05f, 0.52359873f},
    {9, 0.7853981f, 0.03f, 0.52359873f},
    {10, 0.7853981f, 0.03f, 0.52359873f},
};

// The jaws' ramps fall off from the front, the last value 0.
constexpr CFishBase::FinRamp kJawRamp = {false, false, 0, true};
constexpr int kMouthFlip = 50;  // the mouth flips on every 52nd frame

// The dorsal fin's columns ride these segments; the anal fin's are the same
// from the second on.
constexpr float kDorsalSegments[9] = {17, 18, 19, 20, 21, 22, 21, 21, 21};

}  // namespace

CFishGuppyBlueGrass::CFishGuppyBlueGrass()
    : CFishBase(ClassTraits([](FishTraits t) {
          t = DriftingEyeTraits(t, "CFishGuppyBlueGrass", kSegments, 11, 0.610842f, 0.23883f, kReset,
                                BendHead::CopyNext);
          // While feeding the head steps 5 to 7 and the body catches up by 4
          // to 6 each call; at a side wall the body catches up at once.
          t.bend.feedHeadStep = 5;
          t.bend.feedHeadStepRandom = 3;
          t.bend.feedSettleStep = 4;
          t.bend.feedSettleStepRandom = 3;
          t.bend.settleWallStepIsTarget = true;
          t.bend.copySegment1To2 = true;
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
    InitEyeDrift(*this);
}

void CFishGuppyBlueGrass::Animate(Waves& w) {
    m_fYaw = std::clamp(m_fYaw, -360.0f, 360.0f);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 12, 13, 0.0038461538f, false);
    FillWaveUnscaled(w.dorsal, 9, 3, 3);
    FillWaveUnscaled(w.pectoral, 12, 4);
    FillWaveRamp(w.pelvic, 7, 6, 7, 0, 0.01f, false);
    // The tail's middle spoke ripples as one.
    FillWaveUnscaled(w.tail, 37, 8, 3);
    std::fill(w.tail + 22, w.tail + 26, w.tail[21]);
    FillFinRamp(w.lowerJaw, 6, 2, kJawRamp);
    FlapFin(w.upperJaw, 4, 1, kJawRamp, kMouthFlip);
    Wobble(10, 2.0f);
}

void CFishGuppyBlueGrass::DrawDorsalFin(const Waves& w) {
    // Variant 7 draws it shorter and lower.
    const float size = SizeFactor();
    const bool short7 = m_nVariant == 7;
    const MeshGrid<9, 2>& fin = mesh::kDorsalFin;
    EmitStrip(*this, &fin.at[0][0], &fin.at[0][1], 9, 2, size, false, [&](int c) {
        StripColumn col = FinColumnOnBody(w.bend, w.body, kDorsalSegments[c], 0.0f);
        col.first.y *= size;
        col.second.y = col.first.y + w.dorsal[c] * size;
        if (short7) {
            col.first.x = -0.2f * fin.at[c][0].x * size;
            col.first.z = -0.4f * fin.at[c][0].z * size;
            col.second.x = -0.2f * fin.at[c][1].x * size;
            col.second.z = -0.4f * fin.at[c][1].z * size;
        }
        return col;
    });
}

void CFishGuppyBlueGrass::DrawAnalFin(const Waves& w) {
    // The dorsal fin's table from its second column, lowered under the
    // belly: a long fin in variant 5, a short one in 7.
    const float size = SizeFactor();
    const float rootDrop = m_nVariant == 5 ? 0.1f : 0.2f;
    const float edgeDrop = m_nVariant == 5 ? 0.5f : 0.31f;
    const MeshGrid<9, 2>& fin = mesh::kDorsalFin;
    EmitStrip(*this, &fin.at[1][0], &fin.at[1][1], 8, 2, size, false, [&](int c) {
        StripColumn col = FinColumnOnBody(w.bend, w.body, kDorsalSegments[c + 1], 0.0f);
        col.second.y *= size;
        col.first.y = col.second.y + w.dorsal[c + 1] * size;
        col.first.z = -rootDrop * size;
        col.second.z = -edgeDrop * size;
        return col;
    });
}

void CFishGuppyBlueGrass::DrawPelvicFins(const Waves& w) {
    // Both sway with body segment 16, their edges apart with the wave;
    // variant 5 has only the -y fin, moved forward onto segment 12.
    const float size = SizeFactor();
    const bool long5 = m_nVariant == 5;
    SetBendMatrix(w.bend[long5 ? 12 : 16], 0.0f, 0.0f, 1.0f);
    const MeshGrid<7, 2>& fin = mesh::kPelvicFin;
    for (bool mirrored : {false, true}) {
        if (mirrored && long5) break;
        EmitStrip(*this, &fin.at[0][0], &fin.at[0][1], 7, 2, size, mirrored, [&](int c) {
            StripColumn col = KeptBend();
            col.first.y = w.body[16] * size;
            col.second.y = col.first.y + (mirrored ? -w.pelvic[c] : w.pelvic[c]) * size;
            if (long5) {
                col.first.x = col.second.x = -0.1f * size;
                col.first.z = 0.04f * size;
                col.second.z = -0.2f * size;
            }
            return col;
        });
    }
}

void CFishGuppyBlueGrass::DrawTailFin(const Waves& w, bool alternative) {
    // Seven spokes, each column with its own ripple. The line tails of
    // variants 4 and 5 draw each column as one ray.
    const float size = SizeFactor();
    const int variant = m_nVariant;
    const MeshGrid<37, 2>& fin = mesh::kTailFin;
    const bool lines = !alternative && (variant == 4 || variant == 5);
    SetBendMatrix(w.bend[21], 0.0f, 0.0f, 1.0f);
    EmitStrip(
        *this, &fin.at[0][0], &fin.at[0][1], 37, 2, size, false,
        [&](int c) {
            StripColumn col = KeptBend();
            col.first.y = w.body[21] * size;
            col.second.y = col.first.y + w.tail[c] * size;
            const bool even = c % 2 == 0;
            if (alternative && (variant == 5 || variant == 7)) {
                col.second.x = -0.1f * size;
                if (variant == 5 && even) col.second.x += 0.05f * size;
                if (variant == 7) col.second.z = -0.5f * fin.at[c][1].z * size;
            } else if (variant == 3) {
                col.first.z = fin.at[c][0].z * size;
                col.second.z = fin.at[c][1].z * size;
                if (even) col.second.x = 0.05f * size;
            } else if (variant == 4 && even) {
                col.second.x = 0.1f * size;
            }
            return col;
        },
        nullptr, lines ? GL_LINES : GL_QUAD_STRIP);
}

void CFishGuppyBlueGrass::DrawTurnedTails(const Waves& w) {
    // Variant 4 fans six more tails out about the model's y axis at +/-30,
    // 60 and 90 degrees; variant 5 two pairs of both forms at +/-15 and 30.
    if (m_nVariant == 4) {
        for (float turn : {30.0f, 60.0f, 90.0f}) {
            PushMatrix();
            Rotate(-turn, 0.0f, 1.0f, 0.0f);
            DrawTailFin(w, false);
            Rotate(2.0f * turn, 0.0f, 1.0f, 0.0f);
            DrawTailFin(w, false);
            PopMatrix();
        }
    } else if (m_nVariant == 5) {
        for (float turn : {15.0f, 30.0f}) {
            PushMatrix();
            Rotate(-turn, 0.0f, 1.0f, 0.0f);
            DrawTailFin(w, false);
            DrawTailFin(w, true);
            Rotate(2.0f * turn, 0.0f, 1.0f, 0.0f);
            DrawTailFin(w, false);
            DrawTailFin(w, true);
            PopMatrix();
        }
    }
}

void CFishGuppyBlueGrass::DrawEye(const Waves& w, bool mirrored) {
    // Three rings round the eye, then the pupil's diamond.
    const float size = SizeFactor();
    const MeshOffset drift = {m_fWobble * size, 0.0f, m_fWobble * size};
    const MeshGrid<9, 4>& eye = mesh::kEye;
    SetBendMatrix(w.bend[3], 0.0f, 0.0f, 1.0f);
    for (int band = 0; band < 3; ++band) {
        EmitStrip(*this, &eye.at[0][band], &eye.at[0][band + 1], 9, 4, size, mirrored, [&](int) {
            StripColumn col = KeptBend();
            col.first = col.second = drift;
            return col;
        });
    }
    BeginPrimitive(GL_QUADS);
    for (int i = 0; i < 4; ++i) EmitMeshPoint(*this, mesh::kPupil[i], size, mirrored, drift);
    EndPrimitive();
}

void CFishGuppyBlueGrass::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (variant == 7) Scale(0.8f, 1.0f, 1.5f);  // shorter and taller to the end of the frame
    const float size = SizeFactor();
    // This class's waves are in model units and scale with the mesh.
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size);
    if (variant != 4) DrawDorsalFin(w);
    if (variant == 5 || variant == 7) {
        PushMatrix();
        Scale(variant == 5 ? 1.5f : 0.4f, 1.0f, 1.0f);
        DrawAnalFin(w);
        PopMatrix();
    }
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -size, {}, BandOrder::BandByBand);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, size, {}, BandOrder::BandByBand);
    if (variant != 5) {
        // The rims sweep back and toward +y on both sides: one fin closes as
        // the other opens.
        EmitFin(*this, Fin(mesh::kPectoralFin, 12).PairedSameWave().Edge(w.pectoral, 1, {1.0f, 1.0f, 0.0f}), w.bend,
                w.body, size);
    }
    DrawPelvicFins(w);
    DrawTailFin(w, variant == 7);
    DrawTurnedTails(w);
    DrawEye(w, false);
    DrawEye(w, true);
    CloseDrawFrame();
}
