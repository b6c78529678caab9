#pragma once

#include "models/ModelKit.h"

// Species 25: a side-flattened, high-backed fish with a mouth that opens and
// closes by itself, a tall dorsal fin, a small rear fin on the back, side
// and belly fin pairs, a fin under the rear body and a rounded tail fin.
// One look, no variant.
class CFishModel02 : public CFishBase {
public:
    static constexpr int kSegments = 10;

    // The per-frame arrays of one Draw.
    struct Waves {
        float lowerJaw[6];   // L: the lower jaw sinks
        float upperJaw[5];   // Q: the upper jaw rises (Q[4] stays 0)
        float bend[kSegments];
        float sway[kSegments];  // R: still up to column 7
        float dorsal[11];    // S: dorsal fin edge
        float rearDorsal[6];  // T: rear fin edge
        float pectoral[10];  // P: side fin edges
        float pelvic[7];     // V: belly fin edges
        float anal[6];       // A: edge of the fin under the rear body
        float tail[15];      // E: trailing edge of the tail fin
    };

    CFishModel02();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    // A single fin on the midline: all points sway by sway, the edge point
    // (0 or 1 of each column) also by edge[j] along edgeAxes.
    void DrawFinSheet(const MeshPoint (*fin)[2], int columns, float bend, float sway, const float* edge,
                      int edgePoint, const MeshOffset& edgeAxes);
    // A pair of fins, the stored -y fin then its mirror; the outer points
    // move out and in by edge[j] (and up by it when lifts is set).
    void DrawPairedFins(const MeshPoint (*fin)[2], int columns, float bend, const float* edge, bool lifts);
    void DrawEyes();
};
