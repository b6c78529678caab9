#pragma once

#include "engine/FishClass.h"
#include "models/ModelKit.h"

// Species 9, 11, 22 and 24 (variant 0) and 71 to 74 (variants 5 to 8): a
// slender, pointed trout-like fish with a mouth that opens and closes, a
// tall dorsal fin, a small fin before the tail, side and belly fin pairs,
// an anal fin, a forked tail and eyes that drift with a small wobble. The
// variants stretch the whole fish and its dorsal fin and leave fins out.
//
// Skin layout, as the data of FishAmagoMesh::kSkin (s 0 the left of the skin picture,
// t 1 its bottom row and t 2 its top: a side view is painted upright):
//   s 0.005-0.994  t 1.390-1.717  body and jaws (side view: s along x, t up z)
//   s 0.006-0.531  t 1.729-1.994  dorsal fin
//   s 0.541-0.991  t 1.730-1.994  anal fin
//   s 0.322-0.683  t 1.162-1.379  side fins (s along x, t from the tip in)
//   s 0.006-0.311  t 1.006-1.382  belly fins
//   s 0.479-0.686  t 1.068-1.150  small fin before the tail
//   s 0.696-0.994  t 1.006-1.382  tail fin
//   s 0.322-0.461  t 1.006-1.150  eyes (pupil in the middle)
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
    void DrawEye(const Waves& w, bool right);
};

const FishClassInfo& FishAmagoClass();
