#pragma once

#include "models/ModelKit.h"

// Species 3, 15 and 60 to 64: the fancy guppy, a slim little fish with an
// upturned mouth and a great fan tail of seven spokes, finely speckled. Its
// body swings only behind the middle, its tail ripples spoke by spoke and its
// mouth opens every 52 frames. The variant reshapes it: 3 a taller tail; 4
// no dorsal fin and a fan of seven tails drawn as rays; 5 a long anal fin,
// one pelvic fin and turned tails; 7 shorter and taller with a short anal
// fin and a flattened second tail.
class CFishGuppyBlueGrass : public CFishBase {
public:
    static constexpr int kSegments = 26;  // the parts read the first 23

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float body[kSegments];  // still up to column 13, every twelfth frame a step
        float dorsal[9];
        float pectoral[12];
        float pelvic[7];
        float tail[37];     // one value per column; the four after 21 equal it
        float lowerJaw[6];  // the jaw's front drops most
        float upperJaw[4];  // stays 0: the upper jaw never moves
    };

    CFishGuppyBlueGrass();

    void Draw(int variant);
    // The yaw's clamp, the fills of one frame and the eye drift, in the
    // order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawDorsalFin(const Waves& w);
    void DrawAnalFin(const Waves& w);
    void DrawPelvicFins(const Waves& w);
    void DrawTailFin(const Waves& w, bool alternative);
    void DrawTurnedTails(const Waves& w);
    void DrawEye(const Waves& w, bool mirrored);
};
