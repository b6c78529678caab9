#include <algorithm>

#include "models/FishDemeKinMesh.h"
#include "skins/ClassSkins.h"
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
    {0.0f, 0.362f, 0.547f},  {0.0232f, 0.327f, 0.591f}, {0.0589f, 0.289f, 0.642f}, {0.109f, 0.245f, 0.693f},
    {0.166f, 0.194f, 0.745f}, {0.23f, 0.135f, 0.803f},  {0.302f, 0.0799f, 0.862f}, {0.38f, 0.0358f, 0.917f},
    {0.466f, 0.00826f, 0.961f}, {0.552f, 0.0f, 0.991f}, {0.638f, 0.0138f, 1.0f},   {0.716f, 0.0534f, 0.979f},
    {0.788f, 0.124f, 0.928f}, {0.852f, 0.223f, 0.851f}, {0.909f, 0.333f, 0.767f},  {0.959f, 0.433f, 0.701f},
    {1.0f, 0.488f, 0.664f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.0f, 0.55f);

// The lips in the belly's colour, a little flushed; the upper lip's far
// corner, which a head growth takes as its colour, in the growth's colour.
void PaintLips(SkinCanvas& canvas, const SkinLook& look) {
    const Rgb lip = Mix(Hex(look.flank), Hex(look.belly), 0.3f);
    const Rgb growth = Hex(look.head ? look.head : look.flank);
    canvas.Paint(layout::kLowerJaw, [&](const SkinPoint& p, Rgb& c) { c = lip * (0.85f + 0.2f * p.u); });
    canvas.Paint(layout::kUpperJaw, [&](const SkinPoint& p, Rgb& c) {
        c = Mix(lip * (0.85f + 0.2f * p.u), growth, SmoothStep(0.45f, 0.7f, std::min(p.u, p.v)));
    });
}

// The eye of the kinds without globes, on the head where a globe's stalk
// covers it.
void PaintHeadEye(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect& body = layout::kBody;
    const float s = body.s0 + 0.1375f * (body.s1 - body.s0), t = body.t0 + 0.5f * (body.t1 - body.t0);
    const float rs = 0.032f, rt = 0.064f;
    const SkinRect around{"eye", s - rs, s + rs, t - rt, t + rt};
    PaintEye(canvas, around, {s, t, 0.62f * rs, 0.62f * rt, rs, rt}, look, true);
}

// The eye globes: the body's skin over the stalk and the globe, a large
// eye at the apex.
void PaintEyeGlobes(SkinCanvas& canvas, const SkinLook& look) {
    PaintSkinPatch(canvas, layout::kHeadDome, look, 0.4f, 0.9f);
    EyeShape eye = EyeFilling(layout::kHeadDome);
    eye.irisS *= 0.8f, eye.irisT *= 0.8f;
    eye.rimS *= 0.8f, eye.rimT *= 0.8f;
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
