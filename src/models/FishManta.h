#pragma once

#include "models/ModelKit.h"

// Species 10, 19 and 75 to 77: the manta ray. A flat diamond disc whose
// wings flap, rolled head lobes either side of the mouth, eyes on the sides
// of the head and a long whip tail that swings. The body turns as one piece.
// The variant picks the parts: 0 the whole ray; 3 the disc with narrow
// wings and a short tail; 4 the underside alone, stretched; 5 the tail and
// its fin at half size.
class CFishManta : public CFishBase {
public:
    static constexpr int kSegments = 10;

    // The per-frame arrays of one Draw.
    struct Waves {
        float wing[4];  // the wing edge's rise, root to tip
        float tail[10];
        float bend[kSegments];  // all one heading
    };

    CFishManta();

    void Draw(int variant);
    // The fills of one frame, the turn and the eye drift, in the order Draw
    // runs them.
    void Animate(Waves& w);

private:
    void DrawBody(const Waves& w);
    void DrawTail(const Waves& w);
    void DrawDorsalFin(const Waves& w);
    void DrawHead(const Waves& w);
};
