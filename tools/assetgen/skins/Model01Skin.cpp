#include "models/FishModel01Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel01 (src/models/FishModel01.cpp), the slender fish with the sail.
namespace assetgen {
namespace {

namespace layout = FishModel01Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.31f, 0.56f}, {0.083f, 0.19f, 0.70f}, {0.167f, 0.10f, 0.78f}, {0.25f, 0.04f, 0.85f},
    {0.333f, 0.01f, 0.92f}, {0.417f, 0.0f, 0.96f}, {0.5f, 0.02f, 0.99f}, {0.583f, 0.04f, 1.0f},
    {0.667f, 0.10f, 0.90f}, {0.75f, 0.16f, 0.78f}, {0.833f, 0.20f, 0.71f}, {0.917f, 0.24f, 0.63f},
    {1.0f, 0.30f, 0.52f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.5f);

void PaintBodyAndEye(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, true);  // no eye mesh: painted on
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kSail, {0.2f, 1.8f, 16.0f}, look);       // t runs from its top down to the back
    PaintFin(canvas, layout::kSideFins, {0.3f, -0.3f, 8.0f}, look);   // root along the bottom
    PaintFin(canvas, layout::kTail, {0.5f, -0.4f, 16.0f}, TailLook(look));      // inner edge at the bottom
}

}  // namespace

Image PaintModel01Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndEye(canvas, look);
    PaintFins(canvas, look);
    return canvas.Finish();
}

}  // namespace assetgen
