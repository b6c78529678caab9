#pragma once

#include "models/ModelKit.h"

// Species 31 and 45: a perch-like fish with a jutting lower jaw that opens
// and shuts, a spiny and a soft dorsal fin, pectoral and pelvic pairs, an
// anal fin and a notched tail. The two species differ only in their skin.
class CFishModel03 : public CFishBase {
public:
    static constexpr int kSegments = 9;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];  // segment headings
        float ramp[kSegments];  // sideways sway, still up to column 3
        float lift[5];          // the upper jaw's columns rise
        float drop[5];          // the lower jaw's columns sink
        float frontDorsal[5];
        float rearDorsal[8];
        float pectoral[11];
        float pelvic[8];
        float anal[10];
        float tail[13];
    };

    CFishModel03();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // The jaw fills over the first n - 4 values; this one also times the
    // mouth, flipping the fin flag every 17 to 26 calls.
    void FlapFin1Short4(float* out, int n) { FlapFin(out, n, 1, {false, true, 4, false}, kRandomFlapLimit); }
};
