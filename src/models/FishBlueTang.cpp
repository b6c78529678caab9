#include "models/FishBlueTang.h"

#include <cmath>

#include "models/FishBlueTangMesh.h"
#include "platform/Random.h"

namespace {

namespace mesh = FishBlueTangMesh;

// The wander reset: slots 0, 3, 4 and 6, and no number drawn.
WaveParamSet WanderReset() {
    WaveParamSet set;
    set.count = 4;
    set.params[0] = {0, 0.1963495f, 0.05f, 0.5235987f};
    set.params[1] = {3, 0.7853981f, 0.02f, 0.7853981f};
    set.params[2] = {4, 0.1963495f, 0.01f, 0.5235987f};
    set.params[3] = {6, 0.1963495f, 0.01f, 0.5235987f};
    set.drawsRandom = false;
    return set;
}

// Slots 0, 4 and 6 carry their ramps' factors as amplitudes; only slot 3's
// amplitude reaches the drawing.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.1963495f, 0.05f, 0.5235987f},
    {3, 0.7853981f, 0.01f, 0.5235987f},
    {4, 0.1963495f, 0.01f, 0.5235987f},
    {6, 0.1963495f, 0.01f, 0.5235987f},
};

constexpr int kMouthPeriod = 100;  // the timer flips when its count before the call exceeds this

}  // namespace

int CFishBlueTang::s_nMouthTick = 0;

CFishBlueTang::CFishBlueTang()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishBlueTang";
          t.segments = kSegments;
          t.waveSlots = 10;
          t.hull.width = 0.514202f;
          t.hull.height = 0.36172f;
          t.hull.head[1] = t.hull.head[2] = 0.0f;
          t.hull.tail[2] = 0.0f;
          t.hull.top[1] = 0.18086f;
          t.hull.bottom[1] = -0.18086f;
          t.waveParams = WanderReset();
          // The head keeps its own heading while the body fans out behind it,
          // and a side wall does not quicken the head's turn.
          t.bend.head = BendHead::Keep;
          t.bend.wallStepIsTarget = false;
          // A wander event always shuts the mouth.
          t.wander.fin = WanderFin::Close;
          return t;
      })) {
    InitSwimming(4, 0.1f, 0);
    InitWaveSlots(*this, kSlots);
}

void CFishBlueTang::FillWaveTaper4Every4(float* out, int n) {
    AdvanceWave(4, 4);
    WaveOsc& w = m_wave[4];
    for (int i = 0; i < n; ++i) {
        w.amp = static_cast<float>(n - i) * 0.0015f;
        out[i] = w.amp * std::sin(static_cast<float>(i) * w.freq + w.phase);
    }
}

void CFishBlueTang::FillWaveRamp6HeadZero(float* out, int n) {
    FillWaveRamp(out, n, 6, 7, 0, 0.01f, false);
    out[0] = 0.0f;
}

void CFishBlueTang::FillLowerJaw(float* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = m_bFinFlag ? 0.0f : static_cast<float>(i - 1) * 0.002f;
    out[0] = 0.0f;
    out[n - 1] *= 1.2f;
}

void CFishBlueTang::FillUpperJaw(float* out, int n) {
    // The front column is not reset, so an open mouth dips its rear edge.
    for (int i = 0; i < n; ++i) out[i] = m_bFinFlag ? 0.0f : static_cast<float>(i - 1) * 0.005f;
    if (s_nMouthTick++ > kMouthPeriod) {
        s_nMouthTick = 0;
        m_bFinFlag = !m_bFinFlag;
    }
}

void CFishBlueTang::Animate(Waves& w) {
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp0From8(w.body, kSegments);
    FillWaveUnscaled3(w.dorsal, 11);
    FillWaveTaper4Every4(w.pectoral, 8);
    FillWaveRamp6HeadZero(w.pelvic, 5);
    FillLowerJaw(w.lowerJaw, 4);
    FillUpperJaw(w.upperJaw, 4);
}

void CFishBlueTang::Draw() {
    Waves w{};
    Animate(w);
    OpenDrawFrame();
    const float size = SizeFactor();
    // This class's waves are in model units and scale with the mesh.
    EmitBodyBands(*this, mesh::kBody, size, w.segAngle, w.body, size);
    // The jaws band by band, each on the left and then on the right.
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.segAngle[0], w.lowerJaw, -size, {}, BandOrder::BandByBand);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.segAngle[0], w.upperJaw, size, {}, BandOrder::BandByBand);
    DrawDorsalFin(w);
    DrawPectoralFin(w, false);
    DrawPectoralFin(w, true);
    DrawPelvicFin(w, false);
    DrawPelvicFin(w, true);
    DrawAnalFin(w);
    DrawTailFin(w);
    DrawEye(w, false);
    DrawEye(w, true);
    CloseDrawFrame();
}

