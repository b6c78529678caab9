#include "models/FishRedBettaMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishRedBetta (src/models/FishRedBetta.cpp), the fighting
// fish.
namespace assetgen {
namespace {

namespace layout = FishRedBettaSkin;

// The snout, the head and the body are one side view.
constexpr SkinRect kSide{"side view", layout::kSnout.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};

// The outline in that frame, measured from the mesh: the small upturned
// mouth, the slender body, the deep tail root.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.25f, 0.45f}, {0.06f, 0.1f, 0.75f}, {0.125f, 0.1f, 0.85f}, {0.3f, 0.0f, 1.0f},
    {0.6f, 0.02f, 0.97f}, {0.85f, 0.2f, 0.85f}, {1.0f, 0.3f, 0.72f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.18f, 0.0f);

}  // namespace

Image PaintRedBettaSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    for (const SkinRect& area : {layout::kBody, layout::kHeadTop, layout::kSnout})
        PaintBody(canvas, area, kSide, kShape, look);
    PaintFin(canvas, layout::kDorsal, {0.15f, -0.4f, 22.0f}, look);
    PaintFin(canvas, layout::kPectoral, {0.0f, 0.5f, 10.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.5f, 1.2f, 4.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.0f, 1.3f, 26.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 28.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
