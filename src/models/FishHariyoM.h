#pragma once

#include "models/ModelKit.h"

// Species 4 and 16: the stickleback, a small fish armoured with bony plates,
// with two free spines ahead of its soft dorsal fin, spined pelvic fins and
// a mouth that opens and shuts every 52 frames. Its eyes drift with the
// wobble. The two species differ only in their skin.
class CFishHariyoM : public CFishBase {
public:
    static constexpr int kSegments = 15;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[4];  // the lower jaw sinks ...
        float upperJaw[4];  // ... as far as the upper rises
        float bend[kSegments];
        float body[kSegments];  // still up to column 7
        float dorsal[5];
        float pectoral[9];
        float pelvic[7];
        float anal[4];
        float tail[12];
    };

    CFishHariyoM();

    void Draw();
    // The fills of one frame and the eye drift, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawPelvicFins(const Waves& w);
};
