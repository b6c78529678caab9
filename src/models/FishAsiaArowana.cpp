/*
 * Builds and draws CFishAsiaArowana. The constructor sets the traits and seeds the wave slots.
 * Draw stores the variant, fills a zeroed Waves through Animate, and emits body, jaws, fins, eye
 * and barbel inside one draw frame. The dorsal, anal and tail fins have no segments of their own:
 * FinColumn places each column by averaging the bend and sway of the two body segments listed for
 * it. Variant 3 is scaled to 0.8 in x and z, drops the anal fin, and reshapes the dorsal, side and
 * tail fins with the constants below.
 */
#include "models/FishAsiaArowana.h"

#include "models/FishAsiaArowanaMesh.h"

namespace {

namespace mesh = FishAsiaArowanaMesh;

// Only slots 0, 3 and 4 are reset. Slots 3 and 4 get larger third values than their start values
// in kSlots.
WaveParamSet WanderReset() {
    WaveParamSet set;
    set.count = 3;
    set.params[0] = {0, 0.2617994f, 0.1f, 0.7853981f};
    set.params[1] = {3, 0.6283185f, 0.015f, 0.3926991f};
    set.params[2] = {4, 0.0981748f, 0.02f, 0.3926991f};
    return set;
}

// Covers slots 0 to 4, 6 and 8 to 10 of the 11 wave slots; slots 5 and 7 get no entry.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.6283185f, 0.005f, 0.3926991f},
    {4, 0.0981748f, 0.005f, 0.3926991f}, {6, 0.1308997f, 0.03f, 0.3926991f},
    {8, 1.5707963f, 0.02f, 0.5235987f}, {9, 0.7853981f, 0.01f, 0.5235987f},
    {10, 0.3141592f, 0.02f, 0.7853981f},
};

// The segments each fin column follows.
struct Segments {
    int a, b;
};
// Each table has one entry per column the fin draws (9, 7 and 9). An equal pair such as {5, 5}
// makes that column follow one segment exactly.
constexpr Segments kDorsalSegments[9] = {{5, 5}, {5, 6}, {6, 6}, {6, 6}, {6, 7}, {6, 7}, {6, 7}, {7, 7}, {7, 7}},
  kAnalSegments[7] = {{4, 4}, {5, 5}, {5, 5}, {6, 6}, {6, 7}, {7, 7}, {7, 7}},
  kTailSegments[9] = {{7, 7}, {7, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {7, 8}, {7, 7}};

// Variant 3: the dorsal edge rises toward the rear, the side fins' rear
// points come in, the tail reaches back and grows.
constexpr float kRisingDorsal = 0.015f;
constexpr float kSideFinsIn = 0.01f;
constexpr float kTailReach = 0.05f;
constexpr float kTailHeight = 1.5f;
// The tail's root sits this much nearer the head than its table.
constexpr float kTailRootForward = 0.01f;

}  // namespace

CFishAsiaArowana::CFishAsiaArowana()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishAsiaArowana";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.waveParams = WanderReset();
          return t;
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishAsiaArowana::Animate(Waves& w) {
    FlapFin(w.lowerJaw, 5, 1, {false, true, 2, false}, kRandomFlapLimit);
    FillFinRamp2Short(w.upperJaw, 5);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5From3(w.sway, kSegments);
    FillWave3(w.dorsal, 9);
    FillWaveRamp(w.pectoral, 6, 4, 7, 0, 0.01f, true);
    FillWaveRamp(w.pelvic, 5, 6, 7, 0, 0.004f, true);
    FillWave(w.anal, 7, 8);
    FillWave9(w.tail, 9);
}

