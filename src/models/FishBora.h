#pragma once

#include "models/ModelKit.h"

// Species 78: a grey mullet, a torpedo of a fish with a broad, blunt head,
// a small mouth that opens and shuts on a steady beat, one small spiny
// dorsal fin, pectoral fins set high, pelvic fins under the belly, an anal
// fin and a forked tail. It swims quicker than most and its waves are sized
// together with its mesh. Every variant draws the same fish.
class CFishBora : public CFishBase {
public:
    static constexpr int kSegments = 16;
    static constexpr int kWaveSlots = 11;

    // The per-frame arrays of one Draw, before the size scales them.
    struct Waves {
        float lowerJaw[7];  // the lower jaw sinks from its still tip
        float upperJaw[7];  // the upper jaw rises from its still tip
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to station 8
        float pectoral[12];
        float pelvic[12];
    };

    CFishBora();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // The jaw ramp, then the mouth's beat: the flag flips every 52nd call.
    void FillFinRamp1Flip52(float* out, int n) { FlapFin(out, n, 1, {true, false, 0, false}, 50); }
    // Still up to index 7, then (i - 8) x 0.01, stepping on every 5th call.
    void FillWaveRamp0Unscaled(float* out, int n) { FillWaveRamp(out, n, 0, 5, 8, 0.01f, false); }
    void FillWaveUnscaled5(float* out, int n) { FillWaveUnscaled(out, n, 5); }
};
