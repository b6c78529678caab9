#pragma once

#include "models/ModelKit.h"

// Species 84, 92 and 93: the neon tetra, a tiny slender tetra with an
// adipose fin and clear fins, bending over 20 segments. Its mouth opens and
// shuts on a slow cycle. Species 92 draws the same fish in another skin;
// variant 2 (species 93) has a deeper fork and shorter tail lobes.
class CFishNeonTetra : public CFishBase {
public:
    static constexpr int kSegments = 20;

    // The per-frame arrays of one Draw.
    struct Waves {
        float jaw[6];   // the lower jaw sinks (columns 0 to 3)
        float head[7];  // the upper head rises (columns 0 to 5)
        float bend[kSegments];
        float sway[kSegments];  // still up to column 10
        float pectoral[23];
        float pelvic[9];
        float anal[12];
        float tail[31];
    };

    CFishNeonTetra();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
    // The mesh parts of one frame.
    void DrawParts(const Waves& w, int variant);

private:
    void DrawJaws(const Waves& w);
};
