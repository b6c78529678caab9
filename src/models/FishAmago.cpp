/*
 * Draws the trout-like model. Each Draw records the variant and runs Animate into a zeroed Waves
 * of per-frame arrays. It then opens a draw frame, scales it if the variant asks, emits the body,
 * both jaws and the fins from the shared meshes, adds the drifting eyes and closes the frame. The
 * fin methods get their variant only through m_nVariant, so they depend on Draw setting it first.
 * The Variant table decides which optional fins appear and how the dorsal fin and the tail are
 * reshaped. The constructor builds the class traits once and sets the starting wave slots and eye
 * drift.
 */
#include "models/FishAmago.h"

#include <algorithm>

#include "models/FishAmagoMesh.h"

namespace {

namespace mesh = FishAmagoMesh;

// These are the starting frequency, amplitude and step of the wave slots the constructor writes.
// Slots 4, 6 and 8 are not listed, so InitWaveSlots leaves them as they were. Slots 1 and 2 get
// only an amplitude.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},   {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},              {3, 0.19634953f, 0.01f, 0.52359873f},
    {5, 0.19634953f, 0.01f, 0.52359873f}, {7, 0.19634953f, 0.03f, 0.52359873f},
    {9, 0.19634953f, 0.01f, 0.52359873f}, {10, 0.31415924f, 0.02f, 0.7853981f},
};

// The jaws: a rising ramp from the slot's amp, no size factor.
constexpr CFishBase::FinRamp kJawRamp = {true, false, 0, false};
// The mouth flips open or shut every 52 frames.
constexpr int kMouthPeriodLimit = 50;

// What a variant changes. Positions in size units.
struct Variant {
    // When set, Draw passes scale to Scale straight after opening the frame. kStandard leaves it
    // off, so its scale is never read.
    bool scaled;
    float scale[3];
    int dorsalSegment;     // the swing and heading the dorsal fin leans toward
    // This is how many of the fin's 14 columns are emitted. Variants 7 and 8 draw only the first
    // 5.
    int dorsalColumns;
    // It is applied as an x offset of size × x × (stretch − 1): 1 adds nothing, and 3 adds twice
    // the stored x.
    float dorsalStretch;   // the fin's stored x times this
    // The root's z offset is −size times this, so 0 keeps the root on the stored back line.
    float dorsalRootDrop;  // set deeper into the back
    // Variant 6 gives column 6 a rise of 6 × 0.003 = 0.018 and column 7 a rise of 7 × 0.006 =
    // 0.042, both times size.
    float dorsalEdgeRise[2];  // edge z + j x [0] up to column 6, j x [1] beyond
    // These pick which optional parts Draw emits. The body, jaws, dorsal, anal and tail fins are
    // drawn in every variant.
    bool rearDorsal, pectoral, pelvic, eyes;
    // Each is the x offset of that fin's edge row, times size; 0 leaves the edge where the mesh
    // puts it.
    float pectoralEdgeBack, pelvicEdgeBack, analEdgeBack;
    // With a sweep of 0.015, column 0 gets 0, column 10 (the fork) 0.15 and column 19 0.015, all
    // times size. Variant 6's negative sweep moves the edge the other way.
    float tailSweep;   // the tail edge's x + sweep x min(j, 20 - j)
    // A value of 1 cancels the stored-z term and leaves the tail wave at full height. Variant 7's
    // 0.5 halves both the stored z and the wave.
    float tailHeight;  // the tail edge's z times this
};

// This serves variant 0 and every number outside 5 to 8. It has no scaling, a dorsal fin leaning
// toward segment 8 over all 14 columns with no stretch or drop, every fin and the eyes.
constexpr Variant kStandard = {false, {1, 1, 1}, 8, 14, 1.0f, 0.0f, {0, 0}, true, true, true, true,
                               0,     0,         0, 0.0f, 1.0f};
// Shortened to 0.7 in x, with a threefold dorsal from segment 3, no rear dorsal, and the belly and
// anal edges pushed back by 0.1.
constexpr Variant kVariant5 = {true, {0.7f, 1, 1}, 3, 14, 3.0f, 0.05f, {0, 0}, false, true, true, true,
                               0, 0.1f, 0.1f, 0.015f, 0.8f};
// Half length and 0.7 in z, with a fourfold dorsal whose edge rises. Of the optional parts only
// the side fins remain, so neither belly fins nor eyes are drawn.
constexpr Variant kVariant6 = {true, {0.5f, 1, 0.7f}, 2, 14, 4.0f, 0.05f, {0.003f, 0.006f}, false, true, false,
                               false, 0.1f, 0, 0, -0.015f, 1.0f};
// Scaled 0.4, 0.8 and 0.4, with a 5-column dorsal whose edge drops 0.02 a column. Only the eyes
// remain among the optional parts, and the tail is at half height.
constexpr Variant kVariant7 = {true, {0.4f, 0.8f, 0.4f}, 2, 5, 3.5f, 0.05f, {-0.02f, -0.02f}, false, false, false,
                               true, 0, 0, 0.05f, 0.015f, 0.5f};
