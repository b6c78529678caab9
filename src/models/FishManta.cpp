#include "models/FishManta.h"

#include "models/FishMantaMesh.h"

namespace {

namespace mesh = FishMantaMesh;

// Slot 0 the wings, slot 1 the tail.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.7853981f, 0.01f, 0.52359873f},
    {1, 0.31415924f, 0.01f, 0.52359873f},
};

// A wander event restores them, quickened at speed.
constexpr WaveParam kReset[] = {
    {0, 0.7853981f, 0.01f, 0.52359873f},
    {1, 0.31415924f, 0.01f, 0.52359873f},
};

// The wing-wave value each disc column's edge rises by: most at the tip
// (column 6), none ahead of column 3 or behind column 9.
constexpr int kFlap[13] = {-1, -1, -1, 0, 1, 2, 3, 2, 1, 0, -1, -1, -1};

// How much of the tail each variant draws.
constexpr int TailColumns(int variant) { return variant == 3 ? 4 : variant == 4 ? 5 : 10; }

}  // namespace

CFishManta::CFishManta()
    : CFishBase(ClassTraits([](FishTraits t) {
          t = DriftingEyeTraits(t, "CFishManta", kSegments, 2, 1.998394f, 1.95248f, kReset, BendHead::Rigid);
          t.sizeMin = 5.0f;
          t.sizeMax = 7.0f;
          t.hull.length = 0.975276f;
          return t;
      })) {
    InitSwimming(6, 0.1f, 0);
    InitWaveSlots(*this, kSlots);
    InitEyeDrift(*this);
}

void CFishManta::Animate(Waves& w) {
    FillWingRamp(w.wing, 4, 0);
    FillWingWave(w.tail, 10, 1);
    BendBody(w.bend, kSegments, m_fYawTarget);
    Wobble(10, 2.0f);
}

void CFishManta::DrawBody(const Waves& w) {
    const float size = SizeFactor();
    const int variant = m_nVariant;
    SetBendMatrix(w.bend[0], 0.0f, 0.0f, 1.0f);
    if (variant == 0) {
        // The small strips that close the disc's front edge by the mouth.
        for (bool mirrored : {false, true}) {
            EmitStrip(*this, &mesh::kFiller.at[0][0], &mesh::kFiller.at[0][1], 3, 2, size, mirrored,
                      [](int) { return KeptBend(); });
        }
    }
    // Variants 3 and 4 fold the wings in to the disc's edge; 4 shows the
    // underside and the lower wing edge alone.
    const bool narrow = variant == 3 || variant == 4;
    const MeshGrid<13, 8>& disc = narrow ? mesh::kNarrowDisc : mesh::kDisc;
    const std::size_t bands = variant == 4 ? 4 : 7;
    EmitBands(
        *this, disc, size, BandOrder::BandByBand,
        [&](std::size_t band, int c, bool) {
            StripColumn col = KeptBend();
            if (variant != 3 && kFlap[c] >= 0) {
                const float rise = w.wing[kFlap[c]] * size;
                if (band == 3) col.second.z = rise;
                if (band == 4) col.first.z = col.second.z = rise;
                if (band == 5) col.first.z = rise;
            }
            if (variant == 3 && band == 6 && c == 0) col.first.x = -0.15f * size;
            return col;
        },
        bands);
}

void CFishManta::DrawTail(const Waves& w) {
    // A closed tube, column c on segment c, swinging sideways (up and down
    // in variant 5).
    const float size = SizeFactor();
    const bool upAndDown = m_nVariant == 5;
    const MeshGrid<10, 5>& tail = mesh::kTail;
    for (int band = 0; band < 4; ++band) {
        EmitStrip(*this, &tail.at[0][band], &tail.at[0][band + 1], TailColumns(m_nVariant), 5, size, false,
                  [&](int c) {
                      StripColumn col;
                      col.angle = w.bend[c];
                      const float swing = w.tail[c] * size;
                      (upAndDown ? col.first.z : col.first.y) = swing;
                      col.second = col.first;
                      return col;
                  });
    }
}

void CFishManta::DrawDorsalFin(const Waves& w) {
    const float size = SizeFactor();
    const MeshOffset lowered = {0.0f, 0.0f, m_nVariant == 5 ? -0.02f * size : 0.0f};
    EmitRigidBands(*this, mesh::kDorsalFin, size, w.bend[0], nullptr, 1.0f, lowered, BandOrder::StoredSide);
}

void CFishManta::DrawHead(const Waves& w) {
    const float size = SizeFactor();
    EmitRigidBands(*this, mesh::kHeadLobe, size, w.bend[0]);
    const float drift = m_fWobble * size;
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0], nullptr, 1.0f, {drift, 0.0f, drift});
}

void CFishManta::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    switch (variant) {
    case 0:
        DrawBody(w);
        DrawTail(w);
        DrawDorsalFin(w);
        DrawHead(w);
        break;
    case 3:
        DrawBody(w);
        DrawTail(w);
        break;
    case 4:
        PushMatrix();
        Scale(2.0f, 0.5f, 2.0f);
        DrawBody(w);
        DrawTail(w);
        PopMatrix();
        break;
    case 5:
        PushMatrix();
        Scale(0.5f, 0.5f, 0.5f);
        DrawTail(w);
        DrawDorsalFin(w);
        PopMatrix();
        break;
    default:
        break;  // unseen, yet it swims
    }
    CloseDrawFrame();
}
