#include "models/FishRedDevil.h"

#include "models/FishRedDevilMesh.h"
#include "platform/Random.h"

namespace mesh = FishRedDevilMesh;

namespace {

// Slot 0 the body, 1 and 2 the jaws, 3 the dorsal fin, 4 the pectoral
// fins, 6 the pelvic fins, 8 the anal fin, 9 the tail. The ramps of slots 0
// and 6 own their amplitudes.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.1963495f, 0.0f, 0.5235987f},
    {1, 0.0f, 0.01f, 0.0f},
    {2, 0.0f, 0.005f, 0.0f},
    {3, 0.1963495f, 0.03f, 0.5235987f},
    {4, 0.1308997f, 0.05f, 0.3926991f},
    {6, 0.1570796f, 0.0f, 0.3926991f},
    {8, 0.1963495f, 0.03f, 0.5235987f},
    {9, 0.3926991f, 0.03f, 0.5235987f},
};

// The wander reset draws nothing; the body's rhythm keeps its pace.
WaveParamSet DevilWaveParams() {
    WaveParamSet set;
    set.count = 6;
    set.drawsRandom = false;
    set.params[0] = {0, 0.1963495f, 0.0f, 0.5235987f, false, false, true};
    set.params[1] = {3, 0.1963495f, 0.03f, 0.5235987f};
    set.params[2] = {4, 0.1308997f, 0.05f, 0.3926991f};
    set.params[3] = {6, 0.1570796f, 0.0f, 0.3926991f, true, true, true};
    set.params[4] = {8, 0.1963495f, 0.03f, 0.5235987f};
    set.params[5] = {9, 0.3926991f, 0.03f, 0.5235987f};
    return set;
}

constexpr HullConstants kDevilHull{1.0f, 0.59327f, 0.441172f};

// The lower jaw falls off toward the front (its corner is then held).
constexpr CFishBase::FinRamp kLowerJawRamp = {false, false, 0, false};
// The mouth flips open or shut every 22 frames.
constexpr int kMouthFlips = 20;

// Variant 4's spines: alternately tall at the front, the rear lowered.
float Spine(int j) {
    const float rise = static_cast<float>(13 - j) * 0.01f - 0.05f;
    return j <= 6 ? rise - 0.03f * static_cast<float>(j % 2) : rise;
}

// How far the tail's edge point j reaches back: variant 3 most in the
// middle, variant 4 drawn in but for two long lobe tips.
float TailReach(int variant, int j) {
    const float m = static_cast<float>(j <= 12 ? j : 27 - j);
    if (variant == 3) return 0.01f * m;
    if (variant == 4) return j == 4 || j == 22 ? 0.08f : -0.008f * m;
    return 0.0f;
}

}  // namespace

CFishRedDevil::CFishRedDevil()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishRedDevil";
          t.segments = kSegments;
          t.waveSlots = 10;
          t.hull = kDevilHull;
          t.hullRadiansPerDegree = kFloatPiRadiansPerDegree;
          t.bend.head = BendHead::Keep;
          t.wander.fin = WanderFin::Keep;
          t.waveParams = DevilWaveParams();
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishRedDevil::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.sway, kSegments, 0, 7, 10, 0.01f, false);
    FillFinRamp(w.lowerJaw, 4, 2, kLowerJawRamp);
    w.lowerJaw[0] = 0.0f;
    FlapFin(w.upperJaw, 3, 1, kRisingRamp, kMouthFlips);
    FillWaveUnscaled(w.dorsal, 13, 3);
    FillWaveUnscaled(w.pectoral, 21, 4, 4);
    w.pectoral[0] = 0.0f;
    FillWaveRamp(w.pelvic, 8, 6, 7, 0, 0.01f, false);
    FillWaveUnscaled(w.anal, 9, 8);
    FillWaveUnscaled(w.tail, 27, 9);
    // Two numbers the frame draws and drops.
    plat::rand();
    plat::rand();
}

template <std::size_t C>
void CFishRedDevil::DrawMidFin(const MeshGrid<C, 2>& fin, int firstSegment, int lastOwn, const float* wave,
                               const Waves& w, const float* edgeLift) {
    const float size = SizeFactor();
    EmitStrip(*this, &fin.at[0][0], &fin.at[0][1], static_cast<int>(C), 2, size, false, [&](int j) {
        const bool own = j <= lastOwn;
        const int segment = own ? firstSegment + j : 16;
        StripColumn col;
        col.angle = w.bend[segment];
        col.second.y = size * (w.sway[segment] + wave[j]);
        col.first.y = own ? size * w.sway[segment] : col.second.y;
        if (edgeLift) col.second.z = size * edgeLift[j];
        return col;
    });
}

void CFishRedDevil::DrawTailFin(const Waves& w) {
    SetBendMatrix(w.bend[17], 0.0f, 0.0f, 1.0f);
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 27, 2, size, false, [&](int j) {
        StripColumn col = KeptBend();
        col.first.y = size * w.sway[17];
        col.second.y = size * (w.sway[17] + w.tail[j]);
        col.second.x = size * TailReach(m_nVariant, j);
        return col;
    });
}

void CFishRedDevil::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (variant == 4) Scale(1.2f, 1.0f, 1.0f);
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway, size);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -size, {}, BandOrder::BandByBand);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, size, {}, BandOrder::BandByBand);
    float spines[13] = {};
    if (variant == 4)
        for (int j = 0; j < 13; ++j) spines[j] = Spine(j);
    DrawMidFin(mesh::kDorsalFin, 8, 7, w.dorsal, w, spines);
    FinPart pelvic = Fin(mesh::kPelvicFin, 7.5f).Paired().Edge(w.pelvic, FinPart::kBothPoints);
    if (variant == 4) pelvic.columns = 6;
    for (const FinPart& fin :
         {Fin(mesh::kPectoralFin, 8).Paired().Edge(w.pectoral, 1, {1.0f, -1.0f, 0.0f}), pelvic})
        EmitFin(*this, fin, w.bend, w.sway, size);
    DrawMidFin(mesh::kAnalFin, 11, 4, w.anal, w, nullptr);
    DrawTailFin(w);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[3]);
    CloseDrawFrame();
}
