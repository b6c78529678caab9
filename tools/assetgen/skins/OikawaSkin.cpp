#include "models/FishOikawaMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishOikawa (src/models/FishOikawa.cpp), the pale chub.
namespace assetgen {
namespace {

namespace layout = FishOikawaSkin;

// The head, the jaw and the body are one side view.
constexpr SkinRect kSide{"side view", layout::kHead.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};

// The outline in that frame, measured from the mesh: the small pointed
// head, the long slender body.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.385f, 0.445f}, {0.05f, 0.295f, 0.685f}, {0.16f, 0.11f, 0.885f},
    {0.33f, 0.005f, 0.995f}, {0.44f, 0.0f, 1.0f},    {0.61f, 0.04f, 0.92f},
    {0.777f, 0.145f, 0.775f}, {0.888f, 0.225f, 0.685f}, {1.0f, 0.285f, 0.635f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.13f, 0.52f);

}  // namespace

Image PaintOikawaSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    for (const SkinRect& area : {layout::kBody, layout::kHead, layout::kJaw})
        PaintBody(canvas, area, kSide, kShape, look);
    PaintFin(canvas, layout::kDorsal, {0.15f, -0.4f, 9.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.2f, 0.5f, 11.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.2f, 1.4f, 8.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.6f, 1.5f, 14.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.4f, 16.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
