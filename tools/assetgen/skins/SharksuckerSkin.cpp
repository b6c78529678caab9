#include <cmath>

#include "models/FishSharksuckerMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishSharksucker (src/models/FishSharksucker.cpp), the remora.
namespace assetgen {
namespace {

namespace layout = FishSharksuckerSkin;

// The jaw, the head and the body are one side view.
constexpr SkinRect kSide{"side view", layout::kJaw.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};

// The outline in that frame, measured from the mesh: the jutting chin, the
// flat crown, the long even body, the slim tail root.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.48f, 0.58f},   {0.057f, 0.32f, 0.78f}, {0.228f, 0.08f, 0.93f}, {0.398f, 0.0f, 1.0f},
    {0.626f, 0.04f, 0.97f}, {0.796f, 0.2f, 0.86f},  {1.0f, 0.35f, 0.63f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.12f, 0.0f);

// The sucking disc on the crown: an oval of dark crosswise plates with pale
// seams, seen edge-on along the top of the head.
void PaintSuckingDisc(SkinCanvas& canvas) {
    for (const SkinRect& area : {layout::kHead, layout::kBody}) {
        canvas.Paint(area, kSide, [&](const SkinPoint& p, Rgb& c) {
            const float along = (p.u - 0.03f) / 0.27f;
            if (along < 0.0f || along > 1.0f) return;
            const float crown = 0.8f;
            if (p.v < crown - 0.08f) return;
            const float plate = std::fabs(std::sin(along * 3.1415926f * 12.0f));
            const Rgb dark = Hex(0x2a2c2e), seam = Hex(0xb8bab4);
            c = Mix(c, Mix(seam, dark, SmoothStep(0.2f, 0.45f, plate)), SmoothStep(crown - 0.08f, crown, p.v));
        });
    }
}

}  // namespace

Image PaintSharksuckerSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    for (const SkinRect& area : {layout::kBody, layout::kHead, layout::kJaw})
        PaintBody(canvas, area, kSide, kShape, look);
    PaintSuckingDisc(canvas);
    PaintFin(canvas, layout::kDorsal, {0.0f, -0.5f, 18.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.2f, 0.5f, 10.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.3f, 1.4f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.0f, 1.5f, 18.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 16.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
