#include "models/FishMedakaF.h"

#include "models/FishMedakaFMesh.h"

namespace {

namespace mesh = FishMedakaFMesh;

// Slots 4 and 8 (the pectoral and anal waves) stay 0: those fins hold still.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.0f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {3, 0.19634953f, 0.01f, 0.52359873f}, {7, 0.19634953f, 0.03f, 0.52359873f},
    {9, 0.19634953f, 0.01f, 0.52359873f},
};

// The fins along the body sit at these segment positions, column by column.
constexpr float kDorsal[8] = {10, 10, 10, 11, 11, 11, 12, 12};
constexpr float kAnal[14] = {7.5f, 8, 8, 8.5f, 8.5f, 9, 9, 10, 10, 11, 11, 12, 12, 12};

}  // namespace

CFishMedakaF::CFishMedakaF()
    : CFishBase(ClassTraits([](FishTraits t) { return LongBodyTraits(t, "CFishMedakaF", kSegments); })) {
    InitSwimming(4, 0.2f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishMedakaF::Animate(Waves& w) {
    // Both caps take the same ramp; the head-top's fill then runs the
    // mouth's timer.
    FillFinRamp1(w.snout, 6);
    FlapMouth1(w.headTop, 5);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5(w.body, kSegments);
    FillWaveUnscaled(w.dorsal, 8, 3);
    FillWaveUnscaled(w.pectoral, 11, 4);
    FillWaveUnscaled(w.pelvic, 10, 7);
    FillWaveUnscaled(w.anal, 14, 8);
    FillWaveUnscaled(w.tail, 15, 9);
}

void CFishMedakaF::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size, BandOrder::SideAfterSide);
    EmitLips(*this, mesh::kHeadTop, w.headTop, mesh::kSnout, w.snout, 4, w.bend);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 1),
             Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 0, {1, 1, 1}),
             Fin(mesh::kPelvicFin, 6).Paired().Edge(w.pelvic, 1),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 1),
             // the edge trails the root by two segments
             Fin(mesh::kTailFin, 14).Sways().OuterSwaysAt(12).Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    EmitRigidBands(*this, mesh::kEye, size, AtSegment(w.bend, 0.5f));
    CloseDrawFrame();
}
