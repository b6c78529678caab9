/*
 * Draws one fish model from per-frame wave arrays: Draw stores the variant, Animate fills the jaw,
 * bend, body-sway and fin arrays, and the part drawers between OpenDrawFrame and CloseDrawFrame
 * read them. The variant must be stored before Animate runs, since the body sway's fill reads it.
 * Variant 0 draws the bending body, jaws, dorsal fin, one pair of side fins and the tail fin.
 * Variant 2 holds the body to the head's heading, curves its rear up and adds a second, turned
 * pair of side fins. Any other variant opens and closes an empty frame.
 */
#include "models/FishModel01.h"

#include "models/FishModel01Mesh.h"

namespace {

namespace mesh = FishModel01Mesh;

// The wave parameters a wander event restores, for slots 0, 3 and 5; count must match the entries
// filled.
WaveParamSet WanderReset() {
    WaveParamSet set;
    set.count = 3;
    set.params[0] = {0, 0.2617994f, 0.1f, 0.7853981f};
    set.params[1] = {3, 0.6283185f, 0.015f, 0.3926991f};
    set.params[2] = {5, 0.1963495f, 0.02f, 0.5235987f};
    return set;
}

constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.1963495f, 0.005f, 0.5235987f},
    {5, 0.3926991f, 0.03f, 0.5235987f}, {7, 0.1963495f, 0.02f, 1.5707963f},
    {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0.3141592f, 0.02f, 0.7853981f},
};

// Variant 2's rear half curves upward, and its tail end's side points
// reach back.
constexpr float kRigidRise[CFishModel01::kSegments] = {0, 0, 0, 0, -0.005f, 0.02f, 0.02f, 0.05f, 0.1f};
constexpr float kRigidTailReach = 0.05f;
// The second pair of side fins: the first pair moved back and toward the
// middle, drawn turned a quarter about y.
constexpr float kRearPairBack = 0.08f;
constexpr float kRearPairIn = 0.02f;

// Points round each body ring; a band lies between neighbouring points, so each side of the body
// has four bands.
constexpr int kRingPoints = 5;

}  // namespace

CFishModel01::CFishModel01()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel01";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.waveParams = WanderReset();
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

// Variant 2 starts the ramp one index later than the others, then doubles every value, so its sway
// is twice as wide; a ramp value of 0.01 becomes 0.02.
void CFishModel01::FillWaveRamp0ByVariant(float* out, int n) {
    const bool rigid = m_nVariant == 2;
    FillWaveRamp(out, n, 0, 5, rigid ? 6 : 5, 0.01f, true);
    if (rigid) {
        for (int i = 0; i < n; ++i) out[i] *= 2.0f;
    }
}

void CFishModel01::Animate(Waves& w) {
    FlapFin1Long(w.jawDrop, 10);
    FillFinRamp2Long(w.jawLift, 10);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0ByVariant(w.swing, kSegments);
    FillWave(w.tailWave, 15, 7);
    // The tail wave's columns 6 to 8 are zeroed after the fill, so that stretch of the edge holds
    // still.
    w.tailWave[6] = w.tailWave[7] = w.tailWave[8] = 0.0f;
    FillWave(w.pectoralWave, 8, 5, 4);
    // DrawSideFins reads only indices 1 to 6, so index 0 is kept at zero here.
    w.pectoralWave[0] = 0.0f;
    FillWave3(w.dorsalWave, 6);
}

void CFishModel01::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (variant == 0 || variant == 2) {
        DrawBody(w);
        // Both jaws are rigid at the head's heading; each takes its own per-column wave, with
        // opposite signs.
        EmitRigidBands(*this, mesh::kUpperJaw, SizeFactor(), w.segAngle[0], w.jawLift, 1.0f);
        EmitRigidBands(*this, mesh::kLowerJaw, SizeFactor(), w.segAngle[0], w.jawDrop, -1.0f);
        if (variant == 0) DrawDorsalFin(w);
        DrawSideFins(w, false);
        if (variant == 0) {
            EmitFin(*this, Fin(mesh::kTailFin, 8).Sways().Edge(w.tailWave, FinPart::kBothPoints, {0.0f, 0.0f, 1.0f}),
                    w.segAngle, w.swing);
        } else {
            // Variant 2 draws the side fins a second time as the rear pair, turned a quarter about
            // y; the push and pop keep that turn off anything drawn after.
            PushMatrix();
            Rotate(-90.0f, 0.0f, 1.0f, 0.0f);
            DrawSideFins(w, true);
            PopMatrix();
        }
    }
    CloseDrawFrame();
}

