/*
 * Drives each fish's wave slots in m_wave and its body bend. SetWaveParams rewrites the frequency,
 * amplitude and step of the slots the class's traits list. Every fill but FillFinRamp advances its
 * slot through AdvanceWave, then samples the sine of index times frequency plus phase for each
 * segment, weighted by the amplitude and, depending on the fill, by size, a ramp or a mirror.
 * BendBody keeps its state across calls: the head steps toward the target first, then the
 * whole-degree segment headings catch up. FlapFin counts on the same slot tick that AdvanceWave
 * uses.
 */
#include <cmath>

#include "engine/FishBase.h"
#include "platform/Random.h"

namespace {

constexpr float kTwoPi = 6.283185f;

float WaveAt(const WaveOsc& w, int i) {
    return static_cast<float>(std::sin(static_cast<float>(i) * w.freq + w.phase));
}

// The mirror step of the mirrored fills: 6 and 7 repeat 5, 8..12 run back
// over 4..0.
void MirrorAboutFive(float* out) {
    // Needs 13 entries: from v0..v12 it leaves v5, v5, v4, v3, v2, v1, v0 from index 6 on.
    out[6] = out[7] = out[5];
    for (int i = 0; i < 5; ++i) out[8 + i] = out[4 - i];
}

}  // namespace

WaveParamSet StandardWaveParams() {
    WaveParamSet set;
    set.count = 3;
    set.params[0] = {0, 0.26179937f, 0.1f, 0.7853981f};
    set.params[1] = {3, 0.6283185f, 0.015f, 0.39269906f};
    set.params[2] = {5, 0.13089968f, 0.02f, 0.39269906f};
    return set;
}

WaveParamSet AngelSWaveParams() {
    WaveParamSet set = StandardWaveParams();
    set.params[2] = {5, 0.19634953f, 0.01f, 0.52359873f};
    return set;
}

WaveParamSet HalfPectoralWaveParams() {
    WaveParamSet set = StandardWaveParams();
    set.params[2].amp = 0.01f;
    return set;
}

// m is 1.5 from a target speed of 0.2 on and 1 below, unless perSpeed replaces it: at 0.3, slot
// 0's amplitude 0.1 becomes 0.15, while a perSpeed of 2 gives m 0.6 and an amplitude of 0.06. The
// two unnamed floats are not used.
void CFishBase::SetWaveParams(float speedTarget, float, float, bool finFlag) {
    const WaveParamSet& set = Traits().waveParams;
    float m = speedTarget >= 0.2f ? 1.5f : 1.0f;
    if (set.perSpeed > 0.0f) m = set.perSpeed * speedTarget;
    m_bFinFlag = finFlag;
    // The value is dropped; the draw only moves the shared random sequence on by one.
    if (set.drawsRandom) plat::rand();
    for (int i = 0; i < set.count; ++i) {
        const WaveParam& p = set.params[i];
        WaveOsc& w = m_wave[p.slot];
        w.freq = p.freq;
        // A keepsAmp slot keeps whatever WaveRampValues last left in its amplitude.
        if (!p.keepsAmp) w.amp = p.ampScaled ? p.amp * m : p.amp;
        w.step = p.stepScaled ? p.step * m : p.step;
    }
}

