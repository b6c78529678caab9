#include "models/FishBenizake.h"

#include "models/FishBenizakeMesh.h"

namespace {

namespace mesh = FishBenizakeMesh;

// Slot 0's amplitude is never read: the body ramp writes its own.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.1963495f, 0.005f, 0.5235987f},
    {5, 0.1963495f, 0.05f, 0.5235987f}, {7, 0.1963495f, 0.03f, 0.5235987f},
    {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0.3141592f, 0.02f, 0.7853981f},
};

}  // namespace

CFishBenizake::CFishBenizake()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishBenizake";
          t.segments = kSegments;
          t.waveParams = AngelSWaveParams();
          return t;
      })) {
    InitSwimming(4, 0.1f, 1);
    InitWaveSlots(*this, kSlots);
}

void CFishBenizake::Animate(Waves& w) {
    FlapFin1Long(w.lowerJaw, 7);
    FillFinRamp2Long(w.upperJaw, 10);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWave3(w.dorsal, 4);
    FillWave3(w.adipose, 5);
    FillWave5(w.pectoral, 5);
    FillWave7Every4(w.pelvic, 3);
    FillWave9(w.anal, 5);
    FillWave10(w.tail, 11);
}

void CFishBenizake::Draw() {
    // The fins along the body sit at these segment positions, column by column.
    static const float kAdipose[5] = {8, 8.5f, 8.5f, 9, 9};
    static const float kAnal[5] = {7, 7.5f, 7.5f, 8, 8};
    static const float kTail[11] = {10, 10, 11, 11, 11, 11, 11, 11, 11, 10, 10};  // the lobes' outer columns on 10
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    EmitJawedFish(
        *this, w, mesh::kBody, mesh::kUpperJaw, mesh::kLowerJaw,
        {
            Fin(mesh::kDorsalFin, 6).Edge(w.dorsal, 0, {1.0f, 1.0f, 0.0f}),  // the tip ripples back and sideways
            // the whole fin takes the sway of column 7, which the ramp keeps still
            Fin(mesh::kAdiposeFin, 0).OnSegments(kAdipose).SwaysAt(7).Edge(w.adipose, 1),
            Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 0, {0.0f, 1.0f, 1.0f}),  // the tips rise and fold in
            Fin(mesh::kPelvicFin, 5).Paired().Edge(w.pelvic, 1),
            Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0),
            Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0),
        },
        mesh::kEye);
    CloseDrawFrame();
}

