#pragma once

#include "models/ModelKit.h"

// Species 87: the sharksucker, a slender fish with a flat crown (the
// sucking disc is painted on it), a jutting lower jaw and long, low dorsal
// and anal fins facing each other, bending over 22 segments. Its paired
// fins get no rhythm of their own and hold still.
class CFishSharksucker : public CFishBase {
public:
    static constexpr int kSegments = 22;

    // The per-frame arrays of one Draw.
    struct Waves {
        float pectoral[10];
        float pelvic[15];
        float bend[kSegments];
        float tail[kSegments];  // still up to column 9
    };

    CFishSharksucker();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawTailFin(const Waves& w);
};
