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
// A side view's box in model space: x from x0 to x1, z from z0 to z1.
struct SideBox {
    float x0, x1, z0, z1;
};

// The frame in which a part that has its own side view (a jaw) sees the
// body: the part's rectangle shows `part` of model space, the body's frame
// spans `body`. Painting the part's rectangle in this frame gives it the
// body's colours at the same model points.
constexpr SkinRect FrameAround(const SkinRect& rect, const SideBox& part, const SideBox& body) {
    const float ds = (rect.s1 - rect.s0) / (part.x1 - part.x0), dt = (rect.t1 - rect.t0) / (part.z1 - part.z0);
    return {rect.part, rect.s0 + (body.x0 - part.x0) * ds, rect.s0 + (body.x1 - part.x0) * ds,
            rect.t0 + (body.z0 - part.z0) * dt, rect.t0 + (body.z1 - part.z0) * dt};
}

// A part's rectangle in the skin and the box in model space it shows.
struct SideView {
    SkinRect rect;
    SideBox box;
};

// A body whose jaws take their own side views of its head: the jaws are
// painted with the body's colours at the same model points, then the body,
// which owns any overlap, so the snout runs on into the face without a seam.
void PaintBodyWithJaws(SkinCanvas& canvas, const SideView& body, const SideView& lowerJaw, const SideView& upperJaw,
                       const BodyShape& shape, const SkinLook& look);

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

// One fin of a class skin: its rectangle and how its rays fan; a tail takes
// the tail's own colours.
struct FinPaint {
    SkinRect area;
    FinShape shape;
    bool tail = false;
};

// A class skin seen from the side: the body with the jaws' own side views,
// then its fins in order, then whatever else the class paints (extra, when
// set), then the eye filling its rectangle.
struct JawedSkin {
    SideView body, lowerJaw, upperJaw;
    BodyShape shape;
    const FinPaint* fins;
    std::size_t finCount;
    SkinRect eye;
    void (*extra)(SkinCanvas& canvas, const SkinLook& look) = nullptr;
};

template <std::size_t N>
constexpr JawedSkin MakeJawedSkin(const SideView& body, const SideView& lowerJaw, const SideView& upperJaw,
                                  const BodyShape& shape, const FinPaint (&fins)[N], const SkinRect& eye,
                                  void (*extra)(SkinCanvas&, const SkinLook&) = nullptr) {
    return {body, lowerJaw, upperJaw, shape, fins, N, eye, extra};
}

Image PaintJawedSkin(const SkinLook& look, const JawedSkin& skin);

}  // namespace assetgen
