#pragma once

#include "models/ModelKit.h"

// Species 25: a side-flattened, high-backed fish whose mouth opens and shuts
// by itself, with a tall dorsal fin, a small rear fin on the back, side and
// belly fin pairs, a fin under the rear body and a rounded tail; no variant.
class CFishModel02 : public CFishBase {
public:
    static constexpr int kSegments = 10;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];   // L: the lower jaw sinks
        float upperJaw[5];   // Q: the upper jaw rises (Q[4] stays 0)
        float bend[kSegments];
        float sway[kSegments];  // R: still up to column 7
        float dorsal[11];    // S: dorsal fin edge
        float rearDorsal[6];  // T: rear fin edge
        float pectoral[10];  // P: side fin edges
        float pelvic[7];     // V: belly fin edges
        float anal[6];       // A: edge of the fin under the rear body
        float tail[15];      // E: trailing edge of the tail fin
    };

    CFishModel02();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
};
