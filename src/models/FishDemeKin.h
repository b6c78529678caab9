#pragma once

#include "models/FishDemeKinMesh.h"
#include "models/ModelKit.h"

// Species 2 and 14 (kind -1) and 100 to 124 (kinds 0 to 24): the
// telescope-eye goldfish and its fancy kinds. An egg-shaped goldfish that
// turns as one rigid body, its tail root and double tail swaying, three fin
// pairs flapping and the mouth opening and shutting on a 52-frame rhythm.
// Each kind draws the shared parts with its own proportions and ornaments
// (eye globes, bubble sacs, head growths, a red crest) from a recipe. The
// parts are drawn at a fixed geometry scale of 80 under the fish's own
// scale, m_fSize (0.02 to 0.06).
class CFishDemeKin : public CFishBase {
public:
    static constexpr int kSegments = 17;
    static constexpr int kWaveSlots = 14;
    static constexpr int kGeometryScale = 80;
    static constexpr int kFirstKind = -1;
    static constexpr int kLastKind = 24;

    // The per-frame arrays of one Draw, in table units.
    struct Waves {
        float segAngle[kSegments];  // every station's heading
        float body[kSegments];      // still up to station 9
        float lowerJaw[3];
        float upperJaw[3];
        float dorsal[10];  // added without the geometry scale
        float frontFin[8];
        float midFin[14];
        float rearFin[7];
        float tail[21];
    };

    CFishDemeKin();

    // kind -1 to 24 draws that kind; any other kind draws nothing, but the
    // fish still swims. texture is the plant picture of the kinds that
    // bind one.
    void Draw(int kind, unsigned texture);
    // The bend and the fills of one frame, in the order Draw runs them.
    void Animate();

    Waves m_waves{};

    // The parts the kind drawings are made of, sx, sy, sz a kind's
    // proportions along the fish's own axes. A rigid part ignores the
    // station headings: the drawing gives it the fish's heading.
    void DrawBodySet(float sx, float sy, float sz);
    void DrawHeadDomes(float sx, float sy, float sz);
    void DrawDorsalFin();
    void DrawDorsalFinRigid(bool serrated);
    void DrawFrontFins(bool rigid);
    void DrawMidFins(bool rigid);
    void DrawRearFins(bool rigid);
    void DrawTailLobes(bool rigid);
    // The -y eye's shape without skin coordinates: it takes the colour of
    // the skin point sent before it.
    void DrawHeadDomeShape();
    void DrawOrnament(const FishDemeKinMesh::Ornament& shape);
    void DrawCone();

private:
    void FillJawRamp(float* out, int first);
    void DrawKind(int kind, unsigned texture);
};
