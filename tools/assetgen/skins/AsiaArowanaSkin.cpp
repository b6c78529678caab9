#include "models/FishAsiaArowanaMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishAsiaArowana (src/models/FishAsiaArowana.cpp), the long fish with the large scales.
namespace assetgen {
namespace {

namespace layout = FishAsiaArowanaSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.54f, 0.79f}, {0.083f, 0.23f, 0.84f}, {0.167f, 0.13f, 0.88f}, {0.25f, 0.07f, 0.93f},
    {0.333f, 0.04f, 0.96f}, {0.417f, 0.01f, 0.98f}, {0.5f, 0.0f, 1.0f}, {0.667f, 0.04f, 1.0f},
    {0.75f, 0.10f, 0.98f}, {0.833f, 0.16f, 0.92f}, {0.917f, 0.23f, 0.80f}, {1.0f, 0.28f, 0.68f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.17f, 0.5f);

void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintSkinPatch(canvas, layout::kBarbels, look, 0.55f, 0.9f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.3f, -0.8f, 14.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 1.8f, 16.0f}, look);
    PaintFin(canvas, layout::kSideFins, {0.1f, -0.2f, 10.0f}, look);  // t from the root out
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 18.0f}, TailLook(look));
    PaintFin(canvas, layout::kBellyFins, {0.1f, -0.2f, 8.0f}, look);
}

}  // namespace

Image PaintAsiaArowanaSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
