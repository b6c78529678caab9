#include "models/FishRantyu.h"

#include <algorithm>

#include "models/FishRantyuMesh.h"

namespace mesh = FishRantyuMesh;

namespace {

// Slot 0 the stalk's sway, 3 the pectoral fins, 6 the pelvic fins, 8 the
// anal fins, 10 the tail.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {3, 0.31415924f, 0.02f, 0.52359873f},
    {6, 0.31415924f, 0.02f, 0.52359873f}, {8, 0.31415924f, 0.02f, 0.52359873f},
    {10, 0.31415924f, 0.02f, 0.7853981f},
};

// The wander reset: slots 0 and 3 as most classes have them, no slot 5.
WaveParamSet LionheadWaveParams() {
    WaveParamSet set = StandardWaveParams();
    set.count = 2;
    return set;
}

}  // namespace

CFishRantyu::CFishRantyu()
    : CFishBase(ClassTraits([](FishTraits t) {
          return SlenderFishTraits(t, "CFishRantyu", kSegments, LionheadWaveParams());
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishRantyu::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.sway, kSegments, 0, 5, 19, 0.005f, false);
    FillWaveUnscaled(w.pectoral, 23, 3);
    FillWaveUnscaled(w.pelvic, 19, 6);
    FillWaveUnscaled(w.anal, 10, 8);
    FillWaveUnscaled(w.tail, 35, 10);
}

void CFishRantyu::Draw(int variant) { DrawModelFrame(*this, variant); }

void CFishRantyu::DrawParts(const Waves& w, int variant) {
    // The bend keeps every segment, but the fish turns as one piece on
    // the head's heading.
    float heading[kSegments];
    std::fill(heading, heading + kSegments, w.bend[0]);
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, heading, w.sway, size, BandOrder::SideAfterSide);
    EmitRigidBands(*this, mesh::kUpperHead, size, heading[0]);
    EmitRigidBands(*this, mesh::kLowerJaw, size, heading[0]);
    const MeshOffset sideways = {0.0f, size, 0.0f};
    for (const FinPart& fin : {
             Fin(mesh::kPectoralFin, 0).Paired().Edge(w.pectoral, 0, sideways),
             Fin(mesh::kPelvicFin, 0).Paired().Edge(w.pelvic, 0, sideways),
             Fin(mesh::kAnalFin, 0).Paired().Edge(w.anal, 0, sideways),
             Fin(variant == 1 ? mesh::kLongTailFin : mesh::kTailFin, 0).Paired().Edge(w.tail, 0, sideways),
         })
        EmitFin(*this, fin, heading, w.sway);
    EmitRigidBands(*this, mesh::kEye, size, heading[0]);
}
