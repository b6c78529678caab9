#include <cmath>

#include "models/FishNeonTetraMesh.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinParts.h"

// The skin of CFishNeonTetra (src/models/FishNeonTetra.cpp), the tetras.
namespace assetgen {
namespace {

namespace layout = FishNeonTetraSkin;

// The head, the jaw and the body are one side view.
constexpr SkinRect kSide{"side view", layout::kJaw.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};

// The outline in that frame, measured from the mesh: the pointed snout,
// the deep front body, the slender tail root.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.5f, 0.56f},     {0.058f, 0.27f, 0.72f},  {0.108f, 0.19f, 0.76f},
    {0.243f, 0.025f, 0.935f}, {0.385f, 0.0f, 1.0f},    {0.574f, 0.104f, 0.932f},
    {0.764f, 0.317f, 0.791f}, {0.906f, 0.442f, 0.716f}, {1.0f, 0.468f, 0.701f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.16f, 0.0f);

// A tail with colours of its own is barred lengthwise: a dark band along
// the middle and one along each lobe, pale between (the rummy-nose's tail).
void PaintBarredTail(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect& tail = layout::kTail;
    if (LogPart({PartKind::Fin, tail, {}, tail.s0, tail.t0 + 0.52f * (tail.t1 - tail.t0)})) return;
    canvas.Paint(layout::kTail, [&](const SkinPoint& p, Rgb& c) {
        const float across = std::fabs(p.v - 0.52f);
        const float bar = std::fabs(std::fmod(across * 5.2f + 0.5f, 2.0f) - 1.0f);
        c = Mix(Hex(look.tailEdge), Hex(look.tail), SmoothStep(0.35f, 0.6f, bar));
        c = c * (0.85f + 0.15f * (1.0f - p.u));
    });
}

}  // namespace

Image PaintNeonTetraSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    for (const SkinRect& area : {layout::kBody, layout::kHead, layout::kJaw})
        PaintBody(canvas, area, kSide, kShape, look);
    PaintFin(canvas, layout::kDorsal, {0.2f, -0.5f, 7.0f}, look);
    PaintFin(canvas, layout::kAdipose, {0.2f, -0.5f, 3.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.2f, 0.5f, 10.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.2f, 1.4f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.0f, 1.6f, 12.0f}, look);
    if (look.tail) PaintBarredTail(canvas, look);
    else PaintFin(canvas, layout::kTail, {-0.3f, 0.52f, 16.0f}, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
