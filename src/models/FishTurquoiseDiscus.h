#pragma once

#include "models/ModelKit.h"

// Species 1, 21 and 23 (variant 0), 50 (4), 52 (5) and 53 (6): the discus,
// a round flat disc with a small mouth, bending over 14 segments. It never
// wanders: it holds its course and speed until a wall, a touch, a neighbour
// or food turns it. Its body never sways; its mouth opens and shuts every
// 22 frames. Variant 4 has no dorsal and anal fins, a longer mouth, half-size
// pectorals and short pelvics; variant 5 is a half-size fish with a taller
// rear and a still mouth; variant 6 is flat with a raised forehead and a
// tall tail. Variants beyond 6 draw nothing but still swim.
class CFishTurquoiseDiscus : public CFishBase {
public:
    static constexpr int kSegments = 14;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float sway[kSegments];  // always still: only its last value is a ramp's, of factor 0
        float jawDown[4];
        float jawUp[4];
        float dorsalFront[4];
        float dorsalRear[7];
        float pectoral[16];
        float pelvic[5];
        float analFront[4];
        float analRear[5];
        float tail[20];
    };

    CFishTurquoiseDiscus();

    void Draw(int variant);
    // The fills of one frame and the wobble, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawBody(const Waves& w);
    void DrawJaw(const MeshGrid<4, 2>& jaw, const float* ramp, float sign, bool upper);
    void DrawPectoralFins(const Waves& w);
    void DrawPelvicFins(const Waves& w);
    void DrawTailFin(const Waves& w);
    // The fins of the whole fish between the jaws and the tail.
    void DrawMedianFins(const Waves& w);
};
