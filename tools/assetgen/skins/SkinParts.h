#pragma once

#include <cstddef>

#include "skins/SkinCanvas.h"
#include "skins/SkinLook.h"
#include "skins/SkinMarkings.h"

// The part painters every class painter is made of. All shading is painted
// in, since the fish are drawn without lighting: the back darker, the belly
// lighter, the body rounder toward its outline, the fins see-through toward
// their rims, the eyes with their highlight.
namespace assetgen {

// The body's outline in its side view at a point along it: u from the head
// (0) to the tail (1); bottom and top as shares of the frame's height.
struct OutlinePoint {
    float u, bottom, top;
};

struct BodyShape {
    const OutlinePoint* outline;
    std::size_t points;
    float gillU;     // the gill cover's rear edge along the body (0: none)
    float lateralW;  // the row of the lateral line (0: none)
    bool topView;    // seen from above: the spine runs along the middle row
};

template <std::size_t N>
constexpr BodyShape MakeBodyShape(const OutlinePoint (&outline)[N], float gillU, float lateralW,
                                  bool topView = false) {
    return {outline, N, gillU, lateralW, topView};
}

// The look's markings laid over c at a point of the body (or of a fin).
Rgb ApplyMarkings(Rgb c, const SkinLook& look, const BodySpot& at, bool fin);

// The body's colour at a point of its frame, with every marking and shade.
Rgb BodyColour(const SkinPoint& p, const BodyShape& shape, const SkinLook& look);

// The body seen from the side over `area`, laid out in `frame`.
void PaintBody(SkinCanvas& canvas, const SkinRect& area, const SkinRect& frame,
               const BodyShape& shape, const SkinLook& look);

// A fin: rays fan out from a pivot (in the rectangle's frame, often outside
// it) across the membrane to the rim, the farthest part of the rectangle.
struct FinShape {
    float pivotU, pivotV;
    float rays;
    bool spiny = false;
};

void PaintFin(SkinCanvas& canvas, const SkinRect& area, const FinShape& shape, const SkinLook& look);

// An eye: an ellipse of rim radii around its centre, the iris inside, a
// round pupil with a highlight. All in skin units.
struct EyeShape {
    float s, t;
    float irisS, irisT;
    float rimS, rimT;
};

// The eye that fills its rectangle.
EyeShape EyeFilling(const SkinRect& area);

// onBody: painted over a body (the pixels past the rim stay as they are);
// otherwise the rectangle around the eye becomes the skin of its socket.
void PaintEye(SkinCanvas& canvas, const SkinRect& area, const EyeShape& eye, const SkinLook& look,
              bool onBody);

// A plain surface in the body's colours: small parts such as barbels, or a
// face whose shape the layout does not tell, shaded from bottom to top.
void PaintSkinPatch(SkinCanvas& canvas, const SkinRect& area, const SkinLook& look, float wBottom,
                    float wTop);

}  // namespace assetgen
