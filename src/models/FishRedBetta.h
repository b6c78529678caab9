#pragma once

#include "models/ModelKit.h"

// Species 88 (variant 0), 90 (1) and 91 (2): the Siamese fighting fish, a
// slender body with long flowing fins, bending over 15 segments with the
// trout's behaviour. Variant 1 has a longer, lower dorsal fin and a tail of
// two lobes; variant 2 the same dorsal fin, a tail turned over, and the
// rays of the dorsal, anal and tail fins drawn past their edges. Other
// variants draw no tail.
class CFishRedBetta : public CFishBase {
public:
    static constexpr int kSegments = 15;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float sway[kSegments];  // still up to column 10
        float dorsal[23];
        float pectoral[20];
        float pelvic[10];
        float anal[10];  // one value per anal column, so the whole fin ripples
        float tail[25];
    };

    CFishRedBetta();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawDorsalFin(const Waves& w, unsigned primitive);
    void DrawAnalFin(const Waves& w, unsigned primitive);
    void DrawTailFin(const Waves& w);
};
