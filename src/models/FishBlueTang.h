#pragma once

#include "models/ModelKit.h"

// Species 6 and 13: a deep oval surgeonfish one size long, with a small
// mouth whose halves part and close, a long dorsal fin, an anal fin,
// pectoral and pelvic pairs, a tail fin and two eyes that twitch now and
// then. The two species differ only in their skin.
class CFishBlueTang : public CFishBase {
public:
    static constexpr int kSegments = 14;

    // The per-frame arrays of one Draw, in model units (the meshes scale
    // them with the size).
    struct Waves {
        float segAngle[kSegments];  // segment headings
        float body[kSegments];      // sideways sway, still up to column 8
        float dorsal[11];
        float pectoral[8];
        float pelvic[5];
        float lowerJaw[4];  // column k of the chin sinks
        float upperJaw[4];  // column k of the face rises
    };

    // The mouth timer, one for the whole class: every 102nd call of
    // FillUpperJaw, over all blue tangs and displays, flips the mouth of the
    // fish being drawn.
    static int s_nMouthTick;

    CFishBlueTang();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void FillWaveRamp0From8(float* out, int n) { FillWaveRamp(out, n, 0, 7, 8, 0.0125f, false); }
    void FillWaveTaper4Every4(float* out, int n);
    void FillWaveRamp6HeadZero(float* out, int n);
    void FillLowerJaw(float* out, int n);
    void FillUpperJaw(float* out, int n);

    void DrawDorsalFin(const Waves& w);
    void DrawPectoralFin(const Waves& w, bool right);
    void DrawPelvicFin(const Waves& w, bool right);
    void DrawAnalFin(const Waves& w);
    void DrawTailFin(const Waves& w);
    void DrawEye(const Waves& w, bool right);
};
