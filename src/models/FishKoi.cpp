#include "models/FishKoi.h"

#include "models/FishKoiMesh.h"

namespace {

namespace mesh = FishKoiMesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.01f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {3, 0.6283185f, 0.01f, 0.52359873f},  {4, 0.15707962f, 0.02f, 0.39269906f},
    {5, 0.19634953f, 0.01f, 0.52359873f}, {9, 0.19634953f, 0.01f, 0.52359873f},
};

// The dorsal fin's columns ride segments 8 to 14, two to a segment; the
// anal fin's 13 to 15, three to a segment.
constexpr float kDorsal[14] = {8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
constexpr float kAnal[9] = {13, 13, 13, 14, 14, 14, 15, 15, 15};

// The showa's frilled dorsal edge: the tops rise along the fin, every other
// one dipping.
const FinReshape kFrilledDorsal = {{}, {{1, 1, 1}, {}, {0, 0, 0.005f}, {0, 0, -0.03f}}};

}  // namespace

CFishKoi::CFishKoi()
    : CFishBase(ClassTraits([](FishTraits t) { return LongBodyTraits(t, "CFishKoi", kSegments); })) {
    InitSwimming(4, 0.2f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishKoi::Animate(Waves& w) {
    // Both lips take the same ramp; the upper one's fill then runs the
    // mouth's timer.
    FillFinRamp1(w.lowerLip, 5);
    FlapMouth1(w.upperLip, 5);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5(w.body, kSegments);
    FillWaveUnscaled(w.dorsal, 14, 3);
    FillWaveUnscaled(w.pectoral, 16, 4);
    FillWaveUnscaled(w.pelvic, 13, 5);
    FillWaveUnscaled(w.tail, 23, 9);
}

void CFishKoi::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body, size, BandOrder::SideAfterSide);
    EmitLips(*this, mesh::kUpperLip, w.upperLip, mesh::kLowerLip, w.lowerLip, 4, w.bend);
    FinPart dorsal = Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 1);
    if (variant == 2) dorsal.Reshaped(kFrilledDorsal);
    for (const FinPart& fin : {
             dorsal,
             // both pectorals swing out and up to the same side together
             Fin(mesh::kPectoralFin, 4).PairedSameWave().Edge(w.pectoral, 0, {0, 1, 1}),
             Fin(mesh::kPelvicFin, 10).Paired().Edge(w.pelvic, 0, {0, 1, 1}),
             Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways(),
             // the edge trails the root by a segment
             Fin(mesh::kTailFin, 17).Sways().OuterSwaysAt(16).Edge(w.tail, 0),
         })
        EmitFin(*this, fin, w.bend, w.body, size);
    EmitRigidBands(*this, mesh::kEye, size, AtSegment(w.bend, 1.5f));
    EmitRigidBands(*this, mesh::kBarbel, size, w.bend[0]);
    CloseDrawFrame();
}
