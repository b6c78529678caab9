/*
 * Sets up and draws the neon tetra. The constructor seeds the wave slots and a small wobble limit
 * and step. Animate fills one frame's wave arrays, and DrawParts turns them into body bands, jaws,
 * fins, tail and eye. DrawJaws pads the head and jaw waves so their trailing columns keep still.
 * Draw passes its variant to DrawModelFrame.
 */
#include "models/FishNeonTetra.h"

#include <algorithm>

#include "models/FishNeonTetraMesh.h"

namespace mesh = FishNeonTetraMesh;

namespace {

// Slot 0 the body, 1 the mouth, 5 the pectoral fins, 7 the pelvic fins, 9
// the anal fin, 10 the tail.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.098174766f, 0.0f, 0.39269906f}, {1, 0.0f, 0.003f, 0.0f},
    {5, 0.13089968f, 0.01f, 0.39269906f}, {7, 0.15707962f, 0.03f, 0.39269906f},
    {9, 0.7853981f, 0.01f, 0.52359873f},  {10, 0.7853981f, 0.02f, 0.39269906f},
};

// The wander reset: the body's rhythm (its amplitude is the ramp's) and
// the pectoral fins'.
WaveParamSet TetraWaveParams() {
    WaveParamSet set;
    set.count = 2;
    set.params[0] = {0, 0.26179937f, 0.0f, 0.7853981f, true, true, true};
    set.params[1] = {5, 0.19634953f, 0.01f, 0.52359873f};
    return set;
}

}  // namespace

CFishNeonTetra::CFishNeonTetra()
    : CFishBase(ClassTraits([](FishTraits t) {
          return SlenderFishTraits(t, "CFishNeonTetra", kSegments, TetraWaveParams());
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishNeonTetra::Animate(Waves& w) {
    FillFinRamp1(w.jaw, 6);
    FlapMouth1(w.head, 7);
    BendBody(w.bend, kSegments, m_fYawTarget);
    // Slot 0's ramp from index 10 with step 0.01: indices 0 to 10 stay 0, and index 15 gets (15 -
    // 10) x 0.01 = 0.05. It is left unscaled because EmitBodyBands gets size as its last argument.
    FillWaveRamp(w.sway, kSegments, 0, 5, 10, 0.01f, false);
    FillWaveUnscaled(w.pectoral, 23, 5);
    FillWaveUnscaled(w.pelvic, 9, 7);
    FillWaveUnscaled(w.anal, 12, 9);
    FillWaveUnscaled(w.tail, 31, 10);
}

void CFishNeonTetra::DrawJaws(const Waves& w) {
    // The head's last column and the jaw's last three stay on the body.
    float headLift[7] = {};
    float jawDrop[7] = {};
    std::copy(w.head, w.head + 6, headLift);
    std::copy(w.jaw, w.jaw + 4, jawDrop);
    const float size = SizeFactor();
    EmitRigidBands(*this, mesh::kUpperHead, size, w.bend[0], headLift, size);
    // The negated size turns the jaw's wave into a drop, where the head's positive size lifts it.
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], jawDrop, -size);
}

void CFishNeonTetra::Draw(int variant) { DrawModelFrame(*this, variant); }

void CFishNeonTetra::DrawParts(const Waves& w, int variant) {
    const float size = SizeFactor();
    // Offsets only in y, so the pelvic and anal edges sway across the body at the fish's size.
    const MeshOffset sideways = {0.0f, size, 0.0f};
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway, size);
    DrawJaws(w);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(mesh::kDorsalSegments),
             Fin(mesh::kAdiposeFin, 15).Sways(size),
             Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 1, {size, size, size}),
             Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 0, sideways),
             Fin(mesh::kAnalFin, 0).OnSegments(mesh::kAnalSegments).Sways(size).Edge(w.anal, 1, sideways),
         })
        EmitFin(*this, fin, w.bend, w.sway);
    // Only variant 2 takes the deep-forked tail; every other variant draws the plain one on
    // segment 18.
    EmitTailOnSegment(*this, variant == 2 ? mesh::kDeepForkTailFin : mesh::kTailFin, w.bend, w.sway, 18, w.tail);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
}
