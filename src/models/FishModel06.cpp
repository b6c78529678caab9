#include "models/FishModel06.h"

#include "models/FishModel06Mesh.h"

namespace {

namespace mesh = FishModel06Mesh;

constexpr WaveSlotInit kSlots[] = {
    {0, 0.26179937f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},             {3, 0.7853981f, 0.01f, 0.39269906f},
    {5, 0.13089968f, 0.05f, 0.39269906f}, {7, 0.15707962f, 0.001f, 0.39269906f},
    {9, 0.7853981f, 0.03f, 0.52359873f}, {10, 0.7853981f, 0.05f, 0.13089968f},
    {11, 0.7853981f, 0.02f, 0.13089968f},
};

// Variant 4 lifts the front of the body, most at the head.
float BodyLift(int variant, int station) {
    return variant == 4 && station <= 6 ? 0.004f * static_cast<float>(10 - station) : 0.0f;
}

}  // namespace

CFishModel06::CFishModel06()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel06";
          t.segments = kSegments;
          return WithQuietDraws(t, StandardWaveParams());
      })) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel06::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1(w.lowerJaw, 5);
    FillFinRamp2Sized(w.upperJaw, 5);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0From3(w.body, kSegments);
    FillWave3Every5(w.dorsal, 10);
    FillWave5(w.pectoral, 11);
    FillWaveRamp7(w.pelvic, 10);
    FillWave9(w.anal, 10);
    FillWave10(w.tail, 13);
    FillWave11(w.spare, 5);
}

void CFishModel06::Draw(int variant) {
    static const float kAnal[10] = {6, 6, 6, 6.5f, 6.5f, 7, 7, 8.5f, 8.5f, 8.5f};
    // Any variant but 3 and 4 draws as variant 0.
    m_nVariant = variant;
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    if (variant == 3) Scale(0.8f, 1.0f, 1.0f);
    if (variant == 4) Scale(0.6f, 1.0f, 0.8f);
    const float size = SizeFactor();
    DrawBody(w, variant);
    const MeshOffset lifted = {0.0f, 0.0f, variant == 4 ? 0.04f * size : 0.0f};
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw, 1.0f, lifted);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f, lifted);
    if (variant != 3) DrawDorsalFin(w, variant == 4);
    if (variant != 4) DrawSecondDorsalFin(w, variant == 3);
    DrawPectoralFins(w, variant);
    // The pelvic edges close toward the midplane.
    if (variant != 3) EmitFin(*this, Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 0), w.segAngle, w.body);
    if (variant == 4)
        EmitFin(*this, Fin(mesh::kAnalFin, 0).OnSegments(kAnal).Sways().Edge(w.anal, 0), w.segAngle, w.body);
    DrawTailFin(w, variant);
    EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}

void CFishModel06::DrawBody(const Waves& w, int variant) {
    constexpr int kRows = 5;
    const float size = SizeFactor();
    for (int band = 0; band + 1 < kRows; ++band) {
        for (bool mirror : {false, true}) {
            EmitStrip(*this, &mesh::kBody.at[0][band], &mesh::kBody.at[0][band + 1], kSegments, kRows, size, mirror,
                      [&](int k) {
                          StripColumn col;
                          col.angle = w.segAngle[k];
                          col.first.y = col.second.y = w.body[k];
                          col.first.z = col.second.z = BodyLift(variant, k) * size;
                          // Variant 3's tail stem: the back rises, the belly sinks.
                          if (variant == 3 && k >= 6) {
                              if (band == 0) col.first.z += 0.01f * size;
                              if (band == kRows - 2) col.second.z -= 0.01f * size;
                          }
                          return col;
                      });
        }
    }
}

void CFishModel06::DrawDorsalFin(const Waves& w, bool longBase) {
    // Variant 4 stretches the base back: x' = 1.5 x + 0.02 c.
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kDorsalFin.at[0][0], &mesh::kDorsalFin.at[0][1], 10, 2, size, false, [&](int c) {
        StripColumn col = FinColumnOnBody(w.segAngle, w.body, c < 6 ? 3.5f : 4.0f, w.dorsal[c]);
        if (longBase) col.second.x = (0.5f * mesh::kDorsalFin.at[c][1].x + 0.02f * static_cast<float>(c)) * size;
        return col;
    });
}

void CFishModel06::DrawSecondDorsalFin(const Waves& w, bool tall) {
    // Variant 3 raises a sail: the edge row to x' = 1.5 x - 0.1, lifted by
    // 0.01 (6 - c). The fin's own wave stays still.
    const float size = SizeFactor();
    const float sway = AtSegment(w.body, 6.5f);
    SetBendMatrix(AtSegment(w.segAngle, 6.5f), 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &mesh::kSecondDorsalFin.at[0][0], &mesh::kSecondDorsalFin.at[0][1], 6, 2, size, false,
              [&](int c) {
                  StripColumn col = KeptBend();
                  col.first.y = col.second.y = sway;
                  if (tall) {
                      col.first.x = (0.5f * mesh::kSecondDorsalFin.at[c][0].x - 0.1f) * size;
                      col.first.z = 0.01f * static_cast<float>(6 - c) * size;
                  }
                  return col;
              });
}

void CFishModel06::DrawPectoralFins(const Waves& w, int variant) {
    // Both edges beat up and down together. Variant 3 keeps only the rays,
    // shifted back and up; variant 4 the middle three columns.
    const float size = SizeFactor();
    const int first = variant == 4 ? 4 : 0;
    const int columns = variant == 4 ? 3 : 11;
    const MeshOffset shift = variant == 3 ? MeshOffset{0.1f * size, 0.0f, 0.05f * size} : MeshOffset{};
    SetBendMatrix(w.segAngle[2], 0.0f, 0.0f, 1.0f);
    for (bool mirror : {false, true}) {
        EmitStrip(
            *this, &mesh::kPectoralFin.at[first][0], &mesh::kPectoralFin.at[first][1], columns, 2, size, mirror,
            [&](int c) {
                StripColumn col = KeptBend();
                col.first = col.second = shift;
                col.first.z += w.pectoral[first + c];
                return col;
            },
            nullptr, variant == 3 ? GL_LINES : GL_QUAD_STRIP);
    }
}

void CFishModel06::DrawTailFin(const Waves& w, int variant) {
    // Variant 3 halves the fin's height; variant 4 pushes the edge back, 0.08
    // at the upper tip down to 0.02 at columns 6 and 7 (0.07 at the lower
    // tip), so the lobes stand out past the middle: a fork.
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 13, 2, size, false, [&](int c) {
        StripColumn col = FinColumnOnBody(w.segAngle, w.body, c < 2 || c > 10 ? 8.0f : 9.0f, w.tail[c]);
        if (variant == 3) {
            col.first.z = -0.5f * mesh::kTailFin.at[c][0].z * size;
            col.second.z = -0.5f * mesh::kTailFin.at[c][1].z * size;
        }
        if (variant == 4) col.first.x = (0.08f - 0.01f * static_cast<float>(c <= 6 ? c : 13 - c)) * size;
        return col;
    });
}