// Same dorsal as variant 7, but scaled 0.8, 0.8 and 0.9, with every optional fin, the eyes and the
// standard tail.
constexpr Variant kVariant8 = {true, {0.8f, 0.8f, 0.9f}, 2, 5, 3.5f, 0.05f, {-0.02f, -0.02f}, true, true, true,
                               true, 0, 0, 0, 0.0f, 1.0f};

// Any number other than 5 to 8, including 0, falls to kStandard. The fin methods call this again
// with m_nVariant instead of receiving v.
const Variant& VariantOf(int variant) {
    switch (variant) {
    case 5: return kVariant5;
    case 6: return kVariant6;
    case 7: return kVariant7;
    case 8: return kVariant8;
    default: return kStandard;
    }
}

// The tail's four root points and the segment each follows.
constexpr int kTailRootSegment[4] = {12, 13, 13, 12};

}  // namespace

// ClassTraits keeps the result in a function-local static, so the lambda runs on the first
// construction only and every later fish shares those traits.
CFishAmago::CFishAmago()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishAmago";
          t.segments = kSegments;
          t.waveSlots = 11;
          t.waveParams = AngelSWaveParams();
          t.bend.head = BendHead::Keep;
          t.hull = kSlenderHull;
          return t;
      })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    // These are the same eye-drift limit and step that InitEyeDrift sets; Wobble works within them
    // each frame.
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishAmago::Animate(Waves& w) {
    FlapFin(w.jawLift, 4, 1, kJawRamp, kMouthPeriodLimit);
    // BendBody writes the segment headings that the body, the jaws, the eyes and every fin read,
    // so it must come before any emit.
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp(w.swing, kSegments, 0, 5, 5, 0.01f, false);
    // Each fin's array holds one wave value per strip column: 20 for the tail, 14 for the dorsal
    // and anal fins, 8 for the belly fins and 6 for the side fins.
    FillWaveUnscaled(w.tailWave, 20, 10);
    FillWaveUnscaled3(w.dorsalWave, 14);
    FillWaveUnscaled(w.analWave, 14, 9);
    FillWaveUnscaled(w.pelvicWave, 8, 7);
    FillWaveUnscaled(w.pectoralWave, 6, 5);
    FillFinRamp(w.jawDrop, 4, 1, kJawRamp);
    FillFinRamp(w.jawLift, 4, 1, kJawRamp);
    // Wobble runs last, so the m_fWobble that Draw reads for the eye offset is this frame's value.
    Wobble();
}

void CFishAmago::Draw(int variant) {
    // It is stored first because the fin methods learn the variant only from m_nVariant.
    m_nVariant = variant;
    const Variant& v = VariantOf(variant);
    // Zero-initialised, so any entry that no fill writes reads as 0.
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    // Scale is called inside the open frame, before any part is emitted.
    if (v.scaled) Scale(v.scale[0], v.scale[1], v.scale[2]);
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.swing, size);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.jawLift, size);
    // The lower jaw gets −size where the upper jaw gets size, so the same kind of ramp moves the
    // two jaws in opposite directions.
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.jawDrop, -size);
    DrawDorsalFin(w);
    if (v.rearDorsal) DrawRearDorsalFin(w);
    if (v.pectoral) {
        DrawPectoralFin(w, false);
        DrawPectoralFin(w, true);
    }
    if (v.pelvic) {
        DrawPelvicFin(w, false);
        DrawPelvicFin(w, true);
    }
    DrawAnalFin(w);
    DrawTailFin(w);
    if (v.eyes) {
        // The eye shifts by the wobble in x and z and by the head segment's sway in y, so it rides
        // with the head.
        const MeshOffset drift = {size * m_fWobble, size * w.swing[0], size * m_fWobble};
        // With no wave array and a factor of 1, the drift is the eye's only motion.
        EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0], nullptr, 1.0f, drift);
    }
    CloseDrawFrame();
}

void CFishAmago::DrawDorsalFin(const Waves& w) {
    const Variant& v = VariantOf(m_nVariant);
    const float size = SizeFactor();
    const int k = v.dorsalSegment;
    const MeshGrid<14, 2>& fin = mesh::kDorsalFin;
    EmitStrip(*this, &fin.at[0][0], &fin.at[0][1], v.dorsalColumns, 2, size, false, [&](int j) {
        // The lean grows linearly with the column, from 0 at column 0 to 13/14 of swing[k] −
        // swing[6] at column 13. In kStandard k is 8.
        const float lean = static_cast<float>(j) / 14.0f * (w.swing[k] - w.swing[6]);
        const float rise = static_cast<float>(j) * (j <= 6 ? v.dorsalEdgeRise[0] : v.dorsalEdgeRise[1]);
        StripColumn c;
        c.angle = w.segAngle[k] + lean;
        c.first.x = size * mesh::kDorsalFin[j][0].x * (v.dorsalStretch - 1.0f);
        c.second.x = size * mesh::kDorsalFin[j][1].x * (v.dorsalStretch - 1.0f);
        c.first.y = size * (w.swing[6] + lean);
        // The edge's y takes the dorsal wave alone, while the root adds the body sway through
        // swing[6] plus the lean.
        c.second.y = size * w.dorsalWave[j];
        c.first.z = -size * v.dorsalRootDrop;
        c.second.z = size * rise;
        return c;
    });
}

