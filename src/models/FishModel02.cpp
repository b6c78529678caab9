#include "models/FishModel02.h"

#include "models/FishModel02Mesh.h"

namespace {

namespace mesh = FishModel02Mesh;

FishTraits MakeTraits() {
    FishTraits t;
    t.name = "CFishModel02";
    t.segments = CFishModel02::kSegments;
    t.waveSlots = 11;
    t.waveParams = AngelSWaveParams();
    return t;
}

const FishTraits& Traits() {
    static const FishTraits traits = MakeTraits();
    return traits;
}

constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.1963495f, 0.005f, 0.5235987f},
    {5, 0.1963495f, 0.03f, 0.7853981f}, {7, 0.1963495f, 0.03f, 0.7853981f},
    {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0.3141592f, 0.02f, 0.7853981f},
};

// Both jaws fall off from the tip, times the size; n - 1 values.
constexpr CFishBase::FinRamp kJawRamp = {false, true, 1, false};

}  // namespace

CFishModel02::CFishModel02() : CFishBase(::Traits()) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel02::Animate(Waves& w) {
    FlapFin(w.lowerJaw, 7, 1, kJawRamp, kRandomFlapLimit);
    FillFinRamp(w.upperJaw, 5, 2, kJawRamp);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0(w.sway, kSegments);
    FillWave3(w.dorsal, 11);
    FillWave3(w.rearDorsal, 6);
    FillWave(w.pectoral, 10, 5, 4);
    FillWave(w.pelvic, 7, 7, 5);
    FillWave9(w.anal, 6);
    FillWave10(w.tail, 15);
}

void CFishModel02::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, 1.0f);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -1.0f);
    DrawFinSheet(mesh::kDorsalFin.at, 11, (w.bend[4] + w.bend[5]) * 0.5f, 0.0f, w.dorsal, 1, {1.0f, 1.0f, 0.0f});
    DrawFinSheet(mesh::kRearDorsalFin.at, 6, w.bend[7], w.sway[7], w.rearDorsal, 1, {0.0f, 1.0f, 0.0f});
    DrawPairedFins(mesh::kPectoralFin.at, 10, w.bend[4], w.pectoral, true);
    DrawPairedFins(mesh::kPelvicFin.at, 7, w.bend[4], w.pelvic, false);
    DrawFinSheet(mesh::kAnalFin.at, 6, w.bend[7], w.sway[7], w.anal, 1, {0.0f, 1.0f, 0.0f});
    DrawFinSheet(mesh::kTailFin.at, 15, w.bend[9], w.sway[9], w.tail, 0, {0.0f, 1.0f, 0.0f});
    SetBendMatrix(w.bend[0], 0.0f, 0.0f, 1.0f);
    DrawEyes();
    CloseDrawFrame();
}

void CFishModel02::DrawFinSheet(const MeshPoint (*fin)[2], int columns, float bend, float sway, const float* edge,
                                int edgePoint, const MeshOffset& edgeAxes) {
    SetBendMatrix(bend, 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &fin[0][0], &fin[0][1], columns, 2, SizeFactor(), false, [&](int j) {
        StripColumn c;
        c.keepBend = true;
        c.first.y = c.second.y = sway;
        MeshOffset& moved = edgePoint == 0 ? c.first : c.second;
        moved.x += edgeAxes.x * edge[j];
        moved.y += edgeAxes.y * edge[j];
        return c;
    });
}

void CFishModel02::DrawPairedFins(const MeshPoint (*fin)[2], int columns, float bend, const float* edge,
                                  bool lifts) {
    EmitFinPair(*this, fin, columns, bend, [&](int j, bool mirror) {
        StripColumn c = KeptBend();
        c.first.y = mirror ? -edge[j] : edge[j];
        c.first.z = lifts ? edge[j] : 0.0f;
        return c;
    });
}

// Under the bend the caller has set.
void CFishModel02::DrawEyes() {
    const float size = SizeFactor();
    for (bool mirror : {false, true}) {
        for (int ring = 0; ring < 2; ++ring) {
            EmitStrip(*this, mesh::kEye[ring], mesh::kEye[ring + 1], 5, 1, size, mirror, [](int) {
                StripColumn c;
                c.keepBend = true;
                return c;
            });
        }
    }
}
