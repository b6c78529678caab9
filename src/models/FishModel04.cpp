#include "models/FishModel04.h"

#include "models/FishModel04Mesh.h"

namespace {

namespace mesh = FishModel04Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.6283185f, 0.01f, 0.3926991f},
    {5, 0.1308997f, 0.05f, 0.3926991f}, {7, 0.1570796f, 0.02f, 0.3926991f},
    {9, 0.7853981f, 0.01f, 0.5235987f}, {10, 1.5707963f, 0.01f, 0.1308997f},
};

}  // namespace

CFishModel04::CFishModel04()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel04";
          t.segments = kSegments;
          t.waveParams = HalfPectoralWaveParams();
          return t;
      })) {
    InitSwimming(4, 0.1f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishModel04::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1Short3(w.lowerJaw, 7);
    FillFinRamp2Short3(w.upperJaw, 5);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWave3(w.frontDorsal, 14);
    FillWave3(w.rearDorsal, 10);
    FillWaveRamp5(w.pectoral, 9);
    FillWave7HeadZero(w.pelvic, 9);
    FillWave9(w.anal, 13);
    FillWave10(w.tail, 14);
}

void CFishModel04::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kFrontDorsal[14] = {4, 4.5f, 4.5f, 5, 5, 5, 5, 5.5f, 5.5f, 6, 6, 6, 6, 6};
    static const float kRearDorsal[10] = {6, 6.5f, 7, 7, 8, 8, 8, 8, 9, 9};
    static const float kAnal[13] = {6, 6.5f, 6.5f, 7, 7, 7.5f, 7.5f, 7.5f, 8, 8, 8, 8, 9};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // The paired fins' tips beat; the mirror fin's tips move the other way,
    // so each pair opens and closes together.
    EmitJawedFish(*this, w, mesh::kBody, mesh::kUpperJaw, mesh::kLowerJaw,
                  {
                      Fin(mesh::kDorsalFinFront, 0).OnSegments(kFrontDorsal).Sways().Edge(w.frontDorsal, 0),
                      Fin(mesh::kDorsalFinRear, 0).OnSegments(kRearDorsal).Sways().Edge(w.rearDorsal, 0),
                      Fin(mesh::kPectoralFin, 3).Paired().Edge(w.pectoral, 0),
                      Fin(mesh::kPelvicFin, 3.5f).Paired().Edge(w.pelvic, 0),
                      Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
                      Fin(mesh::kTailFin, 11).Sways().Edge(w.tail, 0),
                  },
                  mesh::kEye);
    CloseDrawFrame();
}

