#pragma once

#include "models/ModelKit.h"

// Species 81, 95 and 96: the koi, a heavy-bodied carp with large scales, a
// long dorsal fin, a forked tail and a pair of barbels at its lips. Its lips
// open and shut with the fin flag; only the rear half of the body swings.
// Variant 2 (the showa, 96) frills the dorsal fin's edge; the others differ
// only in their skins.
class CFishKoi : public CFishBase {
public:
    static constexpr int kSegments = 18;

    // The per-frame arrays of one Draw; the waves leave out the size, which
    // the parts put in.
    struct Waves {
        float bend[kSegments];
        float body[kSegments];  // still up to column 9
        float lowerLip[5];      // sinks, most at the mouth's corners
        float upperLip[5];      // rises, alike
        float dorsal[14];
        float pectoral[16];
        float pelvic[13];
        float tail[23];
    };

    CFishKoi();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // Still up to index 9, then (i - 10) x 0.01.
    void FillWaveRamp0Every5(float* out, int n) { FillWaveRamp(out, n, 0, 5, 10, 0.01f, false); }
};
