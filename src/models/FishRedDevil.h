#pragma once

#include "models/ModelKit.h"

// Species 5, 20 (variant 0), 67 (variant 3) and 68 (variant 4): the red
// devil, a deep, flattened cichlid with a steep humped forehead and thick
// lips, bending over 18 segments. Its mouth opens and shuts every 22 frames.
// Variant 3 draws the tail's rear edge out in the middle; variant 4 is 1.2
// times as long, with tall alternating spines, short pelvic fins and a lyre
// tail.
class CFishRedDevil : public CFishBase {
public:
    static constexpr int kSegments = 18;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float sway[kSegments];  // still up to column 10
        float lowerJaw[4];
        float upperJaw[3];
        float dorsal[13];
        float pectoral[21];
        float pelvic[8];
        float anal[9];
        float tail[27];
    };

    CFishRedDevil();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // A fin in the midplane whose columns up to lastOwn ride their own body
    // segments from firstSegment on, the rest segment 16, swaying whole.
    template <std::size_t C>
    void DrawMidFin(const MeshGrid<C, 2>& fin, int firstSegment, int lastOwn, const float* wave, const Waves& w,
                    const float* edgeLift);
    void DrawTailFin(const Waves& w);
};
