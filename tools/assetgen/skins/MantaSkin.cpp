#include <cmath>

#include "models/FishMantaMesh.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinParts.h"

// The skin of CFishManta (src/models/FishManta.cpp), the rays.
namespace assetgen {
namespace {

namespace layout = FishMantaSkin;

// Seen from above the disc is the body's colour all the way to the edge:
// the frame reaches below the rectangle, so the edge lies on the flank's
// shade and the midline on the back's.
constexpr OutlinePoint kFlat[] = {{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}};
constexpr BodyShape kBackShape = MakeBodyShape(kFlat, 0.0f, 0.0f);

void PaintBack(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect& back = layout::kBack;
    const SkinRect frame{"back frame", back.s0, back.s1, back.t0 - (back.t1 - back.t0), back.t1};
    PaintBody(canvas, back, frame, kBackShape, look);
}

// The underside is pale, darkening toward the wing's edge and the rear.
void PaintBelly(SkinCanvas& canvas, const SkinLook& look) {
    if (LogPart({PartKind::Flat, layout::kBelly, layout::kBelly, 0.0f, 0.0f, Across::ToRim})) return;
    canvas.Paint(layout::kBelly, [&](const SkinPoint& p, Rgb& c) {
        const float rim = SmoothStep(0.7f, 1.0f, p.v) * 0.8f + SmoothStep(0.85f, 1.0f, p.u) * 0.4f;
        c = Mix(Hex(look.belly), Hex(look.flank), Clamp01(rim));
        // The gill slits, five short dark lines behind the mouth.
        const float slits = SmoothStep(0.93f, 0.98f, std::sin(p.u * 160.0f)) * (p.u > 0.2f && p.u < 0.33f);
        c = Mix(c, Hex(look.back), 0.5f * slits * (p.v > 0.15f && p.v < 0.3f));
    });
}

}  // namespace

Image PaintMantaSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBelly(canvas, look);
    PaintBack(canvas, look);
    PaintSkinPatch(canvas, layout::kMouth, look, 0.6f, 0.9f);
    PaintSkinPatch(canvas, layout::kTail, look, 0.7f, 1.0f);
    PaintFin(canvas, layout::kDorsal, {0.2f, -0.6f, 4.0f}, look);
    PaintSkinPatch(canvas, layout::kHeadLobe, look, 0.5f, 1.0f);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
