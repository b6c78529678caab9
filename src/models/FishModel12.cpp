#include "models/FishModel12.h"

#include "models/FishModel12Mesh.h"

namespace {

namespace mesh = FishModel12Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},              {3, 0.6283185f, 0.01f, 0.39269906f},
    {4, 0.6283185f, 0.01f, 0.39269906f},  {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.15707962f, 0.01f, 0.39269906f}, {9, 0.7853981f, 0.01f, 0.52359873f},
    {10, 0.7853981f, 0.03f, 0.13089968f},
};

// The fins along the body sit at these segment positions, column by column.
constexpr float kDorsal[12] = {2.5f, 3, 3, 3, 3, 3.5f, 3.5f, 3.5f, 4, 4, 4, 4};
constexpr float kRearDorsal[10] = {4, 4.5f, 5, 5, 6, 6, 6.5f, 7, 7, 7};
constexpr float kAnal[11] = {4.5f, 4.5f, 4.5f, 4.5f, 5, 5, 5, 5, 5.5f, 6, 6};
constexpr float kTail[14] = {7.5f, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7.5f};  // the fan's ends ride 7.5

// How the half-length forms reshape their fins (size units).
struct HalfForm {
    FinReshape rearDorsal, pectoral, pelvic, anal, tail;
};

// Form 2: the second dorsal rising toward its front, the pectorals hung low
// and folded, the pelvic disc flat against the belly and set back, the
// anal fin deepening toward the tail, a taller tail.
const HalfForm kForm2 = {
    {{{1, 1, 1}, {0, 0, 0.01f}, {0, 0, -0.001f}, {}}, {}},
    {{{1, 1, 1}, {0, 0, -0.05f}, {}, {}}, {{1, 1, 0.3f}, {0, 0, -0.05f}, {}, {}}},
    {{{1, 0.03f, 1}, {0.1f, 0, 0}, {}, {}}, {{1, 0.03f, 1}, {0.1f, 0, 0}, {}, {}}},
    {{{1, 1, 1}, {}, {0, 0, 0.01f}, {}}, {}},
    {{{1, 1, 1.5f}, {}, {}, {}}, {}},
};
// Form 3: the second dorsal and the anal fin's edge drawn out backward, the
// pectorals a little lower, the tail taller and longer.
const HalfForm kForm3 = {
    {{{1.2f, 1, 1}, {}, {}, {}}, {{1.2f, 1, 1}, {}, {}, {}}},
    {{{1, 1, 1}, {0, 0, -0.02f}, {}, {}}, {{1, 1, 1.2f}, {0, 0, -0.02f}, {}, {}}},
    {},
    {{{1.5f, 1, 1}, {}, {}, {}}, {}},
    {{{1, 1, 1.5f}, {0.1f, 0, 0}, {}, {}}, {}},
};

}  // namespace

CFishModel12::CFishModel12()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel12";
          t.segments = kSegments;
          return WithQuietDraws(t, StandardWaveParams());
      })) {
    InitSwimming(4, 0.1f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishModel12::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 6);
    FillFinRamp2Sized(w.upperJaw, 6);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5(w.body, kSegments);
    FillWave3Every5(w.dorsal, 12);
    FillWave4(w.rearDorsal, 10);
    FillWave5(w.pectoral, 15);
    FillWaveRamp7(w.pelvic, 11);
    FillWave9(w.anal, 11);
    FillWave10(w.tail, 14);
}

void CFishModel12::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (variant >= 0 && variant <= 3) DrawParts(w);
    CloseDrawFrame();
}

void CFishModel12::DrawParts(const Waves& w) {
    const bool half = m_nVariant >= 2;
    if (half) Scale(0.5f, 1.0f, 1.0f);
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.body);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -1.0f);
    FinPart rearDorsal = Fin(mesh::kRearDorsalFin, 0).OnSegments(kRearDorsal).Sways().Edge(w.rearDorsal, 0, {0, -1, 0});
    FinPart pectoral = Fin(mesh::kPectoralFin, 2).Paired().Edge(w.pectoral, 0, {0, -1, 0});
    FinPart pelvic = Fin(mesh::kPelvicFin, 2).Paired().Edge(w.pelvic, 0);
    FinPart anal = Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0);
    FinPart tail = Fin(mesh::kTailFin, 0).OnSegments(kTail).Sways().Edge(w.tail, 0);
    if (half) {
        const HalfForm& form = m_nVariant == 2 ? kForm2 : kForm3;
        rearDorsal.Reshaped(form.rearDorsal);
        pectoral.Reshaped(form.pectoral);
        pelvic.Reshaped(form.pelvic);
        anal.Reshaped(form.anal);
        tail.Reshaped(form.tail);
    }
    const FinPart dorsal = Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 0);
    if (m_nVariant != 2) EmitFin(*this, dorsal, w.bend, w.body);
    EmitFin(*this, rearDorsal, w.bend, w.body);
    EmitFin(*this, pectoral, w.bend, w.body);
    if (m_nVariant != 3) EmitFin(*this, pelvic, w.bend, w.body);
    for (const FinPart& fin : {anal, tail}) EmitFin(*this, fin, w.bend, w.body);
    if (!half) EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
}
