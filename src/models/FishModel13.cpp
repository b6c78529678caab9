#include "models/FishModel13.h"

#include "models/FishModel13Mesh.h"

namespace {

namespace mesh = FishModel13Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},     {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},                {3, 0.52359873f, 0.01f, 0.39269906f},
    {5, 0.031415924f, 0.05f, 0.39269906f},  {7, 0.15707962f, 0.0005f, 0.39269906f},
    {9, 1.5707963f, 0.009f, 0.52359873f},   {10, 1.5707963f, 0.009f, 0.13089968f},
};

// The fins along the body sit at these segment positions, column by column.
constexpr float kDorsal[15] = {3, 3, 3, 3.5f, 4, 4, 4.5f, 4.5f, 5.5f, 5.5f, 5.5f, 5.5f, 6, 6, 6};
constexpr float kRearDorsal[9] = {7, 7.5f, 8, 8.5f, 9, 9.5f, 10, 10, 11};
constexpr float kTail[19] = {12, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f,
                             12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12.5f, 12};
// The anal fin turns as one piece with segment 10, but each of its columns
// sways with the body further forward.
constexpr float kAnalSway[10] = {6.5f, 7, 7, 7.5f, 8, 8, 8, 8.5f, 9, 9};

}  // namespace

CFishModel13::CFishModel13()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel13";
          t.segments = kSegments;
          WaveParamSet reset = StandardWaveParams();
          reset.params[2].amp = 0.01f;  // slot 5: the pectoral ramp overwrites it anyway
          return WithQuietDraws(t, reset);
      })) {
    InitSwimming(4, 0.1f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishModel13::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 7);
    FillFinRamp2Sized(w.upperJaw, 7);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWave3(w.dorsal, 15);
    FillWave3(w.rearDorsal, 9);
    FillWaveRamp5(w.pectoral, 9);
    FillWaveRamp7(w.pelvic, 10);
    FillWave9(w.anal, 10);
    FillWave10(w.tail, 19);
}

void CFishModel13::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -1.0f);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 0),
             Fin(mesh::kRearDorsalFin, 0).OnSegments(kRearDorsal).Sways().Edge(w.rearDorsal, 0),
             // the whole fins swing in and out together
             Fin(mesh::kPectoralFin, 2.5f).Paired().Edge(w.pectoral, FinPart::kBothPoints, {0, -1, 0}),
             Fin(mesh::kPelvicFin, 3).Paired().Edge(w.pelvic, 0),  // the threads' tips swing
             Fin(mesh::kAnalFin, 10).SwaysOnSegments(kAnalSway).Edge(w.anal, 0),
             Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.bend, w.body);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    CloseDrawFrame();
}
