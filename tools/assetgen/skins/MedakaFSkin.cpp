/*
 * Paints the rice fish's class skin: the body from the outline below, then patches for the top of
 * the head and the snout, then five fins and last the eye. Everything goes onto one canvas, which
 * is finished into the returned image. The head patches come after the body, so they cover it
 * where their rectangles overlap.
 */
#include "models/FishMedakaFMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishMedakaF (src/models/FishMedakaF.cpp), the rice fish.
namespace assetgen {
namespace {

namespace layout = FishMedakaFSkin;

// The body's outline in its skin frame, measured from the mesh's columns.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.45f, 0.844f},   {0.058f, 0.365f, 0.886f}, {0.126f, 0.256f, 0.919f}, {0.192f, 0.128f, 0.938f},
    {0.274f, 0.019f, 0.972f}, {0.358f, 0.0f, 0.991f},  {0.44f, 0.052f, 1.0f},    {0.523f, 0.194f, 1.0f},
    {0.607f, 0.275f, 0.991f}, {0.69f, 0.332f, 0.962f}, {0.772f, 0.384f, 0.962f}, {0.805f, 0.422f, 0.891f},
    {0.887f, 0.455f, 0.82f},  {0.936f, 0.455f, 0.801f}, {1.0f, 0.445f, 0.796f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.16f, 0.6f);

void PaintBodyAndHead(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    // The two head ranges meet at 0.6: the snout takes 0.2 to 0.6 and the top of the head takes
    // 0.6 to 1.0.
    PaintSkinPatch(canvas, layout::kHeadTop, look, 0.6f, 1.0f);
    PaintSkinPatch(canvas, layout::kSnout, look, 0.2f, 0.6f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.2f, -0.5f, 7.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.05f, 0.65f, 10.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.0f, 1.3f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.2f, 1.8f, 18.0f}, look);
    // Only the tail takes the TailLook variant; the other four fins share the species' look
    // unchanged.
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 14.0f}, TailLook(look));
}

}  // namespace

Image PaintMedakaFSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndHead(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
