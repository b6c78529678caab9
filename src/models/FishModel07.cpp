#include "models/FishModel07.h"

#include <algorithm>
#include <cmath>

#include "models/FishModel07Mesh.h"

namespace {

namespace mesh = FishModel07Mesh;

// Slot 9 is set and never read.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},              {3, 0.19634953f, 0.005f, 0.52359873f},
    {6, 0.19634953f, 0.01f, 0.52359873f}, {7, 0.7853981f, 0.03f, 0.52359873f},
    {9, 0.19634953f, 0.01f, 0.52359873f}, {10, 0.31415924f, 0.02f, 0.7853981f},
    {11, 0.31415924f, 0.02f, 0.7853981f},
};

}  // namespace

CFishModel07::CFishModel07()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel07";
          t.segments = kSegments;
          t.meshMidplaneY = 0.053f;
          return WithQuietDraws(t, AngelSWaveParams());
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel07::FillWaveRampDown3(float* out, int n) {
    AdvanceWave(3, 7);
    const WaveOsc& w = m_wave[3];
    const float size = SizeFactor();
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<float>(n - 1 - i) * 0.0025f * std::sin(static_cast<float>(i) * w.freq + w.phase) * size;
}

void CFishModel07::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 6);
    FillFinRamp2Sized(w.upperJaw, 7);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWaveRampDown3(w.dorsal, 7);
    FillWave3(w.spare, 4);
    FillWaveRamp6Steep(w.pectoral, 7);
    FillWaveRamp10(w.anal, 7);
    FillWave11(w.tail, 14);
    FillWaveRamp7(w.pelvic, 4);
}

void CFishModel07::Draw() {
    // The fins along the back sit at these station positions, column by column.
    static const float kDorsal[7] = {1.5f, 2, 2, 2.5f, 3.5f, 5, 6};
    static const float kSecondDorsal[4] = {6, 6.5f, 6.5f, 7};
    static const float kThirdDorsal[6] = {7.5f, 7.5f, 7.5f, 8, 8, 8};
    Waves w{};
    Animate(w);
    // The tail's four root columns have no wave of their own.
    std::fill(w.tail + 5, w.tail + 9, 0.0f);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body);
    // The pectoral fins flap up and down as one; the pelvic edges close
    // toward the midplane mirror-wise.
    const MeshOffset up = {0.0f, 0.0f, 1.0f};
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Edge(w.dorsal, 0),
             Fin(mesh::kSecondDorsalFin, 0).OnSegments(kSecondDorsal).Sways(),
             Fin(mesh::kThirdDorsalFin, 0).OnSegments(kThirdDorsal).Sways(),
             Fin(mesh::kPectoralFin, 2).Paired().Edge(w.pectoral, FinPart::kBothPoints, up),
             Fin(mesh::kPelvicFin, 2.5f).Paired().Edge(w.pelvic, FinPart::kBothPoints),
             Fin(mesh::kAnalFin, 7).Sways().Edge(w.anal, 0),
             Fin(mesh::kTailFin, 10).Sways().Edge(w.tail, FinPart::kBothPoints),
         })
        EmitFin(*this, fin, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}
