#pragma once

#include "models/ModelKit.h"

// Species 82: the catfish, long and low with a broad, flat head, a wide mouth,
// a long pair of barbels that wave and a short pair on the chin, a tiny
// dorsal fin and a long anal fin running to the small tail. It never wanders
// and never tilts: it turns only at the walls, at food and when touched, and
// climbs or sinks on a level body. Its lips open and shut twice as often as
// the other long-bodied fish's.
class CFishNamazu : public CFishBase {
public:
    static constexpr int kSegments = 17;

    // The per-frame arrays of one Draw; the waves leave out the size, which
    // the parts put in.
    struct Waves {
        float bend[kSegments];
        float body[kSegments];  // still up to column 4
        float lowerLip[6];      // sinks toward the corners; its last two columns keep still
        float upperLip[6];      // rises toward the corners
        float pectoral[12];
        float pelvic[13];
        float anal[19];
        float tail[25];
        float barbel[6];  // the long barbels read the first four
    };

    CFishNamazu();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // Still up to index 4, then (i - 5) x 0.01.
    void FillWaveRamp0Every5(float* out, int n) { FillWaveRamp(out, n, 0, 5, 5, 0.01f, false); }
};
