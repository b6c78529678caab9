#pragma once

#include "models/ModelKit.h"

// Species 125 to 149 (kinds 0 to 24): a big-headed reef fish with a tall
// spiny dorsal fin, a long soft second dorsal, wide pectoral fins, long
// pelvic fins and a long anal fin, bending over 31 stations. Its mouth opens
// and shuts on a random timer, its eyes shift back and forth, and every
// wander event draws its swim rhythms anew. Nine kinds have their own
// proportions; every kind has its own skin.
class CFishModel09 : public CFishBase {
public:
    static constexpr int kSegments = 31;
    static constexpr int kWaveSlots = 11;

    // The per-frame arrays of one Draw.
    struct Waves {
        float upperJaw[7];  // u: rises, most at the tip
        float lowerJaw[6];  // j: sinks
        float bend[kSegments];
        float sway[kSegments];  // w: still ahead of the start station
        float dorsal[18];       // d
        float secondDorsal[32];  // e: its last five values 0
        float pectoral[36];     // p
        float pelvic[32];       // v
        float anal[48];         // a: the fin reads 10 to 47
        float tail[90];         // c
    };

    CFishModel09();

    void Draw(int kind);
    // The fills of one frame and the eye shift, in the order Draw runs them.
    void Animate(Waves& w);

    // The wave reset of a wander event: the mouth flag, then new rhythms for
    // slots 0, 4, 5, 7, 9 and 10 (thirteen draws).
    void SetWaveParams(float speedTarget, float, float, bool finFlag) override;

    // The proportions of a kind (x, y, z along the tank's axes), or null.
    static const float* KindScale(int kind);

    int m_nMouthPeriod = 0;          // the mouth flips after this many frames plus 2
    int m_nWavePeriod[kWaveSlots] = {};  // slots 0 and 5 step on every (period + 2)-th frame
    int m_nWaveStart = 0;            // the first station the body wave swings

private:
    // The body wave: still ahead of the start station, then growing by
    // 0.01 x size per station; a wrap of its phase draws a new rhythm.
    void FillWaveRamp0(float* out, int n);
    void FillWave5(float* out, int n);
    // The upper jaw's ramp and the mouth's timer.
    void FillJawRamp1(float* out, int n);
    void DrawTailFin(const Waves& w);
};
