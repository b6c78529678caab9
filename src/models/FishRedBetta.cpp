#include "models/FishRedBetta.h"

#include "models/FishAmago.h"
#include "models/FishRedBettaMesh.h"

namespace mesh = FishRedBettaMesh;

namespace {

// Slot 0 the body (its ramp owns the amplitude), 3 the dorsal fin, 4 the
// pectorals, 6 the pelvics, 8 the anal fin, 9 the tail.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.03f, 0.52359873f}, {3, 0.31415924f, 0.01f, 0.52359873f}, {4, 0.31415924f, 0.02f, 0.52359873f},
    {6, 0.31415924f, 0.02f, 0.52359873f}, {8, 0.19634953f, 0.03f, 0.52359873f}, {9, 0.31415924f, 0.03f, 0.52359873f},
};

// Variants 1 and 2 draw 16 of the dorsal fin's rays on a longer, lower base.
constexpr int kShortDorsalRays = 16;
// Variant 1's lobes are the lower half of the fan, once raised and once
// turned over.
constexpr int kLobeFirstRay = 12;
constexpr int kLobeRays = 13;

bool LowDorsal(int variant) {
    return variant == 1 || variant == 2;
}

}  // namespace

CFishRedBetta::CFishRedBetta() : CFishBase(ClassTraits([](FishTraits) { return TroutTraits("CFishRedBetta"); })) {
    InitSwimming(4, 0.2f);
    InitWaveSlots(*this, kSlots);
    m_fWobbleLimit = 0.008f;
    m_fWobbleStep = 0.002f;
}

void CFishRedBetta::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.sway, kSegments, 0, 5, 10, 0.005f, false);
    FillWaveUnscaled(w.dorsal, 23, 3);
    FillWaveUnscaled(w.pectoral, 20, 4);
    FillWaveUnscaled(w.pelvic, 10, 6);
    FillWaveUnscaled(w.anal, 10, 8);
    FillWaveUnscaled(w.tail, 25, 9);
}

// The fan on one segment; the low base of variants 1 and 2 runs half as
// long again, 0.1 deeper, its rays 0.05 forward; the ray lines reach a
// fifth past the fin.
void CFishRedBetta::DrawDorsalFin(const Waves& w, unsigned primitive) {
    const float size = SizeFactor();
    const bool low = LowDorsal(m_nVariant);
    const float rays = primitive == GL_LINES ? 0.2f * size : 0.0f;
    const float sway = size * w.sway[8];
    EmitStrip(
        *this, &mesh::kDorsalFin.at[0][0], &mesh::kDorsalFin.at[0][1], low ? kShortDorsalRays : 23, 2, size, false,
        [&](int c) {
            const MeshPoint& base = mesh::kDorsalFin[c][1];
            StripColumn col = KeptBend();
            col.first = {low ? -0.05f * size : 0.0f, sway + size * w.dorsal[c], rays * mesh::kDorsalFin[c][0].z};
            col.second = {low ? 0.5f * size * base.x : 0.0f, sway, (low ? -0.1f * size : 0.0f) + rays * base.z};
            return col;
        },
        nullptr, primitive);
}

// Each column rides its own segment; the lower three rows ripple, the top
// row sits a little up into the belly.
void CFishRedBetta::DrawAnalFin(const Waves& w, unsigned primitive) {
    const float size = SizeFactor();
    const float rays = primitive == GL_LINES ? 0.2f * size : 0.0f;
    const auto offset = [&](int row, int c) {
        const float ripple = row >= 2 ? w.anal[c] : 0.0f;
        const float lift = row == 0 ? 0.02f * size : 0.0f;
        return MeshOffset{0.0f, size * (w.sway[4 + c] + ripple), lift + rays * mesh::kAnalFin[c][row].z};
    };
    for (int row = 0; row < 4; ++row) {
        EmitStrip(
            *this, &mesh::kAnalFin.at[0][row], &mesh::kAnalFin.at[0][row + 1], 10, 5, size, false,
            [&](int c) {
                StripColumn col;
                col.angle = w.bend[3 + c];
                col.first = offset(row, c);
                col.second = offset(row + 1, c);
                return col;
            },
            nullptr, primitive);
    }
}

