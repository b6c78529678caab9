#include "models/FishTurquoiseDiscus.h"

#include "models/FishTurquoiseDiscusMesh.h"

namespace mesh = FishTurquoiseDiscusMesh;

namespace {

// Slot 0 the body (its ramp owns the amplitude), 1 and 2 the jaws, 3 and 4
// the dorsal fins, 5 the pectorals, 7 the pelvics (a ramp too), 8 and 9 the
// anal fins, 10 the tail.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.01f, 0.52359873f},
    {1, 0.0f, 0.005f, 0.0f},
    {2, 0.0f, 0.005f, 0.0f},
    {3, 1.5707963f, 0.01f, 0.52359873f},
    {4, 1.5707963f, 0.01f, 0.52359873f},
    {5, 0.13089968f, 0.05f, 0.39269906f},
    {7, 0.15707962f, 0.01f, 0.39269906f},
    {8, 1.5707963f, 0.01f, 0.52359873f},
    {9, 1.5707963f, 0.01f, 0.52359873f},
    {10, 0.39269906f, 0.03f, 0.52359873f},
};

constexpr HullConstants kDiscHull{0.843674f,
                                  1.0f,
                                  0.453688f,
                                  {0.421837f, -0.000210825f, 0.0032344f},
                                  {-0.421837f, 0.0f, -0.0483993f},
                                  {-0.0547885f, 0.226844f, 0.0125299f},
                                  {-0.0547885f, -0.226844f, 0.0125299f}};

// Both jaws fall off from the front, no size factor, over all n values.
constexpr CFishBase::FinRamp kJawRamp = {false, false, 0, false};
// The mouth flips open or shut every 22 frames.
constexpr int kMouthFlips = 20;

// Variants 5 and 6 reshape the body column by column: bands 1 to 5 and the
// upper edge of bands 6 to 8 rise by up[k], the lower edge of bands 6 to 8
// sinks by down[k].
constexpr float kSmallUp[14] = {-0.1f, -0.08f, -0.04f, -0.02f, 0, 0, 0, 0, 0, 0, 0.02f, 0.06f, 0.14f, 0};
constexpr float kSmallDown[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.02f, 0.06f, 0.13f, 0.18f};
constexpr int kRaisedBands = 5;

float BodyRise(int variant, int k) {
    if (variant == 5) return kSmallUp[k];
    if (variant == 6 && k > 0) return static_cast<float>(14 - k) * 0.02f;
    return 0.0f;
}

float BodySink(int variant, int k) {
    return variant == 5 ? kSmallDown[k] : 0.0f;
}

// Which parts a variant draws: 1 to 3 as 0; beyond 6 none.
struct VariantParts {
    bool drawn, medianFins, pelvicFins;
};

VariantParts PartsOf(int variant) {
    if (variant >= 0 && variant <= 3) return {true, true, true};
    if (variant == 4) return {true, false, true};
    if (variant == 5 || variant == 6) return {true, false, false};
    return {false, false, false};
}

}  // namespace

CFishTurquoiseDiscus::CFishTurquoiseDiscus()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishTurquoiseDiscus";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.hull = kDiscHull;
          t.hullRadiansPerDegree = kFloatPiRadiansPerDegree;
          t.bend.head = BendHead::Keep;
          t.bend.settleStep = 5;
          t.wander.enabled = false;
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishTurquoiseDiscus::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.sway, kSegments, 0, 7, 13, 0.01f, false);
    // Variant 5's mouth keeps still, and its clock with it.
    if (m_nVariant != 5) {
        FillFinRamp(w.jawDown, 4, 2, kJawRamp);
        FlapFin(w.jawUp, 4, 1, kJawRamp, kMouthFlips);
    }
    FillWaveUnscaled(w.dorsalFront, 4, 3);
    FillWaveUnscaled(w.dorsalRear, 7, 4);
    FillWaveUnscaled(w.pectoral, 16, 5, 4);
    FillWaveRamp(w.pelvic, 5, 7, 7, 0, 0.01f, false);
    FillWaveUnscaled(w.analFront, 4, 8);
    FillWaveUnscaled(w.analRear, 5, 9);
    FillWaveUnscaled(w.tail, 20, 10);
    Wobble();
}

void CFishTurquoiseDiscus::DrawBody(const Waves& w) {
    const float size = SizeFactor();
    EmitBands(*this, mesh::kBody, size, BandOrder::BandByBand, [&](std::size_t band, int k, bool) {
        StripColumn col;
        col.angle = w.bend[k];
        col.first.y = col.second.y = size * w.sway[k];
        const float rise = size * BodyRise(m_nVariant, k);
        col.first.z = rise;
        col.second.z = band < kRaisedBands ? rise : -size * BodySink(m_nVariant, k);
        return col;
    });
}

