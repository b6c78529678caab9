#pragma once

#include "models/ModelKit.h"

// Species 37 and 42, and the half-length forms 56 and 57: a slender,
// flat-sided dartfish with its eyes high on the head, a tall flag of a first
// dorsal fin, a low second one, large pectoral fans, the pelvic fins joined
// into a disc under the chest, and a rounded tail. The mouth opens and shuts
// with the fin flag. Variants 2 and 3 are half as long, without eyes, and
// leave out the first dorsal (2) or the pelvic disc (3); any variant past 3
// draws nothing but still swims.
class CFishModel12 : public CFishBase {
public:
    static constexpr int kSegments = 9;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];  // sinks, most at the chin's tip
        float upperJaw[6];  // rises, most at the snout's tip
        float bend[kSegments];
        float body[kSegments];  // still up to column 4
        float dorsal[12];
        float rearDorsal[10];
        float pectoral[15];
        float pelvic[11];
        float anal[11];
        float tail[14];
    };

    CFishModel12();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // Still up to index 3, then (i - 4) x 0.01 x size.
    void FillWaveRamp0Every5(float* out, int n) { FillWaveRamp(out, n, 0, 5, 4, 0.01f, true); }
    void DrawParts(const Waves& w);
};
