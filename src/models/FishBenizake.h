#pragma once

#include "models/ModelKit.h"

// Species 26: a slender salmon as long as its size, with a snout whose upper
// and lower halves part and close, a dorsal fin, a small fleshy fin near the
// tail, paired pectoral and pelvic fins, an anal fin and a forked tail. One
// look, no variant.
class CFishBenizake : public CFishBase {
public:
    static constexpr int kSegments = 12;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[7];          // column k of the lower jaw sinks
        float upperJaw[10];         // column k of the upper jaw rises
        float segAngle[kSegments];  // segment headings
        float body[kSegments];      // sideways sway, still up to column 7
        float dorsal[4];
        float adipose[5];
        float pectoral[5];
        float pelvic[3];
        float anal[5];
        float tail[11];
    };

    CFishBenizake();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void FillWave7Every4(float* out, int n) { FillWave(out, n, 7, 4); }
};
