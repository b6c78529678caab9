#include "models/FishModel11.h"

#include "models/FishModel11Mesh.h"

namespace {

namespace mesh = FishModel11Mesh;

// The amplitudes of slots 0, 4 and 6 are not read: their ramps set their own.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.0f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},             {3, 0.15707962f, 0.01f, 0.39269906f},
    {4, 0.6283185f, 0.0f, 0.39269906f},  {6, 0.15707962f, 0.0f, 0.39269906f},
    {8, 1.5707963f, 0.01f, 0.52359873f}, {9, 0.52359873f, 0.03f, 0.52359873f},
};

constexpr CFishModel11::Form kWhole = {true, {1, 1, 1}, 1.0f, 0.0f, {0, 0}};
// Variant 3 pulls the tail's edge in, variant 4 pushes it out.
constexpr CFishModel11::Form kShort = {false, {0.7f, 1.0f, 1.0f}, 0.6f, 0.02f, {0.005f, 0.001f}};
constexpr CFishModel11::Form kShortest = {false, {0.7f, 0.8f, 0.5f}, 0.4f, 0.01f, {-0.01f, -0.01f}};

const CFishModel11::Form* FormOf(int variant) {
    switch (variant) {
    case 0:
    case 1: return &kWhole;
    case 3: return &kShort;
    case 4: return &kShortest;
    default: return nullptr;
    }
}

}  // namespace

CFishModel11::CFishModel11()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel11";
          t.segments = kSegments;
          t.bend.headStep = 5;
          t.bend.feedHeadStep = 5;
          t.bend.feedSettleStep = 5;
          return WithQuietDraws(t, StandardWaveParams());
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel11::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 5);
    FillFinRamp2Sized(w.upperJaw, 5);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    FillWave3Every5(w.dorsal, 8);
    FillWaveRamp4(w.pectoral, 9);
    FillWaveRamp6(w.pelvic, 8);
    FillWave8(w.anal, 7);
    FillWave9(w.tail, 13);
}

void CFishModel11::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (const Form* form = FormOf(variant)) DrawForm(w, *form);
    CloseDrawFrame();
}

void CFishModel11::DrawForm(const Waves& w, const Form& form) {
    // The fins along the body sit at these segment positions, column by
    // column; the anal fin sways with other stations than it turns with.
    static const float kDorsal[8] = {5, 5, 6, 6, 6, 6.5f, 6.5f, 6.5f};
    static const float kAnal[7] = {8, 8, 8, 8, 8, 7, 7};
    static const float kAnalSway[7] = {8, 8, 8, 7.5f, 7.5f, 7, 7};
    if (!form.whole) Scale(form.scale[0], form.scale[1], form.scale[2]);
    const float size = SizeFactor();
    const MeshScale scale = {size * form.stretchX, size, size};
    EmitBodyBands(*this, mesh::kBody, scale, w.segAngle, w.body, 1.0f, BandOrder::BandByBand, form.hump * size);
    EmitRigidBands(*this, mesh::kUpperJaw, scale, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, scale, w.segAngle[0], w.lowerJaw, -1.0f);
    // The pectoral edges spread away from the body, the pelvic edges close
    // toward it.
    const FinPart pectoral = Fin(mesh::kPectoralFin, 1).Paired().Edge(w.pectoral, 0, {0.0f, -1.0f, 0.0f});
    if (form.whole) {
        EmitFin(*this, Fin(mesh::kDorsalFin, 0).OnSegments(kDorsal).Sways().Edge(w.dorsal, 0), w.segAngle, w.body);
        EmitFin(*this, pectoral, w.segAngle, w.body);
        EmitFin(*this, Fin(mesh::kPelvicFin, 5.5f).Paired().Sways().Edge(w.pelvic, 0), w.segAngle, w.body);
        EmitFin(*this, Fin(mesh::kAnalFin, 0).OnSegments(kAnal).SwaysOnSegments(kAnalSway).Edge(w.anal, 0),
                w.segAngle, w.body);
    } else {
        EmitFinAt(*this, pectoral, w.segAngle, w.body, scale);
    }
    DrawTailFin(w, form, scale);
    EmitRigidBands(*this, mesh::kEye, scale, w.segAngle[0]);
    if (form.whole) DrawFeelers(w);
}

// The tail turns with segment 11 and sways with offset 10; its outer edge
// waves and, in the short forms, is pulled in or pushed out column by column.
void CFishModel11::DrawTailFin(const Waves& w, const Form& form, const MeshScale& scale) {
    const float size = SizeFactor();
    SetBendMatrix(w.segAngle[11], 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 13, 2, scale, false, [&](int c) {
        const float pull =
            c <= 5 ? static_cast<float>(c) * form.tailEdge[0] : static_cast<float>(13 - c) * form.tailEdge[1];
        StripColumn col = KeptBend();
        col.first.y = col.second.y = w.body[10];
        col.first.y += w.tail[c];
        col.first.x = -pull * size;
        return col;
    });
}

// Each pair of feelers moves across with the mouth, both the same way.
void CFishModel11::DrawFeelers(const Waves& w) {
    const auto shifted = [&](int, bool) {
        StripColumn col = KeptBend();
        col.first.y = col.second.y = w.upperJaw[0];
        return col;
    };
    for (const MeshGrid<4, 2>* feeler : {&mesh::kFeeler1, &mesh::kFeeler2, &mesh::kFeeler3})
        EmitFinPair(*this, *feeler, 4, w.segAngle[0], shifted);
}
