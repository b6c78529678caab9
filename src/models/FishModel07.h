#pragma once

#include "models/ModelKit.h"

// Species 29: a cod, with three dorsal fins, an upper jaw that overhangs
// the lower, pectoral and pelvic pairs, an anal fin and a square tail. Its
// mesh is mirrored about y = 0.053 rather than the midplane, so the fish
// sits a little beside its position.
class CFishModel07 : public CFishBase {
public:
    static constexpr int kSegments = 11;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];  // the lower jaw's columns sink (the last stays 0)
        float upperJaw[7];  // the upper jaw's columns rise (the last stays 0)
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to station 7
        float dorsal[7];        // largest at the fin's front, 0 at its last column
        float spare[4];         // a second fill of slot 3 that only moves its clock
        float pectoral[7];
        float anal[7];
        float tail[14];
        float pelvic[4];
    };

    CFishModel07();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // (n - 1 - i) x 0.0025: the fin's front waves most.
    void FillWaveRampDown3(float* out, int n);
    void FillWaveRamp6Steep(float* out, int n) { FillWaveRamp(out, n, 6, 7, 0, 0.01f, true); }
    void FillWaveRamp10(float* out, int n) { FillWaveRamp(out, n, 10, 7, 0, 0.005f, true); }
};
