#pragma once

#include "models/ModelKit.h"

// Species 80 and 97: the ocean sunfish, a tall, flat disc with a tall dorsal
// and anal fin far back and the rear fin (its clavus) in place of a tail.
// The body turns as one piece; only the clavus and the small pectoral fins,
// which trail a turn, move. Both species differ only in their skins.
class CFishManbou : public CFishBase {
public:
    static constexpr int kSegments = 15;

    // The per-frame arrays of one Draw; the waves leave out the size, which
    // the parts put in.
    struct Waves {
        float bend[kSegments];
        float pectoral[12];  // nine filled, the last three 0
        float rear[9];
    };

    CFishManbou();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
};
