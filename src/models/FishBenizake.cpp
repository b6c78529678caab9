#include "models/FishBenizake.h"

#include "models/FishBenizakeMesh.h"

namespace {

namespace mesh = FishBenizakeMesh;

FishTraits MakeTraits() {
    FishTraits t;
    t.name = "CFishBenizake";
    t.segments = CFishBenizake::kSegments;
    t.waveParams = AngelSWaveParams();
    return t;
}

const FishTraits& Traits() {
    static const FishTraits traits = MakeTraits();
    return traits;
}

// Slot 0's amplitude is never read: the body ramp writes its own.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.2617994f, 0.0f, 0.7853981f},  {1, 0.0f, 0.003f, 0.0f},
    {2, 0.0f, 0.003f, 0.0f},            {3, 0.1963495f, 0.005f, 0.5235987f},
    {5, 0.1963495f, 0.05f, 0.5235987f}, {7, 0.1963495f, 0.03f, 0.5235987f},
    {9, 0.1963495f, 0.01f, 0.5235987f}, {10, 0.3141592f, 0.02f, 0.7853981f},
};

}  // namespace

CFishBenizake::CFishBenizake() : CFishBase(::Traits()) {
    InitSwimming(4, 0.1f, 1);
    InitWaveSlots(*this, kSlots);
}

void CFishBenizake::Animate(Waves& w) {
    FlapFin1Long(w.lowerJaw, 7);
    FillFinRamp2Long(w.upperJaw, 10);
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0(w.body, kSegments);
    // Slot 3 runs twice a frame: both runs count toward its phase step.
    FillWave3(w.dorsal, 4);
    FillWave3(w.adipose, 5);
    FillWave5(w.pectoral, 5);
    FillWave7Every4(w.pelvic, 3);
    FillWave9(w.anal, 5);
    FillWave10(w.tail, 11);
}

void CFishBenizake::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -1.0f);
    DrawDorsalFin(w);
    DrawAdiposeFin(w);
    DrawPectoralFins(w);
    DrawPelvicFins(w);
    DrawAnalFin(w);
    DrawTailFin(w);
    EmitRigidBands(*this, mesh::kEye, size, w.segAngle[0]);
    CloseDrawFrame();
}

void CFishBenizake::DrawDorsalFin(const Waves& w) {
    SetBendMatrix(w.segAngle[6], 0, 0, 1);
    EmitStrip(*this, &mesh::kDorsalFin[0][0], &mesh::kDorsalFin[0][1], 4, 2, SizeFactor(), false, [&](int k) {
        StripColumn c = KeptBend();
        c.first.x = c.first.y = w.dorsal[k];  // the tip ripples back and sideways
        return c;
    });
}

void CFishBenizake::DrawAdiposeFin(const Waves& w) {
    // The whole fin takes the sway of column 7, which the ramp keeps still.
    static const float kSegment[5] = {8, 8.5f, 8.5f, 9, 9};
    EmitStrip(*this, &mesh::kAdiposeFin[0][0], &mesh::kAdiposeFin[0][1], 5, 2, SizeFactor(), false, [&](int k) {
        StripColumn c;
        c.angle = AtSegment(w.segAngle, kSegment[k]);
        c.first.y = w.body[7];
        c.second.y = w.body[7] + w.adipose[k];
        return c;
    });
}

void CFishBenizake::DrawPectoralFins(const Waves& w) {
    // The tips rise and fold toward the body; the pair stays mirrored.
    EmitFinPair(*this, mesh::kPectoralFin, 5, w.segAngle[4], [&](int k, bool mirror) {
        StripColumn c = KeptBend();
        c.first = {0.0f, mirror ? -w.pectoral[k] : w.pectoral[k], w.pectoral[k]};
        return c;
    });
}

void CFishBenizake::DrawPelvicFins(const Waves& w) {
    EmitFinPair(*this, mesh::kPelvicFin, 3, w.segAngle[5], [&](int k, bool mirror) {
        StripColumn c = KeptBend();
        c.second.y = mirror ? -w.pelvic[k] : w.pelvic[k];
        return c;
    });
}

void CFishBenizake::DrawAnalFin(const Waves& w) {
    static const float kSegment[5] = {7, 7.5f, 7.5f, 8, 8};
    EmitStrip(*this, &mesh::kAnalFin[0][0], &mesh::kAnalFin[0][1], 5, 2, SizeFactor(), false,
              [&](int k) { return FinColumnOnBody(w.segAngle, w.body, kSegment[k], w.anal[k]); });
}

void CFishBenizake::DrawTailFin(const Waves& w) {
    // The lobes' outer columns ride segment 10, the middle ones segment 11.
    static const float kSegment[11] = {10, 10, 11, 11, 11, 11, 11, 11, 11, 10, 10};
    EmitStrip(*this, &mesh::kTailFin[0][0], &mesh::kTailFin[0][1], 11, 2, SizeFactor(), false,
              [&](int k) { return FinColumnOnBody(w.segAngle, w.body, kSegment[k], w.tail[k]); });
}