void CFishBase::BendBody(float* out, int n, float target) {
    const BendTraits& bt = Traits().bend;
    const bool sideWall = IsSideWall(m_nWall);
    if (std::fabs(m_fBendTarget - m_fYawTarget) > 0.01f) {
        m_bHeadTurned = 0;
        m_bBodyTurned = 0;
        m_fBendTarget = target;
    }

    // The head step follows the size of the target heading, not the turn
    // still to go.
    float step = static_cast<float>(bt.headStep);
    // With the default head step of 10, a target of 30 steps 10, 7 steps 3 and -4 steps 1; feeding
    // replaces this, and a side wall with wallStepIsTarget replaces both.
    if (std::fabs(target) < 10.0f) step = 3.0f;
    if (std::fabs(target) < 5.0f) step = 1.0f;
    if (m_bFeeding) {
        step = static_cast<float>(bt.feedHeadStep);
        if (bt.feedHeadStepRandom > 0) step += static_cast<float>(plat::rand() % bt.feedHeadStepRandom);
    }
    if (bt.wallStepIsTarget && sideWall) step = target;

    // Starting from 0, the tick runs 0, 1, 2, so the head moves on every third call and the tick
    // starts again.
    const int oldTick = m_nBendTick++;
    if (oldTick > 1) {
        if (!m_bHeadTurned) {
            if (m_fYaw < target) {
                m_fYaw += step;
                if (m_fYaw > target) m_fYaw = target;
            } else {
                m_fYaw -= step;
                if (m_fYaw < target) m_fYaw = target;
            }
            if (static_cast<int>(m_fYaw - target) == 0) m_bHeadTurned = 1;
        }
        m_nBendTick = 0;
    }

    if (!m_bHeadTurned) {
        // The tail trails away from the new heading by the turn still to go.
        // A heading already on the target (after a side-wall snap) lays the
        // body straight along it.
        const float per = std::fabs(m_fYaw - m_fBendTarget) / static_cast<float>(n - 1);
        for (int i = 0; i < n; ++i) {
            float angle = m_fYaw;
            if (bt.head != BendHead::Rigid) {
                if (m_fYaw < target) angle = m_fYaw - static_cast<float>(i) * per;
                else if (m_fYaw > target) angle = m_fYaw + static_cast<float>(i) * per;
            }
            out[i] = angle;
            m_nSegYaw[i] = static_cast<int>(angle);
        }
        if (bt.head == BendHead::CopyNext) {
            out[0] = out[1];
            m_nSegYaw[0] = m_nSegYaw[1];
        }
        if (sideWall) {
            for (int i = 0; i < n; ++i) {
                out[i] = target;
                m_nSegYaw[i] = static_cast<int>(target);
            }
            m_fYaw = m_fYawTarget;
        }
        return;
    }

    // Runs only after the head has arrived. Example settle 2, target 7, segment at 4: it goes to
    // 6, then 8 is clipped to 7, and the next call moves nothing and marks the body turned.
    if (!m_bBodyTurned) {
        float settle = static_cast<float>(bt.settleStep);
        if (m_bFeeding) {
            settle = static_cast<float>(bt.feedSettleStep);
            if (bt.feedSettleStepRandom > 0) settle += static_cast<float>(plat::rand() % bt.feedSettleStepRandom);
        }
        // By the target's size: a negative target must not step the segments away.
        if (bt.settleWallStepIsTarget && sideWall) settle = std::fabs(target);
        const int whole = static_cast<int>(target);
        bool moving = false;
        for (int i = 0; i < n; ++i) {
            int& seg = m_nSegYaw[i];
            if (seg < target) {
                seg = static_cast<int>(seg + settle);
                if (seg > target) seg = whole;
                moving = true;
            }
            if (seg > target) {
                seg = static_cast<int>(seg - settle);
                if (seg < target) seg = whole;
                moving = true;
            }
        }
        if (!moving) m_bBodyTurned = 1;
    }
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(m_nSegYaw[i]);
    if (bt.copySegment1To2 && n > 2) {
        out[2] = out[1];
        m_nSegYaw[2] = m_nSegYaw[1];
    }
}

// The phase moves once every period calls: with period 3, the calls that find ticks 0 and 1 only
// count, and the one that finds 2 adds the step and restarts the tick; a period of 1 or less steps
// on every call. Returns true only when the phase passed 2 pi and went back to 0.
bool CFishBase::AdvanceWave(int slot, int period) {
    WaveOsc& w = m_wave[slot];
    const int old = w.tick;
    w.tick = old + 1;
    if (old > period - 2) {
        w.phase += w.step;
        w.tick = 0;
    }
    // Reset, not reduced by 2 pi.
    if (w.phase <= kTwoPi) return false;
    w.phase = 0.0f;
    return true;
}

void CFishBase::FillWave(float* out, int n, int slot, int period) {
    AdvanceWave(slot, period);
    WaveValues(out, n, slot);
}

void CFishBase::WaveValues(float* out, int n, int slot) {
    const WaveOsc& w = m_wave[slot];
    const float size = SizeFactor();
    for (int i = 0; i < n; ++i) out[i] = WaveAt(w, i) * size * w.amp;
}

void CFishBase::FillWaveUnscaled(float* out, int n, int slot, int period) {
    AdvanceWave(slot, period);
    const WaveOsc& w = m_wave[slot];
    for (int i = 0; i < n; ++i) out[i] = WaveAt(w, i) * w.amp;
}

