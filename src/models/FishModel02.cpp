/*
 * Sets up one fish kind: the constructor gives it a name, ten body segments and eleven wave slots,
 * starts it swimming and seeds slots from kSlots. Each Draw zero-fills a Waves and has Animate
 * fill it. Between OpenDrawFrame and CloseDrawFrame it then emits the bent body, both jaws, six
 * fins and the eye, all from those same arrays.
 */
#include "models/FishModel02.h"

#include "models/FishModel02Mesh.h"

namespace mesh = FishModel02Mesh;

namespace {

// The entries' first fields run from 0 to 10 and skip 4, 6 and 8.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f}, {1, 0.0f, 0.003f, 0.0f}, {2, 0.0f, 0.003f, 0.0f},
    {3, 0.1963495f, 0.005f, 0.5235987f}, {5, 0.1963495f, 0.03f, 0.7853981f}, {7, 0.1963495f, 0.03f, 0.7853981f},
    {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0.3141592f, 0.02f, 0.7853981f},
};

constexpr CFishBase::FinRamp kJawRamp = {false, true, 1, false};  // falling from the tip, sized, n - 1 values

}  // namespace

CFishModel02::CFishModel02()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel02";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.waveParams = AngelSWaveParams();
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel02::Animate(Waves& w) {
    // Under the ramp's n - 1 rule, n = 7 gives all six values of lowerJaw, while n = 5 gives only
    // four of upperJaw's five, so upperJaw[4] keeps the zero from Waves w{}.
    FlapFin(w.lowerJaw, 7, 1, kJawRamp, kRandomFlapLimit);
    FillFinRamp(w.upperJaw, 5, 2, kJawRamp);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0(w.sway, kSegments);
    FillWave3(w.dorsal, 11);
    FillWave3(w.rearDorsal, 6);
    FillWave(w.pectoral, 10, 5, 4);
    FillWave(w.pelvic, 7, 7, 5);
    FillWave9(w.anal, 6);
    FillWave10(w.tail, 15);
}

void CFishModel02::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway);
    // The jaws and the eye take only segment 0's heading, so they move rigidly with the head,
    // while the body bands bend and sway per segment.
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, 1.0f);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -1.0f);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 4.5f).Edge(w.dorsal, 1, {1.0f, 1.0f, 0.0f}),
             Fin(mesh::kRearDorsalFin, 7).Sways().Edge(w.rearDorsal, 1),
             Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 0, {0.0f, 1.0f, 1.0f}),  // the tips beat and lift
             Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 0),
             Fin(mesh::kAnalFin, 7).Sways().Edge(w.anal, 1),
             Fin(mesh::kTailFin, 9).Sways().Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.bend, w.sway);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    CloseDrawFrame();
}
