/*
 * Paints one class's skin on a canvas of the shared class-skin size and returns the finished
 * image. The body is filled inside its own rectangle but shaded by an outline laid over a wider
 * frame that also spans the jaws. The jaws then get plain skin patches, the six fins follow, and
 * the eye comes last so nothing painted before it covers it.
 */
#include "models/FishModel13Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel13 (src/models/FishModel13.cpp), the gourami.
namespace assetgen {
namespace {

namespace layout = FishModel13Skin;

// The body's outline in its skin frame, measured from the mesh's columns.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.181f, 0.636f},   {0.093f, 0.104f, 0.83f},  {0.165f, 0.04f, 0.915f}, {0.255f, 0.004f, 0.959f},
    {0.334f, 0.007f, 1.0f},   {0.408f, 0.013f, 0.982f}, {0.511f, 0.016f, 0.927f}, {0.599f, 0.004f, 0.88f},
    {0.674f, 0.0f, 0.809f},   {0.745f, 0.066f, 0.703f}, {0.813f, 0.192f, 0.515f}, {0.87f, 0.192f, 0.463f},
    {0.923f, 0.154f, 0.471f}, {1.0f, 0.142f, 0.501f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.17f, 0.55f);

// The snout and chin continue the body's side view to the left.
void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect side{"side view", layout::kLowerJaw.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};
    // Only kBody's rectangle is filled, but u is read in the wider side frame, so the outline's u
    // of 0 falls at the lower jaw's left edge rather than the body's.
    PaintBody(canvas, layout::kBody, side, kShape, look);
    PaintSkinPatch(canvas, layout::kUpperJaw, look, 0.45f, 0.9f);
    PaintSkinPatch(canvas, layout::kLowerJaw, look, 0.0f, 0.35f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.3f, -1.5f, 14.0f}, look);
    PaintFin(canvas, layout::kRearDorsal, {0.1f, -0.4f, 12.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.05f, 0.7f, 10.0f}, look);
    PaintFin(canvas, layout::kPelvic, {-0.2f, 1.3f, 3.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.1f, 1.8f, 16.0f}, look);
    // The tail is the only fin here painted with TailLook(look) instead of look itself.
    PaintFin(canvas, layout::kTail, {-0.2f, 0.5f, 18.0f}, TailLook(look));
}

}  // namespace

Image PaintModel13Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
