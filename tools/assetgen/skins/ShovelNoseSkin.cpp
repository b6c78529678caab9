#include <cmath>

#include "Noise.h"
#include "models/FishShovelNoseMesh.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinParts.h"

// The skin of CFishShovelNose (src/models/FishShovelNose.cpp), the
// guitarfish, seen from above and from below.
namespace assetgen {
namespace {

namespace layout = FishShovelNoseSkin;

// The back: the ridge darkest, the flat disc lighter toward its thin rim,
// the look's spots over all of it; the snout's wedge a little translucent.
void PaintBack(SkinCanvas& canvas, const SkinLook& look) {
    if (LogPart({PartKind::Flat, layout::kBack, layout::kBack, 0.0f, 0.0f, Across::ToMidline})) return;
    canvas.Paint(layout::kBack, [&](const SkinPoint& p, Rgb& c) {
        c = Mix(Hex(look.flank), Hex(look.back), SmoothStep(0.3f, 1.0f, p.v));
        c = ApplyMarkings(c, look, {p.u, p.v, p.s, p.t}, false);
        const float snout = 1.0f - SmoothStep(0.0f, 0.25f, p.u);
        c = Mix(c, Hex(look.belly) * 0.8f, 0.3f * snout * (1.0f - SmoothStep(0.6f, 0.95f, p.v)));
        c = c * (0.9f + 0.15f * Fbm(p.s * 80.0f, p.t * 80.0f, 2, look.seed + 5u));
    });
}

// The belly: white, greying toward the rim where it meets the back.
void PaintBelly(SkinCanvas& canvas, const SkinLook& look) {
    if (LogPart({PartKind::Flat, layout::kBelly, layout::kBelly, 0.0f, 0.0f, Across::ToRim})) return;
    canvas.Paint(layout::kBelly, [&](const SkinPoint& p, Rgb& c) {
        c = Mix(Hex(look.belly), Hex(look.flank), 0.45f * SmoothStep(0.6f, 1.0f, p.v));
        c = c * (0.95f + 0.05f * Fbm(p.s * 60.0f, p.t * 60.0f, 2, look.seed + 7u));
    });
}

}  // namespace

Image PaintShovelNoseSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBack(canvas, look);
    PaintBelly(canvas, look);
    PaintFin(canvas, layout::kRearDorsal, {0.2f, -0.3f, 9.0f}, look);
    PaintFin(canvas, layout::kDorsal, {0.2f, -0.3f, 9.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.6f, 12.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