// Under the bend the caller has set: the stored side, then its mirror.
void CFishTurquoiseDiscus::DrawJaw(const MeshGrid<4, 2>& jaw, const float* ramp, float sign, bool upper) {
    const float size = SizeFactor();
    const float forward = m_nVariant == 4 ? -0.05f * size : m_nVariant == 5 && upper ? -0.1f * size : 0.0f;
    const float drop = m_nVariant == 5 ? -0.1f * size : 0.0f;
    for (bool mirror : {false, true}) {
        EmitStrip(*this, &jaw.at[0][0], &jaw.at[0][1], 4, 2, size, mirror, [&](int c) {
            StripColumn col = KeptBend();
            col.first.z = col.second.z = sign * size * ramp[c] + drop;
            if (c < 3) col.first.x = col.second.x = forward;
            return col;
        });
    }
}

// Variant 5 draws the middle eight rays drawn in toward the body; variant 6
// flattens the left fin.
void CFishTurquoiseDiscus::DrawPectoralFins(const Waves& w) {
    const float size = SizeFactor();
    const bool small = m_nVariant == 5;
    const int first = small ? 4 : 0;
    const float pull = small ? 0.1f * size : 0.0f;
    SetBendMatrix(AtSegment(w.bend, 3.5f), 0.0f, 0.0f, 1.0f);
    for (bool mirror : {false, true}) {
        const MeshGrid<16, 2>& fin = m_nVariant == 6 && !mirror ? mesh::kFlatPectoralFin : mesh::kPectoralFin;
        const float side = mirror ? -1.0f : 1.0f;
        EmitStrip(*this, &fin.at[first][0], &fin.at[first][1], small ? 8 : 16, 2, size, mirror, [&](int c) {
            StripColumn col = KeptBend();
            const float e = size * w.pectoral[first + c];
            col.first = {e, side * (e + pull), 0.0f};
            return col;
        });
    }
}

// The right fin moves opposite the left in both y and z.
void CFishTurquoiseDiscus::DrawPelvicFins(const Waves& w) {
    const float size = SizeFactor();
    EmitFinPair(*this, mesh::kPelvicFin, m_nVariant == 4 ? 3 : 5, w.bend[3], [&](int c, bool mirror) {
        StripColumn col = KeptBend();
        const float e = (mirror ? -size : size) * w.pelvic[c];
        col.first = col.second = {0.0f, e, e};
        return col;
    });
}

void CFishTurquoiseDiscus::DrawTailFin(const Waves& w) {
    const MeshGrid<20, 2>& fin = m_nVariant == 6 ? mesh::kTallTailFin : mesh::kTailFin;
    EmitFin(*this, Fin(fin, 13).Sways().Edge(w.tail, 0), w.bend, w.sway, SizeFactor());
}

// The dorsal fins ride the back's segments, the anal fins the belly's; the
// rear anal fin ripples along its base.
void CFishTurquoiseDiscus::DrawMedianFins(const Waves& w) {
    const float size = SizeFactor();
    for (const FinPart& fin : {
             Fin(mesh::kDorsalFinFront, 0).OnSegments(mesh::kDorsalFrontSegments).Sways().Edge(w.dorsalFront, 0),
             Fin(mesh::kDorsalFinRear, 0).OnSegments(mesh::kDorsalRearSegments).Sways().Edge(w.dorsalRear, 0),
         })
        EmitFin(*this, fin, w.bend, w.sway, size);
    DrawPectoralFins(w);
    DrawPelvicFins(w);
    for (const FinPart& fin : {
             Fin(mesh::kAnalFinFront, 0).OnSegments(mesh::kAnalFrontSegments).Sways().Edge(w.analFront, 1),
             Fin(mesh::kAnalFinRear, 0).OnSegments(mesh::kAnalRearSegments).Sways().Edge(w.analRear, 0),
         })
        EmitFin(*this, fin, w.bend, w.sway, size);
}

void CFishTurquoiseDiscus::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const VariantParts parts = PartsOf(variant);
    const bool reshaped = variant == 5 || variant == 6;
    if (variant == 5) Scale(0.5f, 0.5f, 0.5f);
    if (variant == 6) Scale(1.0f, 1.0f, 0.5f);
    if (reshaped) PushMatrix();
    if (parts.drawn) {
        DrawBody(w);
        SetBendMatrix(w.bend[0], 0.0f, 0.0f, 1.0f);
        DrawJaw(mesh::kLowerJaw, w.jawDown, -1.0f, false);
        DrawJaw(mesh::kUpperJaw, w.jawUp, 1.0f, true);
        if (parts.medianFins) {
            DrawMedianFins(w);
        } else {
            // Variant 4's pectorals at half span and height.
            if (variant == 4) {
                PushMatrix();
                Scale(1.0f, 0.5f, 0.5f);
            }
            DrawPectoralFins(w);
            if (variant == 4) PopMatrix();
            if (parts.pelvicFins) DrawPelvicFins(w);
        }
        DrawTailFin(w);
        // Both eyes drift along a diagonal with the wobble.
        const float drift = SizeFactor() * m_fWobble;
        EmitRigidBands(*this, mesh::kEye, SizeFactor(), AtSegment(w.bend, 1.5f), nullptr, 1.0f, {drift, 0.0f, drift});
    }
    if (reshaped) PopMatrix();
    CloseDrawFrame();
}
