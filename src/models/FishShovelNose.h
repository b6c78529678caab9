#pragma once

#include "models/ModelKit.h"

// Species 86 and 99: a guitarfish, a flat ray with a pointed snout, a broad
// front disc and a shark's tail with two dorsal fins, its eyes on top. It
// bends over 32 segments and only its tail sways; both species draw alike.
class CFishShovelNose : public CFishBase {
public:
    static constexpr int kSegments = 32;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float ramp[kSegments];  // sideways sway, still up to column 25
    };

    CFishShovelNose();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
    // The mesh parts of one frame.
    void DrawParts(const Waves& w, int variant);

private:
    void DrawTailFin(const Waves& w);
};
