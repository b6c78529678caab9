#pragma once

#include "models/ModelKit.h"

// Species 85: a humpback whale. A stout body bending over 20 segments, a
// blunt head, long flippers that rise and fall together and broad flukes
// that beat up and down; the rear body sways a little. No variant.
class CFishZatou : public CFishBase {
public:
    static constexpr int kSegments = 20;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];
        float ramp[kSegments];  // sideways sway, still up to column 5
        float flap[13];         // flipper outline, symmetric about its tip
        float beat[23];         // fluke outline, up and down
    };

    CFishZatou();

    void Draw(int variant);
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);
    // The mesh parts of one frame.
    void DrawParts(const Waves& w, int variant);

private:
    void DrawHead(const Waves& w);
    void DrawFlukes(const Waves& w);
};
