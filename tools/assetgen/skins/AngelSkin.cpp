#include "models/FishAngelMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishAngel (src/models/FishAngel.cpp), the disc-bodied angel
// with its high sail, long anal fin and trailing belly fins.
namespace assetgen {
namespace {

namespace layout = FishAngelSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.52f, 0.69f}, {0.083f, 0.33f, 0.78f}, {0.167f, 0.21f, 0.86f}, {0.25f, 0.14f, 0.92f},
    {0.333f, 0.08f, 0.96f}, {0.417f, 0.04f, 0.99f}, {0.5f, 0.01f, 1.0f}, {0.583f, 0.0f, 1.0f},
    {0.667f, 0.02f, 0.98f}, {0.75f, 0.07f, 0.94f}, {0.833f, 0.16f, 0.88f}, {0.917f, 0.25f, 0.80f},
    {1.0f, 0.35f, 0.70f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.25f, 0.72f);

void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {1.0f, 0.0f, 14.0f}, look);     // rays sweep back from the lower right
    PaintFin(canvas, layout::kAnal, {0.0f, 1.0f, 10.0f}, look);       // from the upper left
    PaintFin(canvas, layout::kTail, {-0.05f, 0.5f, 16.0f}, TailLook(look));
    PaintFin(canvas, layout::kSideFins, {0.0f, 0.5f, 8.0f}, look);
    PaintFin(canvas, layout::kBellyFins, {1.0f, 1.0f, 4.0f}, look);   // long trailing threads
}

}  // namespace

Image PaintAngelSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
