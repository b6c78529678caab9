#pragma once

#include "models/ModelKit.h"

// Species 27 (variant 0) and 51 (variant 2): a slender fish with jaws that
// open and close, side fins under the front and, in variant 0, a sail on
// the back and a flat crescent tail fin that waves up and down. Variant 2
// keeps its body rigid while turning, curves its rear half upward and
// carries a second pair of side fins under the rear instead of the sail
// and the tail. Any other variant draws nothing but still swims.
class CFishModel01 : public CFishBase {
public:
    static constexpr int kSegments = 9;

    // The per-frame arrays of one Draw.
    struct Waves {
        float swing[kSegments];     // sideways sway of body column i
        float segAngle[kSegments];  // segment headings
        float jawLift[10];          // upper-jaw ring k rises
        float jawDrop[10];          // lower-jaw ring k sinks
        float dorsalWave[6];        // sail row k sideways
        float pectoralWave[8];      // side-fin row k flaps
        float tailWave[15];         // tail-fin pair k up and down
    };

    CFishModel01();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void FillWaveRamp0ByVariant(float* out, int n);
    void DrawBody(const Waves& w);
    void DrawDorsalFin(const Waves& w);
    void DrawSideFins(const Waves& w, bool rearPair);
};
