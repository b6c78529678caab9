#pragma once

#include "engine/FishClass.h"
#include "models/ModelKit.h"

// Species 28: a flat, broad fish whose outer body edges are wide wings that
// flap, with two small fins on the tail stalk and an upright tail fin. Size
// 6 at birth, kept within 5..7; one look, no variant.
//
// Skin layout, as the data of FishAngelSMesh::kSkin (s 0 the left of the skin picture,
// t 1 its bottom row and t 2 its top: a side view is painted upright):
//   s 0.010-0.990  t 1.000-1.580  back and wings (top view: s along the body, t from the -y to the +y edge)
//   s 0.090-0.120  t 1.220-1.360  eyes, painted on the head (no eye mesh): left near t 1.24, right near t 1.34
//   s 0.010-0.630  t 1.600-2.000  belly (s along the body, t from the -y to the +y edge)
//   s 0.800-0.990  t 1.600-1.820  tail fin (s along x, t from the upper lobe down)
//   s 0.800-0.990  t 1.830-1.990  front dorsal fin (s 0.80..0.89) and rear dorsal fin (s 0.90..0.99)
class CFishAngelS : public CFishBase {
public:
    static constexpr int kSegments = 14;

    // The per-frame arrays of one Draw.
    struct Waves {
        float bend[kSegments];  // segment headings
        float body[kSegments];  // sideways sway, still up to column 7
        float flap[3];          // the wing edges rise by flap[0]
    };

    CFishAngelS();

    void Draw();
    // The fills of one frame, in the order Draw runs them.
    void Animate(Waves& w);

private:
    void DrawBody(const Waves& w);
    void DrawDorsalFins(const Waves& w);
    void DrawTailFin(const Waves& w);
};

const FishClassInfo& FishAngelSClass();
