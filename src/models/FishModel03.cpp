#include "models/FishModel03.h"

#include "models/FishModel03Mesh.h"

namespace {

namespace mesh = FishModel03Mesh;

FishTraits MakeTraits() {
    FishTraits t;
    t.name = "CFishModel03";
    t.segments = CFishModel03::kSegments;
    t.waveSlots = 11;
    t.waveParams = StandardWaveParams();
    return t;
}

const FishTraits& Traits() {
    static const FishTraits traits = MakeTraits();
    return traits;
}

constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.6283185f, 0.005f, 0.3926991f},
    {4, 0.6283185f, 0.005f, 0.3926991f}, {5, 0.1308997f, 0.04f, 0.3926991f},
    {7, 0.1570796f, 0.01f, 0.3926991f}, {9, 0.7853981f, 0.008f, 0.5235987f},
    {10, 0.7853981f, 0.05f, 0.1308997f},
};

}  // namespace

CFishModel03::CFishModel03() : CFishBase(::Traits()) {
    InitSwimming(4, 0.1f);
    InitWaveSlots(*this, kSlots);
}

void CFishModel03::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1Short4(w.drop, 7);
    FillFinRamp2Short(w.lift, 5);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0Every5From3(w.ramp, kSegments);
    FillWave3Every5(w.frontDorsal, 5);
    FillWave4(w.rearDorsal, 8);
    FillWave5(w.pectoral, 11);
    FillWaveRamp7(w.pelvic, 8);
    FillWave9(w.anal, 10);
    FillWave10(w.tail, 13);
}

void CFishModel03::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.ramp);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.lift);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.drop, -1.0f);
    DrawDorsalFinFront(w);
    DrawDorsalFinRear(w);
    DrawPectoralFins(w);
    DrawPelvicFins(w);
    DrawAnalFin(w);
    DrawTailFin(w);
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0]);
    CloseDrawFrame();
}

void CFishModel03::DrawDorsalFinFront(const Waves& w) {
    static const float kSegment[5] = {2, 2.5f, 2.5f, 3, 3.5f};
    EmitStrip(*this, &mesh::kDorsalFinFront[0][0], &mesh::kDorsalFinFront[0][1], 5, 2, SizeFactor(), false,
              [&](int i) {
                  StripColumn c;
                  c.angle = AtSegment(w.bend, kSegment[i]);
                  c.first.y = w.frontDorsal[i];
                  return c;
              });
}

void CFishModel03::DrawDorsalFinRear(const Waves& w) {
    static const float kSegment[8] = {4, 4, 4, 4, 5, 5, 5, 5};
    EmitStrip(*this, &mesh::kDorsalFinRear[0][0], &mesh::kDorsalFinRear[0][1], 8, 2, SizeFactor(), false,
              [&](int i) { return FinColumnOnBody(w.bend, w.ramp, kSegment[i], w.rearDorsal[i]); });
}

void CFishModel03::DrawPectoralFins(const Waves& w) {
    // The tips beat; the pair stays mirrored.
    EmitFinPair(*this, mesh::kPectoralFin, 11, w.bend[1], [&](int j, bool mirror) {
        StripColumn c = KeptBend();
        c.first.y = mirror ? -w.pectoral[j] : w.pectoral[j];
        return c;
    });
}

void CFishModel03::DrawPelvicFins(const Waves& w) {
    // The whole fins swing in and out together.
    EmitFinPair(*this, mesh::kPelvicFin, 8, w.bend[3], [&](int j, bool mirror) {
        StripColumn c = KeptBend();
        c.first.y = c.second.y = mirror ? w.pelvic[j] : -w.pelvic[j];
        return c;
    });
}

void CFishModel03::DrawAnalFin(const Waves& w) {
    static const float kSegment[10] = {4, 4, 4, 4.5f, 4.5f, 5, 5, 5.5f, 5.5f, 5.5f};
    EmitStrip(*this, &mesh::kAnalFin[0][0], &mesh::kAnalFin[0][1], 10, 2, SizeFactor(), false,
              [&](int i) { return FinColumnOnBody(w.bend, w.ramp, kSegment[i], w.anal[i]); });
}

void CFishModel03::DrawTailFin(const Waves& w) {
    // The lobes' end columns ride segment 7, the rest segment 8.
    static const float kSegment[13] = {7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7};
    EmitStrip(*this, &mesh::kTailFin[0][0], &mesh::kTailFin[0][1], 13, 2, SizeFactor(), false,
              [&](int i) { return FinColumnOnBody(w.bend, w.ramp, kSegment[i], w.tail[i]); });
}
