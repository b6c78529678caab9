#pragma once

#include "models/ModelKit.h"

// Species 28: a flat, broad fish whose outer body edges are wide wings that
// flap, with two small fins on the tail stalk and an upright tail fin. Size
// 6 at birth, kept within 5..7; one look, no variant.
class CFishAngelS : public CFishBase {
public:
    static constexpr int kSegments = 14;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];  // segment headings
        float body[kSegments];  // sideways sway, still up to column 7
        float flap[3];          // the wing edges rise by flap[0]
    };

    CFishAngelS();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawBody(const Waves& w);
};
