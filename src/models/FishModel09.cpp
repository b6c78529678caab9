/*
 * Drives one CFishModel09 fish. The constructor sets its traits and its first timers,
 * SetWaveParams draws new rhythms on a wander event, and Draw runs Animate to fill one Waves frame
 * and then emits every part from that frame. The constructor, SetWaveParams and the fills share
 * the random sequence, the wave slots and the timers, so the order of the calls decides which
 * numbers each one gets.
 */
#include "models/FishModel09.h"

#include <algorithm>

#include "models/FishModel09Mesh.h"
#include "platform/Random.h"

namespace mesh = FishModel09Mesh;

namespace {

constexpr float kPi = 3.1415925f;

// Slot 0 the body, 1 and 2 the jaws, 3 the dorsal fin, 4 the second
// dorsal, 5 the pectorals, 7 the pelvics, 9 the anal fin, 10 the tail; 6
// and 8 are never filled.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.06041524f, 0.01f, 0.3926991f}, {1, 0.0f, 0.0005f, 0.0f},           {2, 0.0f, 0.0005f, 0.0f},
    {3, 0.1570796f, 0.02f, 0.3926991f},  {4, 0.1570796f, 0.03f, 0.3926991f},  {5, 0.03141592f, 0.05f, 0.3926991f},
    {6, 0.1570796f, 0.01f, 0.3926991f},  {7, 0.03141592f, 0.03f, 0.5235987f}, {8, 1.570796f, 0.01f, 0.5235987f},
    {9, 0.1570796f, 0.03f, 0.5235987f},  {10, 0.07853981f, 0.05f, 0.5235987f},
};
// These are copied into m_nWavePeriod. Slot 0 first steps on every 7th frame and slot 5 on every
// 4th, until a wrap draws new periods.
constexpr int kPeriods[CFishModel09::kWaveSlots] = {5, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2};

// Both jaws fall off from the tip, sized, over all their values.
constexpr CFishBase::FinRamp kJawRamp = {false, true, 0, false};

// Each row gives one x, y, z scale to up to four kinds; -1 fills the places a row does not use.
struct KindScaleRow {
    int kinds[4];
    float scale[3];
};
// Short and deep, low and slim, a little smaller, tall and short.
constexpr KindScaleRow kKindScales[] = {
    {{0, 15, -1, -1}, {0.85f, 0.9f, 0.7f}},
    {{4, 5, 18, 21}, {1.0f, 0.6f, 0.8f}},
    {{6, 24, -1, -1}, {0.9f, 0.9f, 0.8f}},
    {{13, -1, -1, -1}, {0.7f, 0.8f, 1.0f}},
};

// Returns the body wave's first station, 18 to 30 (rand() % 13 is 0 to 12), so it always falls
// inside the 31 stations.
int DrawStart() { return plat::rand() % 13 + 18; }

}  // namespace

CFishModel09::CFishModel09()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishModel09";
          t.segments = kSegments;
          t.waveSlots = kWaveSlots;
          t.sizeMode = SizeMode::Real;
          t.speedMax = 1.0f;
          t.randomTurnDropsDraw = false;
          t.boundsClearWall = true;
          t.bend.head = BendHead::Keep;
          t.wander.threshold = 200;
          t.wander.restart = 100;
          t.hull = kAngelHull;
          return t;
      })) {
    m_bActive = 1;
    m_fSize = 4.0f;
    m_bFinFlag = 1;
    m_fSpeed = 0.1f;
    // Every fish starts level and heading 0; the two numbers that once
    // aimed it are still drawn.
    plat::rand();
    plat::rand();
    m_nMouthPeriod = plat::rand() % 20 + 15;
    m_nWaveStart = DrawStart();
    m_nWanderTick = plat::rand() % 200;
    m_nState = 8;
    InitWaveSlots(*this, kSlots);
    std::copy(kPeriods, kPeriods + kWaveSlots, m_nWavePeriod);
    InitEyeDrift(*this);
}

// r is drawn first and sets both slot 10's frequency and slot 0's, so the tail beat and the body
// wave change together. Slot 4 gets an amplitude of 0.01 to 0.04, and slots 5 and 7 get 0.03 to
// 0.07 over kPi / 80 to 99.
void CFishModel09::SetWaveParams(float, float, float, bool finFlag) {
    m_bFinFlag = finFlag;
    const int r = plat::rand() % 20;
    const auto next = [](int range, int base) { return static_cast<float>(plat::rand() % range + base); };
    const auto hundredths = [](int range, float base) { return static_cast<float>(plat::rand() % range) * 0.01f + base; };
    m_wave[4].amp = hundredths(4, 0.01f);
    m_wave[4].freq = kPi / next(10, 16);
    m_wave[5].amp = hundredths(5, 0.03f);
    m_wave[5].freq = kPi / next(20, 80);
    m_wave[5].step = kPi / next(3, 6);
    m_wave[7].amp = hundredths(5, 0.03f);
    m_wave[7].freq = kPi / next(20, 80);
    m_wave[7].step = kPi / next(3, 6);
    m_wave[9].amp = hundredths(5, 0.01f);
    m_wave[9].freq = kPi / next(10, 16);
    m_wave[10].step = 0.5235987f;
    m_wave[10].amp = hundredths(5, 0.02f);
    m_wave[10].freq = kPi / static_cast<float>(r + 30);
    // Slot 0 uses the start station drawn before this call. With s = 18 and r = 4 the frequency is
    // kPi / 22 and the step kPi / 18; only after that is the next start drawn.
    const float s = static_cast<float>(m_nWaveStart);
    m_wave[0].freq = kPi / (s + static_cast<float>(r));
    m_wave[0].step = kPi / s;
    m_nWaveStart = DrawStart();
}

