#include "models/FishBenizakeMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishBenizake (src/models/FishBenizake.cpp), the slender salmon.
namespace assetgen {
namespace {

namespace layout = FishBenizakeSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.36f, 0.60f}, {0.083f, 0.20f, 0.66f}, {0.167f, 0.12f, 0.74f}, {0.25f, 0.05f, 0.86f},
    {0.333f, 0.02f, 0.96f}, {0.417f, 0.01f, 0.99f}, {0.5f, 0.01f, 1.0f}, {0.583f, 0.03f, 0.96f},
    {0.667f, 0.06f, 0.88f}, {0.75f, 0.13f, 0.80f}, {0.833f, 0.26f, 0.73f}, {1.0f, 0.31f, 0.65f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.5f);

constexpr EyeShape kEye = {0.5905f, 1.2741f, 0.055f, 0.10f, 0.14f, 0.14f};

void PaintBodyAndSnout(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.3f, -0.6f, 12.0f}, look);
    PaintFin(canvas, layout::kPectoral, {0.3f, 0.2f, 12.0f}, look);   // root low, tip at the top
    PaintFin(canvas, layout::kPelvic, {0.4f, 1.3f, 9.0f}, look);      // root along the top
    PaintFin(canvas, layout::kAnal, {0.3f, 1.6f, 14.0f}, look);
    PaintSkinPatch(canvas, layout::kAdipose, look, 0.8f, 0.95f);      // fleshy, no rays
    PaintFin(canvas, layout::kTail, {-0.25f, 0.5f, 18.0f}, TailLook(look));
}

}  // namespace

Image PaintBenizakeSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndSnout(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, kEye, look, false);
    return canvas.Finish();
}

}  // namespace assetgen