void CFishModel01::DrawBody(const Waves& w) {
    const float size = SizeFactor();
    const bool rigid = m_nVariant == 2;
    for (int band = 0; band + 1 < kRingPoints; ++band) {
        for (bool mirror : {false, true}) {
            EmitStrip(*this, &mesh::kBody[0][band], &mesh::kBody[0][band + 1], kSegments, kRingPoints, size, mirror,
                      [&](int i) {
                          StripColumn c;
                          // A rigid body gives every column the head's heading and a rise from
                          // kRigidRise scaled by size; otherwise each column takes its own
                          // segment's angle and no rise.
                          c.angle = w.segAngle[rigid ? 0 : i];
                          const float rise = rigid ? kRigidRise[i] * size : 0.0f;
                          c.first = {0.0f, w.swing[i], rise};
                          c.second = c.first;
                          // The side points are the ring's middle three.
                          if (rigid && i == kSegments - 1) {
                              if (band > 0) c.first.x = kRigidTailReach * size;
                              if (band + 1 < kRingPoints - 1) c.second.x = kRigidTailReach * size;
                          }
                          return c;
                      });
        }
    }
}

void CFishModel01::DrawDorsalFin(const Waves& w) {
    const float size = SizeFactor();
    for (int k = 0; k < 4; ++k) {
        // Each band spans rows k and k + 1 over three columns; its two edges shift sideways by
        // dorsalWave[k] and dorsalWave[k + 1], so the fin ripples row by row while column c
        // follows segment c's angle.
        EmitStrip(*this, &mesh::kDorsalFin[0][k], &mesh::kDorsalFin[0][k + 1], 3, 5, size, false, [&](int c) {
            StripColumn col;
            col.angle = w.segAngle[c];
            col.first.y = w.dorsalWave[k];
            col.second.y = w.dorsalWave[k + 1];
            return col;
        });
    }
}

void CFishModel01::DrawSideFins(const Waves& w, bool rearPair) {
    static const float kAxisX[3] = {1.0f, 0.0f, 0.0f};
    const float size = SizeFactor();
    // The front pair follows segment 1's angle, the rear pair segment 6's.
    const float bend = rearPair ? w.segAngle[6] : w.segAngle[1];
    // Row k of the table is fin row k + 1, which flaps by pectoralWave[k + 1].
    for (int k = 0; k < 5; ++k) {
        for (bool mirror : {false, true}) {
            const float side = mirror ? -1.0f : 1.0f;
            // Rear pair, side 1, size 1, wave 0.01: x 0.08, y 0.02 - 0.01 = 0.01, z -0.01; the
            // mirrored fin flips y and z. The front pair moves x and y by the wave in opposite
            // senses.
            const auto rowOffset = [&](int row) {
                const float wv = w.pectoralWave[row + 1];
                MeshOffset off;
                if (rearPair) {
                    off.x = kRearPairBack * size;
                    off.y = side * (kRearPairIn * size - wv);
                    off.z = -side * wv;
                } else {
                    off.x = side * wv;
                    off.y = -side * wv;
                }
                return off;
            };
            EmitStrip(
                *this, &mesh::kPectoralFin[0][k], &mesh::kPectoralFin[0][k + 1], 2, 6, size, mirror,
                [&](int c) {
                    StripColumn col;
                    col.keepBend = c > 0;
                    col.angle = bend;
                    col.first = rowOffset(k);
                    col.second = rowOffset(k + 1);
                    return col;
                },
                rearPair ? kAxisX : nullptr);
        }
    }
}
