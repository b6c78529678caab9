#include <algorithm>

#include "models/FishDemeKinMesh.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinParts.h"

// The skin of CFishDemeKin (src/models/FishDemeKin.cpp), the telescope-eye
// goldfish and its fancy kinds, species 2, 14 and 100 to 124. A look's head
// colour is that of the growths some kinds wear on the head (0: the body's
// own): the body has no gill cover of its own to paint it on.
namespace assetgen {
namespace {

namespace layout = FishDemeKinSkin;

// The body's outline in its skin frame, from the mesh's stations.
constexpr OutlinePoint kOutline[] = {
    {0.0189f, 0.37f, 0.544f}, {0.0412f, 0.336f, 0.586f}, {0.0755f, 0.301f, 0.633f}, {0.124f, 0.26f, 0.681f},
    {0.179f, 0.212f, 0.731f}, {0.24f, 0.156f, 0.785f}, {0.309f, 0.104f, 0.841f}, {0.385f, 0.0623f, 0.893f},
    {0.467f, 0.0363f, 0.935f}, {0.549f, 0.0286f, 0.963f}, {0.632f, 0.0415f, 0.971f}, {0.707f, 0.0789f, 0.951f},
    {0.776f, 0.145f, 0.903f}, {0.838f, 0.239f, 0.831f}, {0.893f, 0.343f, 0.752f}, {0.941f, 0.436f, 0.69f},
    {0.98f, 0.488f, 0.654f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.0f, 0.55f);

// The lips in the belly's colour, a little flushed; the upper lip's far
// corner, which a head growth takes as its colour, in the growth's colour.
void PaintLips(SkinCanvas& canvas, const SkinLook& look) {
    const Rgb lip = Mix(Hex(look.flank), Hex(look.belly), 0.3f);
    const Rgb growth = Hex(look.head ? look.head : look.flank);
    if (LogPart({PartKind::Plain, layout::kLowerJaw}) && LogPart({PartKind::Plain, layout::kUpperJaw})) return;
    canvas.Paint(layout::kLowerJaw, [&](const SkinPoint& p, Rgb& c) { c = lip * (0.85f + 0.2f * p.u); });
    canvas.Paint(layout::kUpperJaw, [&](const SkinPoint& p, Rgb& c) {
        c = Mix(lip * (0.85f + 0.2f * p.u), growth, SmoothStep(0.45f, 0.7f, std::min(p.u, p.v)));
    });
}

// The eye of the kinds without globes, on the head where a globe's stalk
// covers it.
void PaintHeadEye(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect& body = layout::kBody;
    const float s = body.s0 + 0.151f * (body.s1 - body.s0), t = body.t0 + 0.486f * (body.t1 - body.t0);
    const float rs = 0.03f, rt = 0.06f;
    const SkinRect around{"eye", s - rs, s + rs, t - rt, t + rt};
    PaintEye(canvas, around, {s, t, 0.62f * rs, 0.62f * rt, rs, rt}, look, true);
}

// The eye globes: the body's skin over the stalk and the globe's sides, a
// large eye on its cap (the rings of the mesh land 1, 0.85, 0.62 and 0 of
// the way out from the centre).
void PaintEyeGlobes(SkinCanvas& canvas, const SkinLook& look) {
    PaintSkinPatch(canvas, layout::kHeadDome, look, 0.4f, 0.9f);
    EyeShape eye = EyeFilling(layout::kHeadDome);
    eye.irisS *= 0.66f, eye.irisT *= 0.66f;
    eye.rimS *= 0.66f, eye.rimT *= 0.66f;
    PaintEye(canvas, layout::kHeadDome, eye, look, true);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kFrontFin, {0.5f, -0.6f, 10.0f}, look);
    PaintFin(canvas, layout::kMidFin, {0.2f, 1.3f, 12.0f}, look);
    PaintFin(canvas, layout::kRearFin, {0.2f, 1.4f, 8.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.4f, 0.45f, 22.0f}, TailLook(look));
    PaintFin(canvas, layout::kDorsal, {0.3f, -0.9f, 12.0f}, look);
}

}  // namespace

Image PaintDemeKinSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintHeadEye(canvas, look);
    PaintLips(canvas, look);
    PaintEyeGlobes(canvas, look);
    PaintFins(canvas, look);
    return canvas.Finish();
}

}  // namespace assetgen
