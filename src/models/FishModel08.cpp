#include "models/FishModel08.h"

#include "models/FishModel08Mesh.h"

namespace {

namespace mesh = FishModel08Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},              {3, 0.6283185f, 0.01f, 0.39269906f},
    {4, 0.6283185f, 0.01f, 0.39269906f},  {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.7853981f, 0.01f, 0.39269906f},  {9, 0.7853981f, 0.01f, 0.52359873f},
    {10, 0.7853981f, 0.03f, 0.13089968f},
};

}  // namespace

CFishModel08::CFishModel08()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel08";
          t.segments = kSegments;
          return WithQuietDraws(t, StandardWaveParams());
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel08::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 12);
    FillFinRamp2Sized(w.upperJaw, 11);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    FillWave3Every5(w.dorsal, 8);
    FillWave4(w.secondDorsal, 6);
    FillWave5(w.pectoral, 10);
    FillWave7HeadZero(w.anal, 8);
    FillWave9(w.pelvic, 9);
    FillWave10(w.tail, 10);
}

void CFishModel08::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kSecondDorsal[6] = {7, 7, 7, 7, 7, 8};
    static const float kAnal[8] = {6, 6, 6.5f, 6.5f, 6.5f, 6.5f, 6, 6};
    static const float kTail[10] = {8, 9, 9, 9, 9, 9, 9, 9, 8, 8};
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    // The dorsal fin turns with segment 6 and does not sway; the pelvic fins
    // take segment 6 too, where the anal fin ends. Each pair's edges open
    // and close mirror-wise.
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 6).Edge(w.dorsal, 0),
             Fin(mesh::kSecondDorsalFin, 0).OnSegments(kSecondDorsal).Sways().Edge(w.secondDorsal, 0),
             Fin(mesh::kPectoralFin, 1).Paired().Edge(w.pectoral, 0, {0.0f, -1.0f, 0.0f}),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
             Fin(mesh::kPelvicFin, 6).Paired().Edge(w.pelvic, 0, {0.0f, -1.0f, 0.0f}),
             Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}