void CFishBase::FillWaveRamp(float* out, int n, int slot, int period, int start, float factor,
                             bool scaled) {
    AdvanceWave(slot, period);
    WaveRampValues(out, n, slot, start, factor, scaled);
}

// Each weight overwrites the slot's amplitude, so w.amp ends as the last segment's weight. Example
// start 3, factor 0.02: segments 0 to 2 are 0, and segment 5 is 0.04 x sin(5 freq + phase), times
// the size when scaled.
void CFishBase::WaveRampValues(float* out, int n, int slot, int start, float factor, bool scaled) {
    WaveOsc& w = m_wave[slot];
    const float size = scaled ? SizeFactor() : 1.0f;
    for (int i = 0; i < n; ++i) {
        if (i < start) {
            out[i] = 0.0f;
            continue;
        }
        const float r = static_cast<float>(i - start) * factor;
        w.amp = r;
        out[i] = r * WaveAt(w, i) * size;
    }
}

void CFishBase::FillWingRamp(float* out, int n, int slot, int period) {
    AdvanceWave(slot, period);
    const WaveOsc& w = m_wave[slot];
    for (int i = 0; i < n; ++i) out[i] = WaveAt(w, i) * w.amp * static_cast<float>(i + 1);
}

// Variants 0 and 4 weigh 3, variant 3 weighs 2, and variant 5 weighs 4 and samples every third
// index step. Other variants keep out as passed, apart from the fix-ups at the end, which need n
// of at least 2.
void CFishBase::FillWingWave(float* out, int n, int slot, int period) {
    AdvanceWave(slot, period);
    const WaveOsc& w = m_wave[slot];
    float times = 0.0f;
    int spread = 1;
    switch (m_nVariant) {
    case 0:
    case 4: times = 3.0f; break;
    case 3: times = 2.0f; break;
    case 5:
        times = 4.0f;
        spread = 3;
        break;
    default: break;
    }
    if (times > 0.0f) {
        for (int i = 0; i < n; ++i) {
            out[i] = static_cast<float>(std::sin(static_cast<float>(spread * i) * w.freq + w.phase)) * w.amp * times;
        }
    }
    out[1] *= 0.5f;
    out[0] = 0.0f;
    out[n - 1] = out[n - 2];
}

void CFishBase::FillWaveMirror(float* out, int n, int slot, int period) {
    FillWaveUnscaled(out, n, slot, period);
    MirrorAboutFive(out);
}

void CFishBase::FillWaveRampMirror(float* out, int n, int slot, int period) {
    AdvanceWave(slot, period);
    const WaveOsc& w = m_wave[slot];
    for (int i = 0; i < n; ++i) out[i] = static_cast<float>(i) * w.amp * WaveAt(w, i);
    MirrorAboutFive(out);
}

// A straight ramp of the amplitude, all zero while m_bFinFlag is set. Example n 10, omit 2,
// rising, amplitude 0.02: out[0..7] run from 0 to 0.14, and out[8] and out[9] keep their values
// unless zeroLast zeroes out[9].
void CFishBase::FillFinRamp(float* out, int n, int slot, const FinRamp& ramp) {
    const float amp = m_wave[slot].amp * (ramp.scaled ? SizeFactor() : 1.0f);
    for (int i = 0; i < n - ramp.omit; ++i) {
        const float k = ramp.rising ? static_cast<float>(i) : static_cast<float>(n - i);
        out[i] = m_bFinFlag ? 0.0f : k * amp;
    }
    if (ramp.zeroLast && n > 0) out[n - 1] = 0.0f;
}

// The fill reads the flag before the count, so a flip shows on the next call. The flip comes on
// the (limit + 2)th call, the 17th for a limit of 15; kRandomFlapLimit draws a new limit of 15 to
// 24 on each call.
void CFishBase::FlapFin(float* out, int n, int slot, const FinRamp& ramp, int limit) {
    FillFinRamp(out, n, slot, ramp);
    if (limit == kRandomFlapLimit) limit = plat::rand() % 10 + 15;
    WaveOsc& w = m_wave[slot];
    const int old = w.tick;
    w.tick = old + 1;
    if (old > limit) {
        w.tick = 0;
        m_bFinFlag = !m_bFinFlag;
    }
}
