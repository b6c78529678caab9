#pragma once

#include "models/ModelKit.h"

// Species 39 and 46: a deep, flat-sided bream with a mouth that opens and
// shuts, a spiny and a soft dorsal fin, pectoral and pelvic pairs, an anal
// fin and a tail with a shallow notch. The two species differ only in their
// skin.
class CFishModel04 : public CFishBase {
public:
    static constexpr int kSegments = 12;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];          // the lower jaw's columns sink
        float upperJaw[6];          // the upper jaw's columns rise
        float segAngle[kSegments];  // segment headings
        float body[kSegments];      // sideways sway, still up to column 6
        float frontDorsal[14];
        float rearDorsal[10];
        float pectoral[9];
        float pelvic[9];
        float anal[13];
        float tail[14];
    };

    CFishModel04();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // The jaw fills over the first n - 3 values; the lower one also times
    // the mouth, flipping the fin flag every 17 to 26 calls.
    void FlapFin1Short3(float* out, int n) { FlapFin(out, n, 1, {false, true, 3, false}, kRandomFlapLimit); }
    void FillFinRamp2Short3(float* out, int n) { FillFinRamp(out, n, 2, {false, true, 3, false}); }
    void FillWaveRamp5(float* out, int n) { FillWaveRamp(out, n, 5, 7, 0, 0.008f, true); }
};
