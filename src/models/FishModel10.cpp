#include "models/FishModel10.h"

#include "models/FishModel10Mesh.h"

namespace {

namespace mesh = FishModel10Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},              {3, 0.6283185f, 0.01f, 0.39269906f},
    {4, 0.6283185f, 0.01f, 0.39269906f},  {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.7853981f, 0.01f, 0.39269906f},  {9, 0.7853981f, 0.05f, 0.52359873f},
    {10, 0.7853981f, 0.03f, 0.13089968f},
};

}  // namespace

CFishModel10::CFishModel10()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel10";
          t.segments = kSegments;
          return WithQuietDraws(t, StandardWaveParams());
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel10::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 6);
    FillFinRamp2Sized(w.upperJaw, 6);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    FillWave3Every5(w.dorsal, 8);
    FillWave4(w.secondDorsal, 5);
    FillWave5(w.pectoral, 6);
    FillWave7HeadZero(w.pelvic, 9);
    FillWave9(w.anal, 10);
    FillWave10(w.tail, 14);
}

void CFishModel10::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kDorsal[8] = {5, 5.5f, 5.5f, 6, 6.5f, 6.5f, 7, 7};
    static const float kSecondDorsal[5] = {8, 8, 8, 8.5f, 9};
    static const float kAnal[9] = {7, 7, 7.5f, 7.5f, 7.5f, 8, 8, 8, 8};
    static const float kTail[14] = {10, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 10};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    // The pectoral fins beat up and down together; the pelvic fins spread
    // and close mirror-wise. The second dorsal fin waves at its root.
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 0),
             Fin(mesh::kSecondDorsalFin, 0).OnSegments(kSecondDorsal).Sways().Edge(w.secondDorsal, 1),
             Fin(mesh::kPectoralFin, 3).Paired().Edge(w.pectoral, 0, {0.0f, 0.0f, 1.0f}),
             Fin(mesh::kPelvicFin, 5).Paired().Edge(w.pelvic, 0),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
             Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}