void CFishAsiaArowana::Draw(int variant) {
    m_nVariant = variant;
    const bool variant3 = variant == 3;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // Applied before any part, so every part shrinks in x and z.
    if (variant3) Scale(0.8f, 1.0f, 0.8f);
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, 1.0f);
    // The -1 makes the lower jaw open downward from the same kind of positive values that open the
    // upper jaw upward.
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -1.0f);
    DrawDorsalFin(w, variant3);
    DrawPairedFins(w, variant3);
    if (!variant3) DrawAnalFin(w);
    DrawTailFin(w, variant3);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    EmitRigidBands(*this, mesh::kBarbel, size, w.bend[0]);
    CloseDrawFrame();
}

// Bends of 0.1 and 0.2 for segments 6 and 7 give 0.15. The averaged sway goes on both edges, and
// each caller adds its fin's own wave to one edge.
StripColumn CFishAsiaArowana::FinColumn(const Waves& w, int a, int b) {
    StripColumn c;
    c.angle = (w.bend[a] + w.bend[b]) * 0.5f;
    c.first.y = c.second.y = (w.sway[a] + w.sway[b]) * 0.5f;
    return c;
}

void CFishAsiaArowana::DrawDorsalFin(const Waves& w, bool variant3) {
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kDorsalFin.at[0][0], &mesh::kDorsalFin.at[0][1], 9, 2, size, false, [&](int c) {
        StripColumn col = FinColumn(w, kDorsalSegments[c].a, kDorsalSegments[c].b);
        col.second.y += w.dorsal[c];
        // In variant 3, column 8 at size 1 rises 0.015·8 = 0.12.
        if (variant3) col.second.z = kRisingDorsal * size * static_cast<float>(c);
        return col;
    });
}

void CFishAsiaArowana::DrawPairedFins(const Waves& w, bool variant3) {
    const float size = SizeFactor();
    // One bend from segment 1 serves both pectorals, since their columns keep it.
    SetBendMatrix(w.bend[1], 0.0f, 0.0f, 1.0f);
    for (bool mirror : {false, true}) {
        const float side = mirror ? -1.0f : 1.0f;
        EmitStrip(*this, &mesh::kPectoralFin.at[0][0], &mesh::kPectoralFin.at[0][1], 6, 2, size, mirror, [&](int c) {
            StripColumn col;
            col.keepBend = true;
            // Unlike the other offsets here, the pectoral wave is added unscaled by size, and it
            // moves both edges in z.
            col.first.z = col.second.z = w.pectoral[c];
            // side flips with the mirror. At size 1, column 0 moves 0.06 and column 5 moves 0.01.
            if (variant3) col.second.y = side * static_cast<float>(6 - c) * kSideFinsIn * size;
            return col;
        });
    }
    EmitFin(*this, Fin(mesh::kPelvicFin, 3).Paired().Edge(w.pelvic, 1, {0.0f, -1.0f, 0.0f}), w.bend, w.sway);
}

void CFishAsiaArowana::DrawAnalFin(const Waves& w) {
    EmitStrip(*this, &mesh::kAnalFin.at[0][0], &mesh::kAnalFin.at[0][1], 7, 2, SizeFactor(), false, [&](int c) {
        StripColumn col = FinColumn(w, kAnalSegments[c].a, kAnalSegments[c].b);
        col.second.y += w.anal[c];
        return col;
    });
}

void CFishAsiaArowana::DrawTailFin(const Waves& w, bool variant3) {
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 9, 2, size, false, [&](int c) {
        StripColumn col = FinColumn(w, kTailSegments[c].a, kTailSegments[c].b);
        // The tail wave goes on the first edge, while the second edge, the root, moves 0.01·size
        // toward -x.
        col.first.y += w.tail[c];
        col.second.x = -kTailRootForward * size;
        if (variant3) {
            col.first.x = kTailReach * size;
            // In variant 3 the first edge reaches 0.05·size back. A table z of 0.1 at size 1 rises
            // by a further 0.05, to 1.5 times its height.
            col.first.z = (kTailHeight - 1.0f) * size * mesh::kTailFin[c][0].z;
        }
        return col;
    });
}
