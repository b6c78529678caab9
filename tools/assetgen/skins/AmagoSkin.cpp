#include "models/FishAmagoMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishAmago (src/models/FishAmago.cpp), the trout-like fish.
namespace assetgen {
namespace {

namespace layout = FishAmagoSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.19f, 0.64f}, {0.083f, 0.10f, 0.83f}, {0.167f, 0.05f, 0.93f}, {0.25f, 0.02f, 0.99f},
    {0.333f, 0.01f, 1.0f}, {0.5f, 0.01f, 0.98f}, {0.667f, 0.04f, 0.90f}, {0.75f, 0.10f, 0.86f},
    {0.833f, 0.21f, 0.80f}, {0.917f, 0.33f, 0.76f}, {1.0f, 0.35f, 0.75f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.19f, 0.52f);

void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.25f, -0.8f, 13.0f}, look);    // rooted along its bottom edge
    PaintFin(canvas, layout::kAnal, {0.25f, 1.8f, 12.0f}, look);       // hangs from its top edge
    PaintFin(canvas, layout::kSideFins, {0.1f, 1.3f, 10.0f}, look);    // the tip is at the bottom
    PaintFin(canvas, layout::kBellyFins, {0.0f, 0.0f, 9.0f}, look);    // fans out of the lower left corner
    PaintSkinPatch(canvas, layout::kRearDorsal, look, 0.8f, 0.95f);    // fleshy, no rays
    PaintFin(canvas, layout::kTail, {-0.15f, 0.5f, 16.0f}, TailLook(look));  // rooted at its left edge
}

void PaintEyes(SkinCanvas& canvas, const SkinLook& look) {
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
}

}  // namespace

Image PaintAmagoSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEyes(canvas, look);
    return canvas.Finish();
}

}  // namespace assetgen
