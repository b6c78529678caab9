/*
 * Sets up and animates the telescope-eye goldfish. The constructor fills its class traits, starts
 * swimming at the geometry scale and seeds the wave slots. Each Draw first runs Animate, which
 * writes this frame's bend and fin arrays into m_waves and advances the mouth counter in
 * m_wave[1]. Only then does DrawKind's recipe read m_waves, under m_fSize's scale.
 */
#include "models/FishDemeKin.h"

namespace {

// Slot 0 the body, 1 the mouth, 3 the dorsal fin, 4 the front fins, 6 the
// middle fins, 8 the rear fins, 10 the tail; the others are set and reset
// but never filled.
constexpr WaveSlotInit kSlots[] = {
    {0, 0.19634953f, 0.1f, 0.52359873f},  {1, 0.0f, 0.01f, 0.0f},
    {2, 0.0f, 0.02f, 0.0f},               {3, 0.7853981f, 0.5f, 0.52359873f},
    {4, 0.13089968f, 0.05f, 0.39269906f}, {5, 0.13089968f, 0.05f, 0.39269906f},
    {6, 0.15707962f, 0.001f, 0.39269906f}, {7, 0.19634953f, 0.01f, 0.52359873f},
    {8, 0.15707962f, 0.001f, 0.39269906f}, {9, 0.7853981f, 0.03f, 0.52359873f},
    {10, 0.7853981f, 0.05f, 0.52359873f}, {11, 0.7853981f, 0.05f, 0.52359873f},
    {12, 1.5707963f, 0.01f, 0.52359873f}, {13, 0.7853981f, 0.03f, 0.52359873f},
};

// A wander event retunes the rhythms to ten times its new target speed.
WaveParamSet DemeKinWaveParams() {
    WaveParamSet set;
    set.perSpeed = 10.0f;
    const WaveParam params[] = {
        {0, 0.19634953f, 0.05f, 0.52359873f}, {3, 0.7853981f, 0.02f, 0.7853981f},
        {4, 0.19634953f, 0.01f, 0.52359873f}, {5, 0.13089968f, 0.05f, 0.39269906f},
        {6, 0.19634953f, 0.01f, 0.52359873f}, {7, 0.19634953f, 0.01f, 0.52359873f},
        {8, 1.5707963f, 0.01f, 0.52359873f},  {9, 0.7853981f, 0.03f, 0.52359873f},
    };
    for (const WaveParam& p : params) set.params[set.count++] = p;
    return set;
}

// The mouth stays open, then shut, for this many frames plus 2.
constexpr int kMouthPeriod = 50;

}  // namespace

CFishDemeKin::CFishDemeKin()
    : CFishBase(ClassTraits([](FishTraits t) {
          t.name = "CFishDemeKin";
          t.segments = kSegments;
          t.waveSlots = kWaveSlots;
          t.sizeMode = SizeMode::ScaledReal;
          t.sizeMin = 0.02f;
          t.sizeMax = 0.06f;
          t.sizeStep = 0.01f;
          t.speedMax = 1.0f;
          t.randomTurnDropsDraw = false;
          t.wallPushBack = 0.5f;
          t.boundsInsetX = 20.0f;
          t.hull.length = 1.0f;
          t.hull.width = 0.7286459803581238f;
          t.hull.height = 0.6958039999008179f;
          t.waveParams = DemeKinWaveParams();
          t.bend.head = BendHead::Rigid;
          t.wander.threshold = 200;
          t.wander.restart = 100;
          t.wander.speed = WanderSpeed::Hundredths;
          t.wander.fin = WanderFin::Random;
          return t;
      })) {
    InitSwimming(kGeometryScale, 0.2f);
    // The fish starts at 0.05, inside the 0.02 to 0.06 range the traits allow.
    m_fSize = 0.05f;
    InitWaveSlots(*this, kSlots);
}

void CFishDemeKin::FillJawRamp(float* out, int first) {
    const float amp = m_wave[1].amp;
    // While m_bFinFlag is set every entry is zero; otherwise entry i is (i - first) times the
    // mouth slot's amp.
    for (int i = 0; i < 3; ++i) out[i] = m_bFinFlag ? 0.0f : static_cast<float>(i - first) * amp;
    out[0] = 0.0f;
    // With amp a, first 0 gives {0, a, 2.6a} and first 1 gives {0, 0, 1.3a}, because entry 0 is
    // forced to zero either way.
    out[2] *= 1.3f;
}

void CFishDemeKin::Animate() {
    Waves& w = m_waves;
    BendBody(w.segAngle, kSegments, m_fYawTarget);
    FillWaveRamp(w.body, kSegments, 0, 4, 10, 0.0125f, false);
    FillWaveRamp(w.dorsal, 10, 3, 7, -1, 0.5f, false);
    FillWaveUnscaled(w.frontFin, 8, 4, 4);
    FillWaveRamp(w.midFin, 14, 6, 7, 0, 0.01f, false);
    FillWaveUnscaled(w.rearFin, 7, 8, 7);
    FillWaveUnscaled(w.tail, 21, 10, 4);
    // Both jaws are filled before the toggle below, so a frame's jaws follow the flag as it stood
    // on entry.
    FillJawRamp(w.lowerJaw, 0);
    FillJawRamp(w.upperJaw, 1);
    WaveOsc& mouth = m_wave[1];
    const int old = mouth.tick++;
    // tick is read before it grows. A run starting at 0 sees 0 through 51 and flips on 51, so the
    // flag holds for 52 calls.
    if (old > kMouthPeriod) {
        mouth.tick = 0;
        m_bFinFlag = !m_bFinFlag;
    }
}

void CFishDemeKin::Draw(int kind, unsigned texture) {
    Animate();
    OpenDrawFrame();
    // The range check keeps kind - kFirstKind inside kRecipes, which DrawKind indexes without
    // checking.
    if (kind >= kFirstKind && kind <= kLastKind) {
        // The push and pop confine m_fSize's scale to this kind's parts.
        PushMatrix();
        Scale(m_fSize, m_fSize, m_fSize);
        DrawKind(kind, texture);
        PopMatrix();
    }
    CloseDrawFrame();
}
