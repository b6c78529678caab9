/*
 * Sets up a nine-segment fish with eleven wave slots and standard wave parameters, seeding slots
 * from kSlots. Draw zero-fills a Waves and has Animate fill its arrays. Inside one draw frame it
 * then emits the body with bend and sway, both jaws and the eye held to segment 0's heading, and
 * six fins. Four of those fins are placed column by column along the segments.
 */
#include "models/FishModel03.h"

#include "models/FishModel03Mesh.h"

namespace {

namespace mesh = FishModel03Mesh;

// The entries' first fields run from 0 to 10 and skip 6 and 8.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.6283185f, 0.005f, 0.3926991f},
    {4, 0.6283185f, 0.005f, 0.3926991f}, {5, 0.1308997f, 0.04f, 0.3926991f},
    {7, 0.1570796f, 0.01f, 0.3926991f}, {9, 0.7853981f, 0.008f, 0.5235987f},
    {10, 0.7853981f, 0.05f, 0.1308997f},
};

}  // namespace

CFishModel03::CFishModel03()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel03";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.waveParams = StandardWaveParams();
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel03::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1Short4(w.drop, 7);
    FillFinRamp2Short(w.lift, 5);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5From3(w.ramp, kSegments);
    FillWave3Every5(w.frontDorsal, 5);
    FillWave4(w.rearDorsal, 8);
    FillWave5(w.pectoral, 11);
    FillWaveRamp7(w.pelvic, 8);
    FillWave9(w.anal, 10);
    FillWave10(w.tail, 13);
}

void CFishModel03::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kFrontDorsal[5] = {2, 2.5f, 2.5f, 3, 3.5f};
    // Each table has one entry per column of its fin mesh (5, 8, 10 and 13 columns), and every
    // entry lies within segments 0 to 8. A change to a fin's column count therefore needs its
    // table changed too.
    static const float kRearDorsal[8] = {4, 4, 4, 4, 5, 5, 5, 5};
    static const float kAnal[10] = {4, 4, 4, 4.5f, 4.5f, 5, 5, 5.5f, 5.5f, 5.5f};
    static const float kTail[13] = {7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7};  // the lobes' ends ride segment 7
    // The braces zero every array, so values a fill leaves unwritten stay shut: FlapFin1Short4
    // with n = 7 writes only 7 - 4 = 3 values, leaving drop[3] and drop[4] at zero.
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.ramp);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.lift);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.drop, -1.0f);
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFinFront, 0).OnSegments(kFrontDorsal).Edge(w.frontDorsal, 0),
             Fin(mesh::kDorsalFinRear, 0).OnSegments(kRearDorsal).Sways().Edge(w.rearDorsal, 0),
             Fin(mesh::kPectoralFin, 1).Paired().Edge(w.pectoral, 0),  // the tips beat
             // the whole fins swing in and out together
             Fin(mesh::kPelvicFin, 3).Paired().Edge(w.pelvic, FinPart::kBothPoints, {0.0f, -1.0f, 0.0f}),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
             Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.bend, w.ramp);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    CloseDrawFrame();
}

