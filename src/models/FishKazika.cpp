#include "models/FishKazika.h"

#include "models/FishKazikaMesh.h"

namespace {

namespace mesh = FishKazikaMesh;

// Slot 0 the body, 1 and 2 the mouth, 3 and 4 the dorsal fins, 5 the
// pectorals, 7 the pelvics, 9 the anal fin, 10 the tail; 6 and 8 drive
// nothing. The ramps of slots 0 and 7 own their amplitudes.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.22439946f, 0.0f, 0.52359873f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},              {3, 1.5707963f, 0.01f, 0.52359873f},
    {4, 1.5707963f, 0.01f, 0.52359873f},  {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.15707962f, 0.0f, 0.39269906f},  {9, 1.5707963f, 0.01f, 0.52359873f},
    {10, 0.78539813f, 0.03f, 0.52359873f},
};

// A wander event restores the constructor's rhythms, quickened at speed.
constexpr WaveParam kReset[] = {
    {0, 0.22439946f, 0.0f, 0.52359873f, true, true, true},
    {3, 1.5707963f, 0.01f, 0.52359873f},
    {4, 1.5707963f, 0.01f, 0.52359873f},
    {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.15707962f, 0.0f, 0.39269906f, true, true, true},
    {9, 1.5707963f, 0.01f, 0.52359873f},
    {10, 0.78539813f, 0.03f, 0.52359873f},
};

constexpr int kMouthFlip = 20;  // the mouth flips on every 22nd frame

}  // namespace

CFishKazika::CFishKazika()
    : CFishBase(ClassTraits([](FishTraits t) {
          return DriftingEyeTraits(t, "CFishKazika", kSegments, 11, 0.35038799f, 0.38044801f, kReset, BendHead::Keep);
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
    InitEyeDrift(*this);
}

void CFishKazika::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 7, 10, 0.01f, false);
    // The chin reads the mouth flag before the snout's timer may flip it.
    FillFinRamp(w.lowerJaw, 4, 2, kRisingRamp);
    FlapFin(w.upperJaw, 4, 1, kRisingRamp, kMouthFlip);
    FillWaveUnscaled3(w.frontDorsal, 5);
    FillWaveUnscaled(w.rearDorsal, 7, 4, 4);
    FillWaveUnscaled(w.pectoral, 14, 5, 4);
    FillWaveRamp(w.pelvic, 7, 7, 4, 0, 0.004f, false);
    FillWaveUnscaled(w.anal, 11, 9);
    FillWaveUnscaled(w.tail, 9, 10);
    Wobble(10, 2.0f);
}

void CFishKazika::DrawAnalFin(const Waves& w) {
    // The root band's edge swings with the wave; the three bands beyond it
    // swing whole.
    static const float kAnal[11] = {7.5f, 8, 8.5f, 9, 9, 10, 11, 11.5f, 11.5f, 12, 13};
    const float size = SizeFactor();
    EmitBands(*this, mesh::kAnalFin, size, BandOrder::StoredSide, [&](std::size_t band, int c, bool) {
        StripColumn col;
        col.angle = AtSegment(w.bend, kAnal[c]);
        col.second.y = w.anal[c] * size;
        if (band > 0) col.first.y = col.second.y;
        return col;
    });
}

void CFishKazika::DrawTail(const Waves& w) {
    const float size = SizeFactor();
    EmitRigidBands(*this, mesh::kTailStem, size, w.bend[13], nullptr, 1.0f, {}, BandOrder::BandByBand);
    EmitFin(*this, Fin(mesh::kTailBlade, 13).Edge(w.tail, 1), w.bend, w.body, size);
}

void CFishKazika::DrawEye(const Waves& w, bool mirrored) {
    // The cup round the pupil, then the rim that joins it to the head.
    const float size = SizeFactor();
    const float drift = m_fWobble * size;
    const auto drifted = [&](int) {
        StripColumn col = KeptBend();
        col.first = col.second = {drift, 0.0f, drift};
        return col;
    };
    SetBendMatrix(w.bend[1], 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &mesh::kEyeCup.at[0][0], &mesh::kEyeCup.at[0][1], 5, 2, size, mirrored, drifted);
    EmitStrip(*this, &mesh::kEyeRim.at[0][0], &mesh::kEyeRim.at[0][1], 9, 2, size, mirrored, drifted);
}

void CFishKazika::Draw() {
    static const float kFrontDorsal[5] = {4.5f, 5, 6, 7, 7.5f};
    static const float kRearDorsal[7] = {7.5f, 8, 9, 10, 11, 12, 13};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // This class's waves are in model units and scale with the mesh.
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, size, {}, BandOrder::BandByBand);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -size, {}, BandOrder::BandByBand);
    for (const FinPart& fin : {
             Fin(mesh::kFrontDorsalFin, 0).OnSegments(kFrontDorsal).Edge(w.frontDorsal, 1),
             Fin(mesh::kRearDorsalFin, 0).OnSegments(kRearDorsal).Sways().Edge(w.rearDorsal, 1),
             // the fans' rims sweep back and to one side together
             Fin(mesh::kPectoralFin, 4).PairedSameWave().Edge(w.pectoral, 1, {1.0f, 1.0f, 0.0f}),
             Fin(mesh::kPelvicFin, 5).Paired().Edge(w.pelvic, FinPart::kBothPoints),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    DrawAnalFin(w);
    DrawTail(w);
    DrawEye(w, false);
    DrawEye(w, true);
    DrawAnalFin(w);
    CloseDrawFrame();
}