void CFishAmago::DrawRearDorsalFin(const Waves& w) {
    const float size = SizeFactor();
    // The fin's front follows the mean of segments 9 and 10 and its back the mean of segments 11
    // and 12. Columns blend by j / 9, so column 8 sits 8/9 of the way back.
    const float front = (w.segAngle[9] + w.segAngle[10]) * 0.5f;
    const float back = (w.segAngle[11] + w.segAngle[12]) * 0.5f;
    const float frontSwing = (w.swing[9] + w.swing[10]) * 0.5f;
    const float backSwing = (w.swing[11] + w.swing[12]) * 0.5f;
    EmitStrip(*this, &mesh::kRearDorsalFin.at[0][0], &mesh::kRearDorsalFin.at[0][1], 9, 2, size, false, [&](int j) {
        const float u = static_cast<float>(j) / 9.0f;
        StripColumn c;
        c.angle = front * (1.0f - u) + back * u;
        c.first.y = c.second.y = size * (frontSwing * (1.0f - u) + backSwing * u);
        return c;
    });
}

// Both side fins swing the same way: the offsets are not mirrored.
void CFishAmago::DrawPectoralFin(const Waves& w, bool right) {
    const float size = SizeFactor();
    const float edgeBack = VariantOf(m_nVariant).pectoralEdgeBack;
    EmitStrip(*this, &mesh::kPectoralFin.at[0][0], &mesh::kPectoralFin.at[0][1], 6, 2, size, right, [&](int j) {
        const float wv = w.pectoralWave[j];
        StripColumn c;
        c.angle = w.segAngle[2];
        c.first.y = size * w.swing[2];
        // The edge moves 4, 1 and 2 times the wave in x, y and z. A wave of 0.01 shifts it by 0.04
        // plus edgeBack, by 0.01 beyond the sway and by 0.02, all times size.
        c.second = {size * (4.0f * wv + edgeBack), size * (w.swing[2] + wv), size * 2.0f * wv};
        return c;
    });
}

// The two belly fins swing in opposite ways.
void CFishAmago::DrawPelvicFin(const Waves& w, bool right) {
    const float size = SizeFactor();
    const float edgeBack = VariantOf(m_nVariant).pelvicEdgeBack;
    EmitStrip(*this, &mesh::kPelvicFin.at[0][0], &mesh::kPelvicFin.at[0][1], 8, 2, size, right, [&](int j) {
        StripColumn c;
        c.angle = w.segAngle[7];
        c.first.y = size * w.swing[7];
        c.second.x = size * edgeBack;
        // The right fin subtracts the wave and the left fin adds it.
        c.second.y = size * (w.swing[7] + (right ? -w.pelvicWave[j] : w.pelvicWave[j]));
        return c;
    });
}

void CFishAmago::DrawAnalFin(const Waves& w) {
    const float size = SizeFactor();
    const float edgeBack = VariantOf(m_nVariant).analEdgeBack;
    EmitStrip(*this, &mesh::kAnalFin.at[0][0], &mesh::kAnalFin.at[0][1], 14, 2, size, false, [&](int j) {
        // Here u = j / 14 runs from 0 to 13/14. Column 7 takes the midpoint of segments 9 and 10,
        // and the last column stops short of segment 10.
        const float u = static_cast<float>(j) / 14.0f;
        const float sway = w.swing[9] + u * (w.swing[10] - w.swing[9]);
        StripColumn c;
        c.angle = w.segAngle[9] + u * (w.segAngle[10] - w.segAngle[9]);
        c.first.y = size * sway;
        c.second.x = size * edgeBack;
        c.second.y = size * (sway + w.analWave[j]);
        return c;
    });
}

// Each column's root follows its root point's segment and its edge the
// last segment, so the bend changes between the two vertices.
void CFishAmago::DrawTailFin(const Waves& w) {
    const Variant& v = VariantOf(m_nVariant);
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 20, 2, size, false, [&](int j) {
        // j / 5 picks the root point. Columns 0–4 and 15–19 follow segment 12, and columns 5–14
        // follow segment 13.
        const int segment = kTailRootSegment[j / 5];
        const float tw = w.tailWave[j];
        StripColumn c;
        c.angle = w.segAngle[segment];
        c.first.y = size * w.swing[segment];
        c.bendsApart = true;
        c.secondAngle = w.segAngle[14];
        c.second = {v.tailSweep * size * static_cast<float>(std::min(j, 20 - j)), size * w.swing[14] + tw,
                    size * ((v.tailHeight - 1.0f) * mesh::kTailFin[j][1].z + v.tailHeight * tw)};
        return c;
    });
}
