#pragma once

#include "models/FishTwinDorsal.h"

// Species 35 and 41: a deep-bodied fish with a steep forehead, a small mouth
// that opens and shuts, a tall dorsal fin, a small second dorsal fin on the
// tail stem, pectoral and pelvic pairs, an anal fin and a broad rounded
// tail. The two species differ only in their skin.
class CFishModel10 : public CFishTwinDorsal {
public:
    static constexpr int kSegments = 12;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];  // the lower jaw's columns sink (the last stays 0)
        float upperJaw[6];  // the upper jaw's columns rise (the last stays 0)
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to column 6
        float dorsal[8];
        float secondDorsal[5];
        float pectoral[6];
        float pelvic[9];
        float anal[10];  // the last value is not drawn
        float tail[14];
    };

    CFishModel10();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
};
