#include "models/FishManbou.h"

#include "models/FishManbouMesh.h"

namespace {

namespace mesh = FishManbouMesh;

// Slot 4 (the pectoral wave) stays 0: the pectoral fins hold still.
constexpr WaveSlotInit kSlots[] = {
    {9, 0.39269906f, 0.03f, 0.52359873f},
};

}  // namespace

CFishManbou::CFishManbou()
    : CFishBase(ClassTraits([](FishTraits t) { return LongBodyTraits(t, "CFishManbou", kSegments); })) {
    InitSwimming(4, 0.2f);  // the ticks of slots 1 and 2 are drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishManbou::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveUnscaled(w.pectoral, 9, 4);
    FillWaveUnscaled(w.rear, 9, 9);
}

void CFishManbou::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    const float heading = w.bend[0];
    EmitRigidBands(*this, mesh::kBody, size, heading);
    EmitRigidBands(*this, mesh::kUpperCap, size, heading);
    EmitRigidBands(*this, mesh::kLowerCap, size, heading);
    for (const auto* blade : {&mesh::kDorsalFin, &mesh::kAnalFin})
        EmitRigidBands(*this, *blade, size, heading, nullptr, 1.0f, {}, BandOrder::StoredSide);
    // The clavus's edge swings sideways.
    EmitFin(*this, Fin(mesh::kRearFin, 0).Edge(w.rear, 1), w.bend, nullptr, size);
    EmitRigidBands(*this, mesh::kEye, size, heading);
    // The pectorals trail a turn; their edges would swing out and up together.
    EmitFin(*this, Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 0, {0, 1, 1}), w.bend, nullptr, size);
    CloseDrawFrame();
}
