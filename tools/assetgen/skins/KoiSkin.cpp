/*
 * Paints the koi's class skin: the body from the outline below, then the upper lip, lower lip and
 * barbel as patches, then the five fins and last the eye. Everything goes onto one canvas, which
 * is finished into the returned image. The patches come after the body, so where their rectangles
 * overlap the body's, they cover it.
 */
#include "models/FishKoiMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishKoi (src/models/FishKoi.cpp), the koi.
namespace assetgen {
namespace {

namespace layout = FishKoiSkin;

// The body's outline in its skin frame, measured from the mesh's columns.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.151f, 0.49f},   {0.041f, 0.143f, 0.564f}, {0.067f, 0.127f, 0.637f}, {0.098f, 0.116f, 0.703f},
    {0.147f, 0.124f, 0.811f}, {0.209f, 0.073f, 0.88f},  {0.269f, 0.039f, 0.942f}, {0.321f, 0.019f, 0.977f},
    {0.379f, 0.004f, 1.0f},   {0.443f, 0.0f, 0.961f},   {0.509f, 0.004f, 0.923f}, {0.574f, 0.015f, 0.88f},
    {0.64f, 0.031f, 0.83f},   {0.705f, 0.05f, 0.772f},  {0.802f, 0.212f, 0.691f}, {0.869f, 0.243f, 0.649f},
    {0.935f, 0.228f, 0.664f}, {1.0f, 0.239f, 0.641f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.16f, 0.55f);

void PaintBodyAndLips(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    // The lip ranges do not meet: the lower lip takes 0.0 to 0.3 and the upper 0.35 to 0.7, while
    // the barbel's 0.1 to 0.4 overlaps the lower lip's range.
    PaintSkinPatch(canvas, layout::kUpperLip, look, 0.35f, 0.7f);
    PaintSkinPatch(canvas, layout::kLowerLip, look, 0.0f, 0.3f);
    PaintSkinPatch(canvas, layout::kBarbel, look, 0.1f, 0.4f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.1f, -0.6f, 18.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.05f, 0.8f, 12.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.1f, 1.2f, 10.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.1f, 1.5f, 9.0f}, look);
    // Only the tail takes the TailLook variant.
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 20.0f}, TailLook(look));
}

}  // namespace

Image PaintKoiSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndLips(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
