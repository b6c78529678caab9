#pragma once

#include "models/ModelKit.h"

// Species 32 and 47 (variant 0) and 58 (variant 3): a perch with a mouth
// that opens and shuts, a spiny and a soft dorsal fin, pectoral and pelvic
// pairs, an anal fin and a tail with a shallow notch. Variant 3 raises and
// lengthens its fins and has no eye mesh (its skin shows the eyes); any
// other variant draws variant 0.
class CFishModel05 : public CFishBase {
public:
    static constexpr int kSegments = 10;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[5];  // the lower jaw's columns sink (the last two stay 0)
        float upperJaw[5];  // the upper jaw's columns rise (the last two stay 0)
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to station 7
        float dorsal[18];
        float secondDorsal[8];
        float pectoral[11];
        float pelvic[7];
        float anal[7];
    };

    CFishModel05();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // i x 0.01, so the first value is 0.
    void FillWaveRamp7Steep(float* out, int n) { FillWaveRamp(out, n, 7, 7, 0, 0.01f, true); }
};
