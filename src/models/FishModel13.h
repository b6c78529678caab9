#pragma once

#include "models/ModelKit.h"

// Species 38 and 40: a gourami, a deep, flat-sided fish with a long soft
// dorsal fin, long pectorals, pelvic fins drawn out into threads that hang
// below the belly, a long anal fin and a broad tail. The mouth opens and
// shuts with the fin flag.
class CFishModel13 : public CFishBase {
public:
    static constexpr int kSegments = 14;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[7];  // sinks, most at the chin's tip
        float upperJaw[7];  // rises, most at the snout's tip
        float bend[kSegments];
        float body[kSegments];  // still up to column 7
        float dorsal[15];
        float rearDorsal[9];
        float pectoral[9];
        float pelvic[10];
        float anal[10];
        float tail[19];
    };

    CFishModel13();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // The pectoral ramp from 0: i x 0.007 x size.
    void FillWaveRamp5(float* out, int n) { FillWaveRamp(out, n, 5, 7, 0, 0.007f, true); }
};
