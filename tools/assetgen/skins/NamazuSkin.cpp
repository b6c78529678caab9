/*
 * Paints one class's skin on a canvas of the shared class-skin size and returns the finished
 * image. The body is shaded in its own rectangle, and the lips and barbels then get skin patches
 * in theirs. The five fins follow, and the eye is painted last.
 */
#include "models/FishNamazuMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishNamazu (src/models/FishNamazu.cpp), the catfish.
namespace assetgen {
namespace {

namespace layout = FishNamazuSkin;

// The body's outline in its skin frame, measured from the mesh's columns.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.257f, 0.809f},   {0.06f, 0.199f, 0.853f},  {0.094f, 0.162f, 0.89f},  {0.162f, 0.044f, 0.956f},
    {0.225f, 0.0f, 0.971f},   {0.29f, 0.022f, 1.0f},    {0.341f, 0.059f, 0.963f}, {0.407f, 0.096f, 0.956f},
    {0.472f, 0.088f, 0.956f}, {0.538f, 0.103f, 0.941f}, {0.604f, 0.14f, 0.926f},  {0.67f, 0.176f, 0.897f},
    {0.736f, 0.206f, 0.868f}, {0.818f, 0.287f, 0.816f}, {0.884f, 0.368f, 0.779f}, {0.933f, 0.434f, 0.765f},
    {1.0f, 0.515f, 0.772f},
};
// Smooth skin, no gill cover drawn, no lateral line.
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.0f, 0.0f);

void PaintBodyAndHead(SkinCanvas& canvas, const SkinLook& look) {
    // Area and frame are the same rectangle, so the outline's u runs across the body's rectangle
    // alone, with no jaws folded into the side view.
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintSkinPatch(canvas, layout::kUpperLip, look, 0.5f, 0.9f);
    PaintSkinPatch(canvas, layout::kLowerLip, look, 0.0f, 0.4f);
    PaintSkinPatch(canvas, layout::kLongBarbel, look, 0.3f, 0.5f);
    PaintSkinPatch(canvas, layout::kShortBarbel, look, 0.1f, 0.3f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.3f, -0.5f, 5.0f}, look);
    // Only this fin carries the trailing true that other classes give their spiny fins.
    PaintFin(canvas, layout::kPectoral, {-0.05f, 0.5f, 9.0f, true}, look);
    PaintFin(canvas, layout::kPelvic, {0.1f, 1.3f, 8.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 3.0f, 40.0f}, look);
    // The tail takes TailLook(look) instead of look.
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 14.0f}, TailLook(look));
}

}  // namespace

Image PaintNamazuSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndHead(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
