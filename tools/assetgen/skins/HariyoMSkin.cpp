#include "models/FishHariyoMMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishHariyoM (src/models/FishHariyoM.cpp), the stickleback.
namespace assetgen {
namespace {

namespace layout = FishHariyoMSkin;

// The body's outline in its skin frame, from the mesh's body profile.
constexpr OutlinePoint kOutline[] = {
    {0.006f, 0.29f, 0.636f}, {0.09f, 0.232f, 0.761f}, {0.189f, 0.2f, 0.858f},  {0.287f, 0.068f, 0.944f},
    {0.388f, 0.041f, 0.971f}, {0.47f, 0.0f, 1.0f},     {0.553f, 0.018f, 0.916f}, {0.636f, 0.068f, 0.87f},
    {0.718f, 0.146f, 0.765f}, {0.8f, 0.298f, 0.652f},  {0.884f, 0.352f, 0.566f}, {0.966f, 0.387f, 0.554f},
    {0.996f, 0.391f, 0.558f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.13f, 0.55f);

// The snout: the jaws in the body's colours, the lower one from the throat.
void PaintJaws(SkinCanvas& canvas, const SkinLook& look) {
    PaintSkinPatch(canvas, layout::kLowerJaw, look, 0.0f, 0.45f);
    PaintSkinPatch(canvas, layout::kUpperJaw, look, 0.45f, 0.95f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.2f, -0.7f, 11.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.15f, 0.5f, 12.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.0f, 1.3f, 3.0f, true}, look);
    PaintFin(canvas, layout::kAnal, {0.2f, 1.6f, 9.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 12.0f}, TailLook(look));
    PaintFin(canvas, layout::kSpines, {0.1f, -0.6f, 2.0f, true}, look);
}

}  // namespace

Image PaintHariyoMSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
