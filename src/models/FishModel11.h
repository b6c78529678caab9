#pragma once

#include "models/ModelKit.h"

// Species 36 and 44 (variant 0, and variant 1 alike): a loach, long and
// slender, with three pairs of feelers round a mouth that opens and shuts,
// a small rounded dorsal fin, pectoral and pelvic pairs, an anal fin and a
// rounded tail. Species 54 (variant 3) and 55 (variant 4) are short,
// humped forms of it without dorsal, pelvic and anal fins or feelers. Any
// other variant draws nothing but still swims. It turns its head at half
// the pace of most fish.
class CFishModel11 : public CFishBase {
public:
    static constexpr int kSegments = 12;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[5];  // the lower jaw's columns sink (the last stays 0)
        float upperJaw[5];  // the upper jaw's columns rise (the last stays 0); the first moves the feelers
        float segAngle[kSegments];
        float body[kSegments];  // sideways sway, still up to column 2
        float dorsal[8];
        float pectoral[9];
        float pelvic[8];
        float anal[7];
        float tail[13];
    };

    CFishModel11();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

    // How a variant reshapes the fish.
    struct Form {
        bool whole;          // every part, or only the body, jaws, pectorals, tail and eyes
        float scale[3];      // the frame's proportions (none when whole)
        float stretchX;      // every x of the six parts, after the size
        float hump;          // the top line rises by this x size
        float tailEdge[2];   // the tail's outer x pulled in by i x [0] (columns 0..5) or (13 - i) x [1], x size
    };

private:
    // Still up to index 1, then (i - 2) x 0.01, stepping on every 5th call.
    void FillWaveRamp0(float* out, int n) { FillWaveRamp(out, n, 0, 5, 2, 0.01f, true); }
    void FillWaveRamp4(float* out, int n) { FillWaveRamp(out, n, 4, 7, 0, 0.005f, true); }
    void FillWaveRamp6(float* out, int n) { FillWaveRamp(out, n, 6, 7, 0, 0.003f, true); }
    void DrawForm(const Waves& w, const Form& form);
    void DrawTailFin(const Waves& w, const Form& form, const MeshScale& scale);
    void DrawFeelers(const Waves& w);
};
