#include "models/FishModel04.h"

#include "models/FishModel04Mesh.h"

namespace {

namespace mesh = FishModel04Mesh;

// The wander reset: the standard slots, with slot 5 at half the amplitude
// (the pectoral ramp overwrites it anyway).
WaveParamSet WanderReset() {
    WaveParamSet set;
    set.count = 3;
    set.params[0] = {0, 0.2617994f, 0.1f, 0.7853981f};
    set.params[1] = {3, 0.6283185f, 0.015f, 0.3926991f};
    set.params[2] = {5, 0.1308997f, 0.01f, 0.3926991f};
    return set;
}

FishTraits MakeTraits() {
    FishTraits t;
    t.name = "CFishModel04";
    t.segments = CFishModel04::kSegments;
    t.waveParams = WanderReset();
    return t;
}

const FishTraits& Traits() {
    static const FishTraits traits = MakeTraits();
    return traits;
}

constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.1f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.6283185f, 0.01f, 0.3926991f},
    {5, 0.1308997f, 0.05f, 0.3926991f}, {7, 0.1570796f, 0.02f, 0.3926991f},
    {9, 0.7853981f, 0.01f, 0.5235987f}, {10, 1.5707963f, 0.01f, 0.1308997f},
};

}  // namespace

CFishModel04::CFishModel04() : CFishBase(::Traits()) {
    InitSwimming(4, 0.1f);  // slot 2's tick is drawn but never read
    InitWaveSlots(*this, kSlots);
}

void CFishModel04::Animate(Waves& w) {
    // The lower jaw takes the mouth flag before the timer may flip it, the
    // upper jaw after.
    FlapFin1Short3(w.lowerJaw, 7);
    FillFinRamp2Short3(w.upperJaw, 5);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWave3(w.frontDorsal, 14);
    FillWave3(w.rearDorsal, 10);
    FillWaveRamp5(w.pectoral, 9);
    FillWave7HeadZero(w.pelvic, 9);
    FillWave9(w.anal, 13);
    FillWave10(w.tail, 14);
}

void CFishModel04::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    DrawDorsalFinFront(w);
    DrawDorsalFinRear(w);
    DrawPairedFins(mesh::kPectoralFin, w.pectoral, w.segAngle[3]);
    DrawPairedFins(mesh::kPelvicFin, w.pelvic, AtSegment(w.segAngle, 3.5f));
    DrawAnalFin(w);
    DrawTailFin(w);
    EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}

void CFishModel04::DrawDorsalFinFront(const Waves& w) {
    static const float kSegment[14] = {4, 4.5f, 4.5f, 5, 5, 5, 5, 5.5f, 5.5f, 6, 6, 6, 6, 6};
    EmitStrip(*this, &mesh::kDorsalFinFront[0][0], &mesh::kDorsalFinFront[0][1], 14, 2, SizeFactor(), false,
              [&](int c) { return FinColumnOnBody(w.segAngle, w.body, kSegment[c], w.frontDorsal[c]); });
}

void CFishModel04::DrawDorsalFinRear(const Waves& w) {
    static const float kSegment[10] = {6, 6.5f, 7, 7, 8, 8, 8, 8, 9, 9};
    EmitStrip(*this, &mesh::kDorsalFinRear[0][0], &mesh::kDorsalFinRear[0][1], 10, 2, SizeFactor(), false,
              [&](int c) { return FinColumnOnBody(w.segAngle, w.body, kSegment[c], w.rearDorsal[c]); });
}

void CFishModel04::DrawPairedFins(const MeshGrid<9, 2>& fin, const float* wave, float bend) {
    // The tips beat; the mirror fin's tips move the other way, so the pair
    // opens and closes together.
    EmitFinPair(*this, fin, 9, bend, [&](int c, bool mirror) {
        StripColumn col = KeptBend();
        col.first.y = mirror ? -wave[c] : wave[c];
        return col;
    });
}

void CFishModel04::DrawAnalFin(const Waves& w) {
    static const float kSegment[13] = {6, 6.5f, 6.5f, 7, 7, 7.5f, 7.5f, 7.5f, 8, 8, 8, 8, 9};
    EmitStrip(*this, &mesh::kAnalFin[0][0], &mesh::kAnalFin[0][1], 13, 2, SizeFactor(), false,
              [&](int c) { return FinColumnOnBody(w.segAngle, w.body, kSegment[c], w.anal[c]); });
}

void CFishModel04::DrawTailFin(const Waves& w) {
    SetBendMatrix(w.segAngle[11], 0, 0, 1);
    EmitStrip(*this, &mesh::kTailFin[0][0], &mesh::kTailFin[0][1], 14, 2, SizeFactor(), false, [&](int c) {
        StripColumn col = KeptBend();
        col.second.y = w.body[11];
        col.first.y = w.body[11] + w.tail[c];
        return col;
    });
}
