#include "models/FishBora.h"

#include <algorithm>

#include "models/FishBoraMesh.h"

namespace {

namespace mesh = FishBoraMesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.1963495f, 0.0f, 0.7853981f},
    {1, 0.0f, 0.003f, 0.0f},
    {5, 0.1308997f, 0.02f, 0.3926991f},
    {7, 0.1570796f, 0.02f, 0.3926991f},
};

// The waves move the stored points before the size scales them.
template <std::size_t N>
void ScaleBy(float (&values)[N], float size) {
    for (float& v : values) v *= size;
}

}  // namespace

CFishBora::CFishBora()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishBora";
          t.segments = kSegments;
          t.waveSlots = kWaveSlots;
          t.bend.head = BendHead::Keep;
          t.hull = kSlenderHull;
          return WithQuietDraws(t, AngelSWaveParams());
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
}

void CFishBora::Animate(Waves& w) {
    // Both jaws take the mouth flag before the beat may flip it.
    FillFinRamp1(w.lowerJaw, 7);
    FillFinRamp1Flip52(w.upperJaw, 7);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0Unscaled(w.body, kSegments);
    FillWaveUnscaled5(w.pectoral, 12);
    FillWaveUnscaled7(w.pelvic, 12);
}

void CFishBora::Draw(int variant) {
    // The fins along the body sit at these station positions, column by column.
    static const float kDorsal[6] = {7, 7, 8, 8, 9, 9};
    static const float kAnal[8] = {10.5f, 11, 11, 11.5f, 12, 12, 12.5f, 12.5f};
    // The rows of the upper jaw the mouth lifts: all but the snout's
    // dorsal midline.
    constexpr std::size_t kUpperJawLiftedRows = 4;
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    const float size = SizeFactor();
    ScaleBy(w.lowerJaw, size);
    ScaleBy(w.upperJaw, size);
    ScaleBy(w.body, size);
    ScaleBy(w.pectoral, size);
    ScaleBy(w.pelvic, size);
    // The upper jaw's column at the head and the lower jaw's last three
    // columns stay where they are.
    w.upperJaw[6] = 0.0f;
    std::fill(w.lowerJaw + 4, w.lowerJaw + 7, 0.0f);
    OpenDrawFrame();
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body, 1.0f, BandOrder::SideAfterSide);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw, 1.0f, {}, BandOrder::SideAfterSide,
                   kUpperJawLiftedRows);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    // The paired fins fold in toward the body and up.
    const MeshOffset inAndUp = {0.0f, 1.0f, 1.0f};
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal),
             Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 0, inAndUp),
             Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 0, inAndUp),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways(),
             Fin(mesh::kTailFin, 15).Sways(),
         })
        EmitFin(*this, fin, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kEye, size, AtSegment(w.segAngle, 1.5f));
    CloseDrawFrame();
}
