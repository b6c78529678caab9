#pragma once

#include "models/ModelKit.h"

// Species 8 and 17: the freshwater sculpin, a bottom dweller with a broad,
// flat head, eyes high on it, great fan-like pectoral fins, a short spiny
// and a long soft dorsal fin, a long anal fin and a rounded tail. Its wide
// mouth opens and shuts every 22 frames; its eyes drift with the wobble.
// The two species differ only in their skin.
class CFishKazika : public CFishBase {
public:
    static constexpr int kSegments = 14;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float body[kSegments];  // still up to column 10
        float upperJaw[4];      // the snout lifts ...
        float lowerJaw[4];      // ... as far as the chin drops
        float frontDorsal[5];
        float rearDorsal[7];
        float pectoral[14];
        float pelvic[7];
        float anal[11];
        float tail[9];
    };

    CFishKazika();

    void Draw();
    // The fills of one frame and the eye drift, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawAnalFin(const Waves& w);
    void DrawTail(const Waves& w);
    void DrawEye(const Waves& w, bool mirrored);
};
