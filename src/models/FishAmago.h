#pragma once

#include "models/ModelKit.h"

// Species 9, 11, 22 and 24 (variant 0) and 71 to 74 (variants 5 to 8): a
// slender, pointed trout-like fish with a mouth that opens and closes, a
// tall dorsal fin, a small fin before the tail, side and belly fin pairs,
// an anal fin, a forked tail and eyes that drift with a small wobble. The
// variants stretch the whole fish and its dorsal fin and leave fins out.
class CFishAmago : public CFishBase {
public:
    static constexpr int kSegments = 15;

    // The per-frame arrays of one Draw.
    struct Waves {
        float swing[kSegments];     // sideways sway, still up to segment 5
        float segAngle[kSegments];  // segment headings
        float jawDrop[4];
        float jawLift[4];
        float tailWave[20];
        float dorsalWave[14];
        float analWave[14];
        float pelvicWave[8];
        float pectoralWave[6];
    };

    CFishAmago();

    void Draw(int variant);
    // The fills of one frame and the wobble, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawDorsalFin(const Waves& w);
    void DrawRearDorsalFin(const Waves& w);
    void DrawPectoralFin(const Waves& w, bool right);
    void DrawPelvicFin(const Waves& w, bool right);
    void DrawAnalFin(const Waves& w);
    void DrawTailFin(const Waves& w);
};

// The trout's behaviour, which the red betta shares field for field: its
// segments, its wave reset, its bend and its hull, under the class's name.
FishTraits TroutTraits(const char* name);