// The first row that lists the kind wins. A kind in no row gets null, and Draw passes that null to
// OpenDrawFrame as it is.
const float* CFishModel09::KindScale(int kind) {
    for (const KindScaleRow& row : kKindScales)
        for (int k : row.kinds)
            if (k == kind) return row.scale;
    return nullptr;
}

void CFishModel09::FillWaveRamp0(float* out, int n) {
    // On a wrap the period becomes 1 to 10, the step kPi / 2 to kPi / 11 and the start station 18
    // to 30, all before this frame's values are filled.
    if (AdvanceWave(0, m_nWavePeriod[0] + 2)) {
        m_nWavePeriod[0] = plat::rand() % 10 + 1;
        m_wave[0].step = kPi / static_cast<float>(plat::rand() % 10 + 2);
        m_nWaveStart = DrawStart();
    }
    WaveRampValues(out, n, 0, m_nWaveStart, 0.01f, true);
    // Stations 29 and 30 end up equal, so DrawTailFin's root and outline start from the same sway
    // and differ only by the tail wave.
    out[n - 2] = out[n - 1];
}

void CFishModel09::FillWave5(float* out, int n) {
    if (AdvanceWave(5, m_nWavePeriod[5] + 2)) {
        m_nWavePeriod[5] = plat::rand() % 3;
        m_wave[5].step = kPi / static_cast<float>(plat::rand() % 16 + 2);
    }
    WaveValues(out, n, 5);
}

void CFishModel09::FillJawRamp1(float* out, int n) {
    FillFinRamp(out, n, 1, kJawRamp);
    WaveOsc& w = m_wave[1];
    // The tick is read before it is incremented. With a period of 15, ticks 0 to 16 pass, and the
    // 17th call resets the tick, flips m_bFinFlag and draws a new period of 15 to 34.
    const int old = w.tick++;
    if (old > m_nMouthPeriod) {
        w.tick = 0;
        m_bFinFlag = !m_bFinFlag;
        m_nMouthPeriod = plat::rand() % 20 + 15;
    }
}

void CFishModel09::Animate(Waves& w) {
    FillFinRamp(w.lowerJaw, 6, 2, kJawRamp);
    FillJawRamp1(w.upperJaw, 7);
    BendBody(w.bend, kSegments, m_fYawTarget);
    FillWaveRamp0(w.sway, kSegments);
    FillWave3(w.dorsal, 18);
    FillWave(w.secondDorsal, 32, 4, 4);
    // Columns 27 to 31 of the second dorsal fin stay still, whatever slot 4 gave them.
    for (int i = 27; i < 32; ++i) w.secondDorsal[i] = 0.0f;
    FillWave5(w.pectoral, 36);
    FillWave(w.pelvic, 32, 7, 4);
    FillWave(w.anal, 48, 9, 3);
    FillWave(w.tail, 90, 10, 4);
    // Sets m_fWobble, which Draw turns into the eye's x offset.
    Wobble(5, 3.0f);  // the eyes' shift
}

void CFishModel09::DrawTailFin(const Waves& w) {
    // The root sways with station 29, most of the outline with station 30.
    SetBendMatrix(w.bend[30], 0.0f, 0.0f, 1.0f);
    EmitStrip(*this, &mesh::kTailFin.at[0][0], &mesh::kTailFin.at[0][1], 90, 2, m_fSize, false, [&](int c) {
        StripColumn col = KeptBend();
        col.first.y = w.sway[29];
        col.second.y = (c >= 5 && c <= 85 ? w.sway[30] : w.sway[29]) + w.tail[c];
        return col;
    });
}

void CFishModel09::Draw(int kind) {
    Waves w{};
    Animate(w);
    Color(1.0f, 1.0f, 1.0f);
    OpenDrawFrame(KindScale(kind));
    const float size = m_fSize;
    EmitBodyBands(*this, mesh::kBody, size, w.bend, w.sway);
    EmitRigidBands(*this, mesh::kUpperJaw, size, w.bend[0], w.upperJaw, 1.0f);
    EmitRigidBands(*this, mesh::kLowerJaw, size, w.bend[0], w.lowerJaw, -1.0f);
    for (const FinPart& fin : {
             // The anal fin's 38 columns read anal[10] to anal[47]. The tail is left to
             // DrawTailFin because its columns choose between two sway stations.
             Fin(mesh::kDorsalFin, 0).OnSegments(mesh::kDorsalStations).Sways().Edge(w.dorsal, 1),
             Fin(mesh::kSecondDorsalFin, 0)
                 .OnSegments(mesh::kSecondDorsalStations)
                 .Sways()
                 .Edge(w.secondDorsal, 1, {1.0f, 1.0f, 0.0f}),  // the rays sweep back as they swing
             Fin(mesh::kPectoralFin, 4).Paired().Edge(w.pectoral, 1),
             Fin(mesh::kPelvicFin, 4).Paired().Edge(w.pelvic, 1),
             Fin(mesh::kAnalFin, 0).OnSegments(mesh::kAnalStations).Sways().Edge(w.anal + 10, 1),
         })
        EmitFin(*this, fin, w.bend, w.sway);
    DrawTailFin(w);
    // The eye gets no wave; it moves only by m_fWobble times size along x.
    EmitRigidBands(*this, mesh::kEye, size, w.bend[0], nullptr, 1.0f, {m_fWobble * size, 0.0f, 0.0f});
    Color(1.0f, 1.0f, 1.0f);
    CloseDrawFrame();
}
