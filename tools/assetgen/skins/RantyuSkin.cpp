#include <cmath>

#include "Noise.h"
#include "models/FishRantyuMesh.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinParts.h"

// The skin of CFishRantyu (src/models/FishRantyu.cpp), the lionhead.
namespace assetgen {
namespace {

namespace layout = FishRantyuSkin;

// The body's outline in its side view, measured from the mesh: the back
// arching high behind the head, the short stalk.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.359f, 0.645f},  {0.09f, 0.222f, 0.814f}, {0.227f, 0.091f, 0.953f},
    {0.363f, 0.019f, 1.0f},  {0.454f, 0.0f, 0.987f},  {0.59f, 0.027f, 0.905f},
    {0.727f, 0.133f, 0.755f}, {0.864f, 0.292f, 0.611f}, {1.0f, 0.391f, 0.543f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.12f, 0.0f);

// The hood: soft raspberry lumps over the face and the front of the body,
// in the head colour, darker in the furrows between them.
void PaintHood(SkinCanvas& canvas, const SkinLook& look) {
    const Rgb hood = Hex(look.head ? look.head : look.back);
    if (LogPart({PartKind::Patch, layout::kFace})) return;
    canvas.Paint(layout::kFace, [&](const SkinPoint& p, Rgb& c) {
        const float lumps = Fbm(p.s * 170.0f, p.t * 170.0f, 2, look.seed + 13u);
        const float furrow = SmoothStep(0.35f, 0.6f, lumps);
        c = Mix(hood * 0.6f, hood * 1.15f, furrow) * (0.85f + 0.2f * p.v);
    });
}

// The small mouth: pale lips round a dark slit.
void PaintMouth(SkinCanvas& canvas, const SkinLook& look) {
    if (LogPart({PartKind::Patch, layout::kMouth})) return;
    canvas.Paint(layout::kMouth, [&](const SkinPoint& p, Rgb& c) {
        const Rgb lip = Mix(Hex(look.flank), Hex(look.head ? look.head : look.back), 0.3f);
        const float slit = 1.0f - SmoothStep(0.03f, 0.09f, std::fabs(p.v - 0.55f) + 0.4f * p.u * p.u);
        c = lip * (1.0f - 0.7f * slit) * (0.85f + 0.15f * p.v);
    });
}

}  // namespace

Image PaintRantyuSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintHood(canvas, look);
    PaintMouth(canvas, look);
    PaintFin(canvas, layout::kPectoral, {-0.1f, 0.5f, 9.0f}, look);
    PaintFin(canvas, layout::kPelvic, {-0.1f, 0.5f, 8.0f}, look);
    PaintFin(canvas, layout::kAnal, {-0.1f, 0.8f, 6.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.55f, 16.0f}, TailLook(look));
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
