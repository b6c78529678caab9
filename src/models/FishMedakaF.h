#pragma once

#include "models/ModelKit.h"

// Species 79: the rice fish in its orange pet form, small and slender with
// large eyes, an upturned mouth, a small dorsal fin set far back and a long
// anal fin. The front of its head opens and shuts with the fin flag.
class CFishMedakaF : public CFishBase {
public:
    static constexpr int kSegments = 15;

    // The per-frame arrays of one Draw; the waves leave out the size, which
    // the parts put in.
    struct Waves {
        float headTop[5];  // rises toward the sides
        float snout[6];    // sinks toward the sides; its last two columns keep still
        float body[kSegments];  // still up to column 7
        float bend[kSegments];
        float dorsal[8];
        float pectoral[11];
        float pelvic[10];
        float anal[14];
        float tail[15];
    };

    CFishMedakaF();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // Still up to index 7, then (i - 7) x 0.01.
    void FillWaveRamp0Every5(float* out, int n) { FillWaveRamp(out, n, 0, 5, 7, 0.01f, false); }
};
