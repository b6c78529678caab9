#include "models/FishTurquoiseDiscusMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishTurquoiseDiscus (src/models/FishTurquoiseDiscus.cpp),
// the discus and its strains.
namespace assetgen {
namespace {

namespace layout = FishTurquoiseDiscusSkin;

// The outline in the body's frame, measured from the mesh: a round disc
// with a short face and a narrow tail root.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.457f, 0.538f}, {0.09f, 0.167f, 0.833f}, {0.237f, 0.048f, 0.952f}, {0.502f, 0.0f, 1.0f},
    {0.75f, 0.04f, 0.96f},  {0.9f, 0.149f, 0.851f},  {1.0f, 0.4f, 0.6f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.0f);

}  // namespace

Image PaintTurquoiseDiscusSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintSkinPatch(canvas, layout::kLowerJaw, look, 0.2f, 0.5f);
    PaintSkinPatch(canvas, layout::kUpperJaw, look, 0.4f, 0.7f);
    for (const SkinRect& dorsal : {layout::kDorsalFront, layout::kDorsalRear})
        PaintFin(canvas, dorsal, {0.3f, -1.2f, 18.0f}, look);
    for (const SkinRect& anal : {layout::kAnalFront, layout::kAnalRear})
        PaintFin(canvas, anal, {0.3f, 2.2f, 18.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.1f, 0.5f, 12.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.5f, 1.4f, 5.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.4f, 0.5f, 16.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
