/*
 * Builds the pale chub's model. The constructor sets the slender-fish traits over 18 segments, the
 * swimming state and the wave slots. Animate fills one frame's jaw, head, bend, sway and fin waves
 * into a Waves struct, and DrawParts turns those arrays into body, head, jaw, fin, tail and eye
 * geometry. Draw hands the frame to DrawModelFrame.
 */
#include "models/FishOikawa.h"

#include <algorithm>

#include "models/FishOikawaMesh.h"

namespace mesh = FishOikawaMesh;

namespace {

// Slot 0 the body, 1 the mouth, 3 the dorsal fin, 4 the pectoral fins, 7
// the pelvic fins, 8 the anal fin, 9 the tail.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.7853981f, 0.0f, 0.39269906f},   {1, 0.0f, 0.003f, 0.0f},
    {3, 0.6283185f, 0.02f, 0.39269906f},  {4, 0.13089968f, 0.02f, 0.39269906f},
    {7, 0.15707962f, 0.02f, 0.52359873f}, {8, 1.5707963f, 0.01f, 0.52359873f},
    {9, 0.7853981f, 0.01f, 0.52359873f},
};

// The wander reset: the body's rhythm (its amplitude is the ramp's) and
// the dorsal fin's.
WaveParamSet ChubWaveParams() {
    WaveParamSet set = StandardWaveParams();
    // Only the first two entries of the standard set survive a wander reset.
    set.count = 2;
    // Entry 0 keeps its amplitude because the sway ramp sets it instead.
    set.params[0].keepsAmp = true;
    return set;
}

}  // namespace

CFishOikawa::CFishOikawa()
    : CFishBase(ClassTraits([](FishTraits t) {
          return SlenderFishTraits(t, "CFishOikawa", kSegments, ChubWaveParams());
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishOikawa::Animate(Waves& w) {
    FillFinRamp1(w.jaw, 6);
    FlapMouth1(w.head, 6);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.sway, kSegments, 0, 5, 10, 0.02f, false);
    FillWaveUnscaled(w.dorsal, 10, 3);
    FillWaveUnscaled(w.pectoral, 20, 4);
    FillWaveUnscaled(w.pelvic, 17, 7);
    FillWaveUnscaled(w.anal, 45, 8);
    FillWaveUnscaled(w.tail, 31, 9);
}

void CFishOikawa::Draw(int variant) { DrawModelFrame(*this, variant); }

void CFishOikawa::DrawParts(const Waves& w, int variant) {
    // Only variant 1 switches to the fringed meshes; any other variant draws the plain fins and
    // tail.
    const bool fringed = variant == 1;
    const float size = SizeFactor();
    const MeshOffset sideways = {0.0f, size, 0.0f};
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway, size);
    EmitRigidBands(*this, mesh::kUpperHead, size, w.bend[0], w.head, size);
    // Only the first four jaw values are copied, so columns 4 and 5 stay zero and keep the jaw
    // joined to the body.
    float jawDrop[6] = {};  // the jaw's last two columns stay on the body
    std::copy(w.jaw, w.jaw + 4, jawDrop);
    // The negative scale turns the jaw wave into a downward drop.
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], jawDrop, -size);
    for (const FinPart& fin : {
             Fin(fringed ? mesh::kFringedDorsalFin : mesh::kDorsalFin, 0)
                 .OnSegments(mesh::kDorsalSegments)
                 .Edge(w.dorsal, 1, sideways),
             Fin(fringed ? mesh::kFringedPectoralFin : mesh::kPectoralFin, 4)
                 .Paired()
                 .Edge(w.pectoral, 0, {size, size, 0.0f}),
             Fin(fringed ? mesh::kFringedPelvicFin : mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 0, sideways),
             Fin(mesh::kAnalFin, 0).OnSegments(mesh::kAnalSegments).Sways(size).Edge(w.anal, 1, sideways),
         })
        EmitFin(*this, fin, w.bend, w.sway);
    // The tail rides body segment 16 of the 18.
    EmitTailOnSegment(*this, fringed ? mesh::kFringedTailFin : mesh::kTailFin, w.bend, w.sway, 16, w.tail);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
}
