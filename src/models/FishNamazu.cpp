#include "models/FishNamazu.h"

#include "models/FishNamazuMesh.h"

namespace {

namespace mesh = FishNamazuMesh;

// Slots 4 and 8 (the pectoral and anal waves) stay 0: those fins hold still.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {7, 0.19634953f, 0.03f, 0.52359873f}, {9, 0.19634953f, 0.01f, 0.52359873f},
    {11, 0.31415924f, 0.02f, 0.7853981f},
};

// The anal fin's columns ride segments 7 to 16, two to a segment.
constexpr float kAnal[19] = {7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16};

}  // namespace

CFishNamazu::CFishNamazu()
    : CFishBase(ClassTraits([](FishTraits t) {
          t = LongBodyTraits(t, "CFishNamazu", kSegments);
          t.waveSlots = 12;
          t.wander.enabled = false;
          return t;
      })) {
    InitSwimming(4, 0.2f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishNamazu::Animate(Waves& w) {
    // Both lips take the same ramp; the upper one's fill then runs the
    // mouth's timer. The lips are filled twice, the second time over their
    // first four columns, so the timer counts two a frame.
    FillFinRamp1(w.lowerLip, 6);
    FlapMouth1(w.upperLip, 6);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5(w.body, kSegments);
    FillWaveUnscaled(w.pectoral, 12, 4);
    FillWaveUnscaled(w.pelvic, 13, 7);
    FillWaveUnscaled(w.anal, 19, 8);
    FillWaveUnscaled(w.tail, 25, 9);
    FillWaveUnscaled(w.barbel, 6, 11);
    FillFinRamp1(w.lowerLip, 4);
    FlapMouth1(w.upperLip, 4);
}

void CFishNamazu::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    // Its own frame: model z up, but no pitch, no tilt and no wandering.
    PushMatrix();
    Rotate(-90.0f, 1.0f, 0.0f, 0.0f);
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size, BandOrder::SideAfterSide);
    EmitLips(*this, mesh::kUpperLip, w.upperLip, mesh::kLowerLip, w.lowerLip, 4, w.bend);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 5),
             // both pectorals swing forward and to the same side together
             Fin(mesh::kPectoralFin, 3).PairedSameWave().Edge(w.pectoral, 0, {1, 1, 0}),
             Fin(mesh::kPelvicFin, 6).Paired().Edge(w.pelvic, 0, {0, 2, 0}),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 1),
             // the edge trails the root by a segment
             Fin(mesh::kTailFin, 16).Sways().OuterSwaysAt(15).Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    // The long barbels wave out and up along their whole length.
    EmitFin(*this, Fin(mesh::kLongBarbel, 0).Paired().Edge(w.barbel, FinPart::kBothPoints, {0, 1, 1}), w.bend,
            w.body, size);
    EmitRigidBands(*this, mesh::kShortBarbel, size, w.bend[0]);
    MoveStep();
    UpdateHullBox();
    PopMatrix();
}
