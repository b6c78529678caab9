#include "models/FishHariyoM.h"

#include "models/FishHariyoMMesh.h"

namespace {

namespace mesh = FishHariyoMMesh;

// Slot 0 the body, 1 the mouth, 3 the dorsal fin, 4 the pectorals, 6 the
// pelvics, 8 the anal fin, 9 the tail; 2, 5 and 7 drive nothing.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.01f, 0.52359873f}, {1, 0.0f, 0.005f, 0.0f},
    {2, 0.0f, 0.005f, 0.0f},              {3, 1.5707963f, 0.01f, 0.52359873f},
    {4, 0.13089968f, 0.05f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
    {6, 0.15707962f, 0.01f, 0.39269906f}, {7, 0.19634953f, 0.01f, 0.52359873f},
    {8, 1.5707963f, 0.01f, 0.52359873f},  {9, 0.39269906f, 0.03f, 0.52359873f},
};

// A wander event sets the fins to other rhythms than the constructor's.
constexpr WaveParam kReset[] = {
    {3, 0.7853981f, 0.02f, 0.52359873f},
    {4, 0.13089968f, 0.02f, 0.39269906f},
    {5, 0.13089968f, 0.05f, 0.39269906f},
    {6, 0.15707962f, 0.01f, 0.39269906f},
    {7, 0.19634953f, 0.01f, 0.52359873f},
    {8, 0.31415924f, 0.05f, 0.52359873f},
    {9, 0.7853981f, 0.03f, 0.52359873f},
};

constexpr int kMouthFlip = 50;  // the mouth flips on every 52nd frame

}  // namespace

CFishHariyoM::CFishHariyoM()
    : CFishBase(ClassTraits([](FishTraits t) {
          return DriftingEyeTraits(t, "CFishHariyoM", kSegments, 10, 0.34605f, 0.2778f, kReset, BendHead::Keep);
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
    InitEyeDrift(*this);
}

void CFishHariyoM::Animate(Waves& w) {
    FillFinRamp1(w.lowerJaw, 4);
    FlapFin(w.upperJaw, 4, 1, kRisingRamp, kMouthFlip);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 7, 7, 0.01f, false);
    FillWaveUnscaled3(w.dorsal, 5);
    FillWaveUnscaled(w.pectoral, 9, 4, 4);
    FillWaveRamp(w.pelvic, 7, 6, 7, 0, 0.01f, false);
    FillWaveUnscaled(w.anal, 4, 8);
    FillWaveUnscaled(w.tail, 12, 9);
    Wobble(10, 3.0f);
}

void CFishHariyoM::DrawPelvicFins(const Waves& w) {
    // Each spined fin swings out and in as a whole, the pair in step.
    SetBendMatrix(AtSegment(w.bend, 6.5f), 0.0f, 0.0f, 1.0f);
    EmitBands(*this, mesh::kPelvicFin, SizeFactor(), BandOrder::SideAfterSide, [&](std::size_t, int c, bool mirror) {
        StripColumn col = KeptBend();
        col.first.y = col.second.y = (mirror ? -w.pelvic[c] : w.pelvic[c]) * SizeFactor();
        return col;
    });
}

void CFishHariyoM::Draw() {
    static const float kDorsal[5] = {9, 10, 11, 12, 13};
    static const float kAnal[4] = {10, 11, 12, 12};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // This class's waves are in model units and scale with the mesh.
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -size, {}, BandOrder::BandByBand);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, size, {}, BandOrder::BandByBand);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 1),
             // the fan's rim sweeps back and in as one
             Fin(mesh::kPectoralFin, 5.5f).Paired().Edge(w.pectoral, 1, {1.0f, 1.0f, 0.0f}),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    DrawPelvicFins(w);
    for (const FinPart& fin : {
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 1),
             Fin(mesh::kTailFin, 13).Sways().Edge(w.tail, 1),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    const float drift = m_fWobble * size;
    EmitRigidBands(*this, mesh::kEye, size, w.bend[1], nullptr, 1.0f, {drift, 0.0f, drift});
    EmitRigidBands(*this, mesh::kFrontDorsalA, size, w.bend[6], nullptr, 1.0f, {}, BandOrder::StoredSide);
    EmitRigidBands(*this, mesh::kFrontDorsalB, size, w.bend[7], nullptr, 1.0f, {}, BandOrder::StoredSide);
    CloseDrawFrame();
}
