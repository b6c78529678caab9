#pragma once

#include "models/ModelKit.h"

// Species 83 and 98: the pale chub, a slender silver minnow with a large
// anal fin reaching below the belly, bending over 18 segments. Its mouth
// opens and shuts on a slow cycle. Variant 1 (species 98, the breeding
// male) has fringed dorsal, pectoral, pelvic and tail fins.
class CFishOikawa : public CFishBase {
public:
    static constexpr int kSegments = 18;

    // The per-frame arrays of one Draw.
    struct Waves {
        float jaw[6];   // the lower jaw sinks (columns 0 to 3)
        float head[6];  // the upper head rises
        float bend[kSegments];
        float sway[kSegments];  // still up to column 10
        float dorsal[10];
        float pectoral[20];
        float pelvic[17];
        float anal[45];
        float tail[31];
    };

    CFishOikawa();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
    // The mesh parts of one frame.
    void DrawParts(const Waves& w, int variant);
};
