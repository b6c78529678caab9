#pragma once

#include "models/ModelKit.h"

// Species 0 and 12 (variant 0), 65 (variant 3) and 66 (variant 4), and the
// stand-in drawn out of view while species 0 has no fish: a tall, thin,
// disc-bodied fish with a high swept-back dorsal sail, a long anal fin, two
// long trailing belly fins, small side fins, a lyre tail and jaws that open
// and close. Its body turns as one piece. Variant 3 is stretched and keeps
// a tapered sail; variant 4 has a stub sail, no anal fin and a closed mouth.
class CFishAngel : public CFishBase {
public:
    static constexpr int kSegments = 16;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[5];      // J
        float upperJaw[6];      // U
        float bend[kSegments];  // B
        float body[kSegments];  // W: the rear flanks part, still to column 12
        float dorsal[10];       // D: the sail sideways
        float pectoral[7];      // P
        float pelvic[8];        // V
        float anal[8];          // A
        float tail[15];         // T: the tail's trailing edge
    };

    CFishAngel();

    void Draw(int variant);
    // The fills of one frame and the wobble, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // The upper jaw's flap: every 17th frame the mouth is set still, or
    // moving once in five.
    void FlapFin1Every17(float* out, int n);

    void DrawBody(const Waves& w);
    // A jaw table of 3 rows of columns points.
    template <std::size_t C>
    void DrawJaw(const MeshGrid<C, 3>& jaw, const float* rise, float sign);
    void DrawDorsalFin(const Waves& w);
    void DrawPectoralFins(const Waves& w);
    void DrawPelvicFins(const Waves& w);
    void DrawAnalFin(const Waves& w);
    void DrawTailFin(const Waves& w);
};