void CFishBlueTang::DrawDorsalFin(const Waves& w) {
    // The columns step a ninth of the way per column from the mean of
    // segments 2 and 3 to the mean of 11 and 12, so the last one lies a
    // step beyond.
    const float size = SizeFactor();
    const float a = AtSegment(w.segAngle, 2.5f), b = AtSegment(w.segAngle, 11.5f);
    const float p = AtSegment(w.body, 2.5f), q = AtSegment(w.body, 11.5f);
    EmitStrip(*this, &mesh::kDorsalFin[0][0], &mesh::kDorsalFin[0][1], 11, 2, size, false, [&](int j) {
        StripColumn c;
        c.angle = a + static_cast<float>(j) * (b - a) / 9.0f;
        c.second.y = (p + static_cast<float>(j) * (q - p) / 9.0f) * size;
        c.first.y = c.second.y + w.dorsal[j] * size;
        return c;
    });
}

void CFishBlueTang::DrawPectoralFin(const Waves& w, bool right) {
    // Both fins move the same way, (4, 1, 2) x their value, so they sweep
    // toward +y together; the root column stays on the body.
    const float size = SizeFactor();
    SetBendMatrix(w.segAngle[3], 0, 0, 1);
    EmitStrip(*this, &mesh::kPectoralFin[0][0], &mesh::kPectoralFin[0][1], 8, 2, size, right, [&](int j) {
        StripColumn c = KeptBend();
        if (j < 7) {
            const float v = w.pectoral[j] * size;
            c.first = c.second = {4.0f * v, v, 2.0f * v};
        }
        return c;
    });
}

void CFishBlueTang::DrawPelvicFin(const Waves& w, bool right) {
    // The pair opens and closes as mirror images, swaying with column 3.
    const float size = SizeFactor();
    SetBendMatrix(w.segAngle[3], 0, 0, 1);
    EmitStrip(*this, &mesh::kPelvicFin[0][0], &mesh::kPelvicFin[0][1], 15, 2, size, right, [&](int c) {
        StripColumn col = KeptBend();
        const float spread = right ? -w.pelvic[c / 3] : w.pelvic[c / 3];
        col.second.y = w.body[3] * size;
        col.first.y = (w.body[3] + spread) * size;
        return col;
    });
}

void CFishBlueTang::DrawAnalFin(const Waves& w) {
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kAnalFin[0][0], &mesh::kAnalFin[0][1], 6, 2, size, false, [&](int j) {
        StripColumn c;
        c.angle = w.segAngle[6 + j];
        c.first.y = c.second.y = w.body[6 + j] * size;
        return c;
    });
}

void CFishBlueTang::DrawTailFin(const Waves& w) {
    const float size = SizeFactor();
    EmitStrip(*this, &mesh::kTailFin[0][0], &mesh::kTailFin[0][1], 6, 2, size, false, [&](int j) {
        const int segment = j == 0 ? 12 : 13;
        StripColumn c;
        c.angle = w.segAngle[segment];
        c.first.y = c.second.y = w.body[segment] * size;
        return c;
    });
}

void CFishBlueTang::DrawEye(const Waves& w, bool right) {
    // Now and then the eye twitches. The shift stays until Draw pops its
    // matrix, so the left eye's twitch moves the right eye as well.
    const float size = SizeFactor();
    if (plat::rand() % 40 == 0) {
        const float dx = static_cast<float>(plat::rand() % 10) * size * 0.001f;
        const float dy = static_cast<float>(plat::rand() % 10) * size * 0.001f;
        Translate(dx, dy, 0.0f);
    }
    SetBendMatrix(w.segAngle[1], 0, 0, 1);
    EmitStrip(*this, &mesh::kEyeCap[0][0], &mesh::kEyeCap[0][1], 9, 2, size, right,
              [](int) { return KeptBend(); });
    EmitStrip(*this, &mesh::kEyeRing[0][0], &mesh::kEyeRing[0][1], 9, 2, size, right,
              [](int) { return KeptBend(); });
}
