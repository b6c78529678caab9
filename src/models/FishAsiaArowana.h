#pragma once

#include "models/ModelKit.h"

// Species 30 and 43 (variant 0) and 59 (variant 3): a long, straight-backed
// fish with an upturned mouth that opens and closes, two chin barbels, large
// side fins, small belly fins, dorsal and anal fins set far back and a fan
// tail. Variant 3 is drawn at (0.8, 1, 0.8) with a dorsal edge rising to the
// rear, side fins drawn in, no anal fin and a longer, higher tail.
class CFishAsiaArowana : public CFishBase {
public:
    static constexpr int kSegments = 9;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[5];  // F
        float upperJaw[5];  // G
        float bend[kSegments];  // B
        float sway[kSegments];  // W: still up to column 2
        float dorsal[9];    // X: dorsal edge
        float pectoral[6];  // Y: side fins up and down
        float pelvic[5];    // Z: belly fins open and close
        float anal[7];      // U: anal edge
        float tail[9];      // V: trailing edge of the tail
    };

    CFishAsiaArowana();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // A fin column bent and swayed by the mean of segments a and b (a == b
    // for one segment).
    static StripColumn FinColumn(const Waves& w, int a, int b);

    void DrawDorsalFin(const Waves& w, bool variant3);
    void DrawPairedFins(const Waves& w, bool variant3);
    void DrawAnalFin(const Waves& w);
    void DrawTailFin(const Waves& w, bool variant3);
};
