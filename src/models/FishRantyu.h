#pragma once

#include "models/ModelKit.h"

// Species 89 and 94: the lionhead goldfish, egg-shaped without a dorsal
// fin, its hood on the head, a double tail spread to both sides. It turns
// as one piece; only the stalk's last columns and the fins sway. Variant 1
// (species 94) has the longer tail.
class CFishRantyu : public CFishBase {
public:
    static constexpr int kSegments = 23;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];  // only segment 0 is drawn
        float sway[kSegments];  // still up to column 19
        float pectoral[23];
        float pelvic[19];
        float anal[10];
        float tail[35];
    };

    CFishRantyu();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
    // The mesh parts of one frame.
    void DrawParts(const Waves& w, int variant);
};
