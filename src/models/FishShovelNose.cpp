#include "models/FishShovelNose.h"

#include "models/FishShovelNoseMesh.h"

namespace mesh = FishShovelNoseMesh;

namespace {

// Slot 0 sways the tail; the class fills no other slot.
constexpr WaveSlotInit kSlots[] = {{0, 0.1963495f, 0.0f, 0.7853981f}};

// The wander reset: the tail's rhythm (its amplitude is the ramp's).
WaveParamSet ShovelNoseWaveParams() {
    WaveParamSet set;
    set.count = 1;
    set.params[0] = {0, 0.2617994f, 0.0f, 0.7853981f, true, true, true};
    return set;
}

}  // namespace

CFishShovelNose::CFishShovelNose()
    : CFishBase(ClassTraits([](FishTraits t) {
          return SlenderFishTraits(t, "CFishShovelNose", kSegments, ShovelNoseWaveParams());
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishShovelNose::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.ramp, kSegments, 0, 5, 25, 0.005f, false);
}

void CFishShovelNose::DrawTailFin(const Waves& w) {
    // The root rides segment 28, the edge the tail's tip: each vertex is
    // bent on its own.
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 15, 2, size, false, [&](int) {
        StripColumn col;
        col.angle = w.bend[28];
        col.first.y = size * w.ramp[28];
        col.bendsApart = true;
        col.secondAngle = w.bend[31];
        col.second.y = size * w.ramp[31];
        return col;
    });
}

void CFishShovelNose::Draw(int variant) { DrawModelFrame(*this, variant); }

void CFishShovelNose::DrawParts(const Waves& w, int) {
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.ramp, size, BandOrder::WholeRing);
    EmitFin(*this, Fin(mesh::kDorsalFin, 0).OnSegments(mesh::kDorsalSegments), w.bend, w.ramp);
    EmitFin(*this, Fin(mesh::kRearDorsalFin, 0).OnSegments(mesh::kRearDorsalSegments), w.bend, w.ramp);
    DrawTailFin(w);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[8]);
}
