#pragma once

#include "models/ModelKit.h"

// Species 33 and 48 (variant 0), 69 (variant 3) and 70 (variant 4): one
// slim, round-headed fish with a mouth that opens and shuts, reshaped by
// its variant. Variant 3 is shorter, with deeper tail stem edges, a tall
// second dorsal fin, a half-height tail, ray-only pectoral fins and no
// dorsal or pelvic fins; variant 4 is short and deep with a lifted head, a
// long-based dorsal fin, an anal fin, small pectoral fins and a forked tail.
// Any other variant draws variant 0.
class CFishModel06 : public CFishBase {
public:
    static constexpr int kSegments = 10;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];  // the lower jaw's columns sink (the last two stay 0)
        float upperJaw[6];  // the upper jaw's columns rise (the last two stay 0)
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to station 2
        float dorsal[10];
        float pectoral[11];
        float pelvic[10];
        float anal[10];
        float tail[13];
        float spare[5];  // a fill that runs and moves nothing
    };

    CFishModel06();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // Still up to index 2, then (i - 3) x 0.01, stepping on every 5th call.
    void FillWaveRamp0From3(float* out, int n) { FillWaveRamp(out, n, 0, 5, 3, 0.01f, true); }
    void DrawBody(const Waves& w, int variant);
    void DrawDorsalFin(const Waves& w, bool longBase);
    void DrawSecondDorsalFin(const Waves& w, bool tall);
    void DrawPectoralFins(const Waves& w, int variant);
    void DrawTailFin(const Waves& w, int variant);
};
