#include "models/FishModel12Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel12 (src/models/FishModel12.cpp), the dartfish.
namespace assetgen {
namespace {

namespace layout = FishModel12Skin;

// The class's skin coordinates run t 0..1; the skin repeats, so they show
// the picture painted one higher.
constexpr SkinRect kBody = Lifted(layout::kBody);

// The body's outline in its skin frame, measured from the mesh's columns.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.152f, 0.76f},  {0.081f, 0.132f, 0.909f}, {0.208f, 0.03f, 0.983f},  {0.36f, 0.0f, 1.0f},
    {0.511f, 0.118f, 0.976f}, {0.646f, 0.233f, 0.909f}, {0.78f, 0.328f, 0.855f}, {0.881f, 0.334f, 0.848f},
    {1.0f, 0.348f, 0.821f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.15f, 0.5f);

// The snout and chin continue the body's side view to the left.
void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect side{"side view", Lifted(layout::kLowerJaw).s0, kBody.s1, kBody.t0, kBody.t1};
    PaintBody(canvas, kBody, side, kShape, look);
    PaintSkinPatch(canvas, Lifted(layout::kUpperJaw), look, 0.45f, 0.8f);
    PaintSkinPatch(canvas, Lifted(layout::kLowerJaw), look, 0.0f, 0.3f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, Lifted(layout::kDorsal), {0.0f, -0.2f, 8.0f, true}, look);
    PaintFin(canvas, Lifted(layout::kRearDorsal), {0.3f, -0.8f, 12.0f}, look);
    PaintFin(canvas, Lifted(layout::kPectoral), {-0.05f, 0.6f, 14.0f}, look);
    PaintFin(canvas, Lifted(layout::kPelvic), {0.5f, 1.2f, 10.0f}, look);
    PaintFin(canvas, Lifted(layout::kAnal), {0.2f, 1.8f, 12.0f}, look);
    PaintFin(canvas, Lifted(layout::kTail), {-0.2f, 0.5f, 16.0f}, TailLook(look));
}

}  // namespace

Image PaintModel12Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    const SkinRect eye = Lifted(layout::kEye);
    PaintEye(canvas, eye, EyeFilling(eye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
