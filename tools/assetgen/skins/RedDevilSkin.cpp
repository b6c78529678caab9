#include "models/FishRedDevilMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishRedDevil (src/models/FishRedDevil.cpp), the red devil
// and its kin cichlids.
namespace assetgen {
namespace {

namespace layout = FishRedDevilSkin;

// The outline in the body's frame, measured from the mesh: the low snout,
// the steep humped forehead, the deep body, the short tail root.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.092f, 0.555f},  {0.12f, 0.02f, 0.87f},    {0.24f, 0.002f, 1.0f},  {0.533f, 0.012f, 0.955f},
    {0.733f, 0.109f, 0.83f}, {0.866f, 0.233f, 0.705f}, {1.0f, 0.344f, 0.622f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.25f, 0.62f);

}  // namespace

Image PaintRedDevilSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    // The thick lips and the chin in the face's colours, the body over them
    // where the layouts meet.
    PaintSkinPatch(canvas, layout::kLowerJaw, look, 0.1f, 0.45f);
    PaintSkinPatch(canvas, layout::kUpperJaw, look, 0.35f, 0.8f);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintFin(canvas, layout::kDorsal, {0.1f, -0.6f, 22.0f, true}, look);
    PaintFin(canvas, layout::kPectoral, {0.0f, 0.5f, 12.0f}, look);
    PaintFin(canvas, layout::kPelvic, {-0.2f, -0.3f, 6.0f, true}, look);
    PaintFin(canvas, layout::kAnal, {0.1f, -0.5f, 14.0f, true}, look);
    PaintFin(canvas, layout::kTail, {-0.4f, 0.4f, 16.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
