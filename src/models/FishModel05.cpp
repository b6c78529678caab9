#include "models/FishModel05.h"

#include "models/FishModel05Mesh.h"

namespace {

namespace mesh = FishModel05Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f}, {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},           {3, 0.7853981f, 0.004f, 0.3926991f},
    {5, 0.1308997f, 0.05f, 0.3926991f}, {7, 0.1570796f, 0.0f, 0.3926991f},
    {9, 0.1963495f, 0.01f, 0.5235987f},
};

}  // namespace

CFishModel05::CFishModel05()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel05";
          t.segments = kSegments;
          return WithQuietDraws(t, HalfPectoralWaveParams());
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel05::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1Short(w.lowerJaw, 5);
    FillFinRamp2Short(w.upperJaw, 5);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWave3(w.dorsal, 18);
    FillWave3(w.secondDorsal, 8);
    FillWave5(w.pectoral, 11);
    FillWaveRamp7Steep(w.pelvic, 7);
    FillWave9(w.anal, 7);
}

void CFishModel05::Draw(int variant) {
    // The fins along the body sit at these station positions, column by column.
    static const float kDorsal[18] = {2, 2, 2, 2, 2, 2.5f, 3, 3, 3, 3.5f, 4, 4, 4, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f};
    static const float kSecondDorsal[8] = {5, 5, 5, 5.5f, 6, 6, 6.5f, 7};
    static const float kAnal[7] = {6, 6, 6, 6, 6, 5, 5};
    m_nVariant = variant;
    const bool tall = variant == 3;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body);
    // The pectoral edges spread away from the body, the pelvic edges close
    // toward the midplane; the tail swings with station 8 and has no wave
    // of its own.
    for (const FinPart& fin : {
             Fin(tall ? mesh::kDorsalFinTall : mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 0),
             Fin(tall ? mesh::kSecondDorsalFinTall : mesh::kSecondDorsalFin, 0)
                 .OnSegments(kSecondDorsal)
                 .Sways()
                 .Edge(w.secondDorsal, 0),
             Fin(mesh::kPectoralFin, 2).Paired().Edge(w.pectoral, 0, {0.0f, -1.0f, 0.0f}),
             Fin(mesh::kPelvicFin, 2).Paired().Edge(w.pelvic, 0),
             Fin(tall ? mesh::kAnalFinTall : mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
             Fin(tall ? mesh::kTailFinShort : mesh::kTailFin, 8).Sways(),
         })
        EmitFin(*this, fin, w.segAngle, w.body);
    if (!tall) EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}
