#pragma once

#include "models/ModelKit.h"

// Species 7 and 18: the yellowfin tuna (and its bluefin cousin), a torpedo
// with a tall first dorsal fin, swept second dorsal and anal fins, rows of
// finlets along the tail stem, long sickle pectorals and a deep forked
// tail. Its mouth opens and shuts every 22 frames; its eyes drift with the
// wobble. The two species differ only in their skin.
class CFishKihada : public CFishBase {
public:
    static constexpr int kSegments = 16;  // the parts read the first 15

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float body[kSegments];  // still up to column 10
        float tail[26];         // the trailing edge; values 3 and 23 pinned at 0
        float dorsal[14];
        float pectoral[8];
        float pelvic[5];
        float upperJaw[4];  // the upper jaw rises ...
        float lowerJaw[4];  // ... as far as the lower sinks
    };

    CFishKihada();

    void Draw();
    // The fills of one frame and the eye drift, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawDorsalFins(const Waves& w);
    void DrawFinlets(const MeshGrid<20, 2>& row, const Waves& w);
    void DrawPectoralFins(const Waves& w);
    void DrawTailFin(const Waves& w);
    void DrawEye(const Waves& w, bool mirrored);
};