void CFishRedBetta::DrawTailFin(const Waves& w) {
    const float size = SizeFactor();
    SetBendMatrix(w.bend[14], 0.0f, 0.0f, 1.0f);
    const auto ray = [&](int c, float outerZ, float baseZ, float xScale) {
        StripColumn col = KeptBend();
        const MeshPoint& outer = mesh::kTailFin[c][0];
        const MeshPoint& base = mesh::kTailFin[c][1];
        col.first = {(xScale - 1.0f) * size * outer.x, size * (w.sway[14] + w.tail[c]), outerZ};
        col.second = {(xScale - 1.0f) * size * base.x, size * w.sway[13], baseZ};
        return col;
    };
    const MeshPoint* outer = &mesh::kTailFin.at[0][0];
    const MeshPoint* base = &mesh::kTailFin.at[0][1];
    switch (m_nVariant) {
    case 0: EmitStrip(*this, outer, base, 25, 2, size, false, [&](int c) { return ray(c, 0.0f, 0.0f, 1.0f); }); break;
    case 1: {
        // Two lobes from the lower half: raised, and turned over about the
        // same height.
        const int k = kLobeFirstRay;
        const float lift = 0.065f * size;
        EmitStrip(*this, outer + 2 * k, base + 2 * k, kLobeRays, 2, size, false,
                  [&](int c) { return ray(k + c, lift, 0.0f, 1.0f); });
        EmitStrip(*this, outer + 2 * k, base + 2 * k, kLobeRays, 2, size, false, [&](int c) {
            return ray(k + c, lift - 2.0f * size * mesh::kTailFin[k + c][0].z,
                       lift - 2.0f * size * mesh::kTailFin[k + c][1].z, 1.0f);
        });
        break;
    }
    case 2: {
        // Turned over, drawn in a little, then its outline as one zigzag.
        const float flip = 0.08f * size;
        const auto over = [&](int c, float xScale) {
            return ray(c, flip - 2.0f * size * mesh::kTailFin[c][0].z, flip - 2.0f * size * mesh::kTailFin[c][1].z,
                       xScale);
        };
        PushMatrix();
        EmitStrip(*this, outer, base, 25, 2, size, false, [&](int c) { return over(c, 0.9f); });
        PopMatrix();
        PushMatrix();
        EmitStrip(
            *this, outer, base, 25, 2, size, false, [&](int c) { return over(c, 1.0f); }, nullptr, GL_LINE_LOOP);
        PopMatrix();
        break;
    }
    default: break;
    }
}

void CFishRedBetta::Draw(int variant) {
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (m_bActive) {
        const float size = SizeFactor();
        EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway, size, BandOrder::SideAfterSide);
        EmitRigidBands(*this, mesh::kHeadTop, size, w.bend[0]);
        EmitRigidBands(*this, mesh::kSnout, size, w.bend[0]);
        SetBendMatrix(w.bend[6], 0.0f, 0.0f, 1.0f);
        DrawDorsalFin(w, GL_QUAD_STRIP);
        if (variant == 2) DrawDorsalFin(w, GL_LINES);
        for (const FinPart& fin : {
                 Fin(mesh::kPectoralFin, 3).Paired().Edge(w.pectoral, 0, {1.0f, 1.0f, 0.0f}),
                 Fin(mesh::kPelvicFin, 3).Paired().Edge(w.pelvic, FinPart::kBothPoints),
             })
            EmitFin(*this, fin, w.bend, w.sway, size);
        DrawAnalFin(w, GL_QUAD_STRIP);
        if (variant == 2) DrawAnalFin(w, GL_LINES);
        DrawTailFin(w);
        EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    }
    CloseDrawFrame();
}
