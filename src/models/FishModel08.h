#pragma once

#include "models/FishTwinDorsal.h"

// Species 34 and 49: a slim, round-backed fish with a mouth that opens and
// shuts, a dorsal fin, a small second dorsal fin near the tail, pectoral
// and pelvic pairs, an anal fin and a forked tail. The two species differ
// only in their skin.
class CFishModel08 : public CFishTwinDorsal {
public:
    static constexpr int kSegments = 10;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[12];  // the lower jaw's columns sink (the last stays 0)
        float upperJaw[11];  // the upper jaw's columns rise (the last stays 0)
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to column 5
        float dorsal[8];
        float secondDorsal[6];
        float pectoral[10];
        float anal[8];  // the first stays 0
        float pelvic[9];
        float tail[10];
    };

    CFishModel08();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
};
