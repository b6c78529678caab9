/*
 * Builds and draws the sharksucker. The constructor sets its traits, swimming, wave slots and
 * wobble. Animate fills one frame's wave arrays. Draw runs Animate and then, only while the fish
 * is active, emits the body, head, jaw, fins, tail and eye between OpenDrawFrame and
 * CloseDrawFrame.
 */
#include "models/FishSharksucker.h"

#include "models/FishSharksuckerMesh.h"

namespace mesh = FishSharksuckerMesh;

namespace {

// Slot 0 the body; the others carry rhythms no fill of this fish reads.
// Slots 4 and 6, which the paired fins read, get none: those fins keep still.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.01f, 0.78539813f},
    {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},
    {3, 0.15707962f, 0.01f, 0.52359873f},
    {5, 0.19634953f, 0.01f, 0.52359873f},
    {7, 0.19634953f, 0.03f, 0.52359873f},
    {9, 0.19634953f, 0.01f, 0.52359873f},
    {10, 0.31415924f, 0.02f, 0.78539813f},
};

}  // namespace

CFishSharksucker::CFishSharksucker()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishSharksucker";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.hull = kSlenderHull;
          t.hullRadiansPerDegree = kFloatPiRadiansPerDegree;
          t.bend.head = BendHead::Keep;
          t.waveParams = AngelSWaveParams();
          return t;
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishSharksucker::Animate(Waves& w) {
    FillWaveUnscaled(w.pectoral, 10, 4);
    FillWaveUnscaled(w.pelvic, 15, 6);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.tail, kSegments, 0, 5, 10, 0.02f, false);
}

// The root swings with column 20, the outline with the tail's tip.
void CFishSharksucker::DrawTailFin(const Waves& w) {
    // Index 21 is the last of the 22 segments, the tail's end.
    SetBendMatrix(w.bend[21], 0.0f, 0.0f, 1.0f);
    const float size = SizeFactor();
    // All 25 columns of kTailFin are drawn unmirrored; each column keeps the bend set above and
    // only shifts sideways.
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 25, 2, size, false, [&](int) {
        StripColumn col = KeptBend();
        col.first.y = size * w.tail[20];
        col.second.y = size * w.tail[21];
        return col;
    });
}

void CFishSharksucker::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // An inactive fish still opens and closes the frame but emits nothing.
    if (m_bActive) {
        const float size = SizeFactor();
        // The sway ramp w.tail moves the body sideways as well as the tail.
        EmitBodyBands(*this, mesh::kBody, size, w.bend, w.tail, size, BandOrder::SideAfterSide);
        // The head and lower jaw stay rigid under segment 0's bend, and the eye below stays rigid
        // under segment 1's.
        EmitRigidBands(*this, mesh::kUpperHead, size, w.bend[0]);
        EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0]);
        for (const FinPart& fin : {
                 Fin(mesh::kDorsalFin, 0).OnSegments(mesh::kFinSegments).Sways(),
                 Fin(mesh::kPectoralFin, 4.5f).Paired().Edge(w.pectoral, 0),
                 Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, FinPart::kBothPoints),
                 Fin(mesh::kAnalFin, 0).OnSegments(mesh::kFinSegments).Sways(),
             })
            EmitFin(*this, fin, w.bend, w.tail, size);
        // Drawn after the median and paired fins, the tail fin sets its own bend matrix.
        DrawTailFin(w);
        EmitRigidBands(*this, mesh::kEye, size, w.bend[1]);
    }
    CloseDrawFrame();
}
