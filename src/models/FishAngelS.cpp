#include "models/FishAngelS.h"

#include "models/FishAngelSMesh.h"

namespace {

namespace mesh = FishAngelSMesh;

// Slots 5, 7 and 9 run on every frame though nothing reads them; 3 and 10
// wait for the wander reset.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.1963495f, 0.005f, 0.5235987f},
    {5, 0.1963495f, 0.01f, 0.5235987f}, {7, 0.1963495f, 0.03f, 0.5235987f},
    {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0.3141592f, 0.02f, 0.7853981f},
    {11, 0.7853981f, 0.02f, 0.5235987f},
};

// The ring points of a body column: the two outer edges flap.
constexpr int kRingPoints = 5;
bool IsWingEdge(int ringPoint) { return ringPoint == 0 || ringPoint == kRingPoints - 1; }
bool IsWingColumn(int column) { return column == 5 || column == 6; }

}  // namespace

CFishAngelS::CFishAngelS()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishAngelS";
          t.segments = kSegments;
          t.sizeMin = 5.0f;
          t.sizeMax = 7.0f;
          t.waveParams = AngelSWaveParams();
          return t;
      })) {
    InitSwimming(6, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishAngelS::Animate(Waves& w) {
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 5, 7, 0.005f, true);
    float unread[12];
    FillWave5(unread, 4);
    FillWave(unread, 4, 7);
    FillWave9(unread, 12);
    FillWave(w.flap, 3, 11);
}

void CFishAngelS::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    DrawBody(w);
    for (const FinPart& fin : {
             Fin(mesh::kFrontDorsalFin, 11).Sways(),
             Fin(mesh::kRearDorsalFin, 12).Sways(),
             Fin(mesh::kTailFin, 13).Sways(),
         })
        EmitFin(*this, fin, w.bend, w.body);
    CloseDrawFrame();
}

void CFishAngelS::DrawBody(const Waves& w) {
    const float size = SizeFactor();
    const auto column = [&](int j, int pointA, int pointB) {
        const float flap = IsWingColumn(j) ? w.flap[0] : 0.0f;
        StripColumn c;
        c.angle = w.bend[j];
        c.first = {0.0f, w.body[j], IsWingEdge(pointA) ? flap : 0.0f};
        c.second = {0.0f, w.body[j], IsWingEdge(pointB) ? flap : 0.0f};
        return c;
    };
    // The upper surface, band by band from the +y edge to the -y edge.
    for (int r = 0; r + 1 < kRingPoints; ++r) {
        EmitStrip(*this, &mesh::kBody[0][r], &mesh::kBody[0][r + 1], kSegments, kRingPoints, size, false,
                  [&](int j) { return column(j, r, r + 1); });
    }
    // The flat underside from the -y edge to the +y edge.
    EmitStrip(*this, &mesh::kUnderside[0][0], &mesh::kUnderside[0][1], kSegments, 2, size, false,
              [&](int j) { return column(j, 0, kRingPoints - 1); });
}
