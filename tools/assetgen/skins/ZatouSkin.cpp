#include <cmath>

#include "Noise.h"
#include "models/FishZatouMesh.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinParts.h"

// The skin of CFishZatou (src/models/FishZatou.cpp), the humpback whale.
namespace assetgen {
namespace {

namespace layout = FishZatouSkin;

// The head and the body are one side view.
constexpr SkinRect kSide{"side view", layout::kHead.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};

// The outline in that frame, measured from the mesh: the flat head, the
// throat sagging behind it, the hump, the narrow tail stock.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.435f, 0.712f}, {0.125f, 0.373f, 0.782f}, {0.24f, 0.16f, 0.86f}, {0.325f, 0.04f, 0.904f},
    {0.477f, 0.0f, 0.916f}, {0.67f, 0.084f, 0.879f}, {0.765f, 0.19f, 0.89f}, {0.81f, 0.247f, 1.0f},
    {0.855f, 0.31f, 0.84f}, {0.9f, 0.378f, 0.786f}, {1.0f, 0.516f, 0.676f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.0f, 0.0f);

// The throat's grooves: pale pleats running back from the chin over the
// lower front body, with dark furrows between them.
void PaintThroatGrooves(SkinCanvas& canvas, const SkinLook& look) {
    canvas.Paint(layout::kBody, kSide, [&](const SkinPoint& p, Rgb& c) {
        const float along = 1.0f - SmoothStep(0.45f, 0.62f, p.u);
        const float low = 1.0f - SmoothStep(0.22f, 0.42f, p.v + 0.25f * (p.u - 0.125f));
        const float cover = along * low * SmoothStep(0.1f, 0.16f, p.u);
        if (cover <= 0.0f) return;
        const float furrow = std::fabs(std::sin(p.v * 95.0f + p.u * 10.0f));
        const Rgb pleat = Mix(Hex(look.belly), Hex(look.flank), 0.85f * (1.0f - SmoothStep(0.0f, 0.35f, furrow)));
        c = Mix(c, pleat, 0.8f * cover);
    });
}

// Where the eye sits in the side view.
constexpr float kEyeU = 0.205f;
constexpr float kEyeV = 0.38f;

// The knobs on the head, the mouth line back under the eye, the eye.
void PaintHeadKnobs(SkinCanvas& canvas, const SkinLook& look) {
    const auto knobs = [&](const SkinPoint& p, Rgb& c) {
        const float head = 1.0f - SmoothStep(0.16f, 0.22f, p.u);
        const float mouth = std::fabs(p.v - (0.5f - 0.9f * p.u));
        c = c * (1.0f - 0.6f * head * (1.0f - SmoothStep(0.006f, 0.018f, mouth)));
        const float n = Fbm(p.s * 160.0f, p.t * 160.0f, 2, look.seed + 11u);
        const float top = SmoothStep(0.55f, 0.75f, p.v);
        c = Mix(c, Hex(look.flank) * 1.6f, head * top * SmoothStep(0.72f, 0.85f, n));
        // The small eye just above the end of the mouth line.
        const float eye = std::hypot((p.u - kEyeU) * 3.0f, p.v - kEyeV);
        c = Mix(c, Hex(look.iris), 1.0f - SmoothStep(0.018f, 0.03f, eye));
    };
    canvas.Paint(layout::kHead, kSide, knobs);
    canvas.Paint(layout::kBody, kSide, knobs);
}

// The long flippers, white with a grey root and dark freckles toward the
// knobbly front edge (s runs from root to tip, t from the front edge back).
void PaintFlippers(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect& flippers = layout::kFlippers;
    if (LogPart({PartKind::Fin, flippers, {}, flippers.s0, 0.5f * (flippers.t0 + flippers.t1)})) return;
    canvas.Paint(layout::kFlippers, [&](const SkinPoint& p, Rgb& c) {
        c = Mix(Hex(look.fin), Hex(look.back), 0.7f * (1.0f - SmoothStep(0.0f, 0.3f, p.u)));
        const float n = ValueNoise(p.s * 120.0f, p.t * 120.0f, look.seed + 21u);
        c = Mix(c, Hex(look.finEdge), 0.7f * SmoothStep(0.68f, 0.8f, n) * (1.0f - SmoothStep(0.2f, 0.6f, p.v)));
        c = c * (0.85f + 0.15f * std::sin(3.14159f * p.v));
    });
}

// The flukes: black above and at the ragged trailing edge, the white of
// their underside showing through in a pattern of its own.
void PaintFlukes(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect& flukes = layout::kFlukes;
    if (LogPart({PartKind::Fin, flukes, {}, flukes.s0, 0.5f * (flukes.t0 + flukes.t1)})) return;
    canvas.Paint(layout::kFlukes, [&](const SkinPoint& p, Rgb& c) {
        const float across = std::fabs(p.v - 0.5f) * 2.0f;
        const float n = Fbm(p.s * 30.0f, p.t * 30.0f, 3, look.seed + 31u);
        const float white =
            SmoothStep(0.62f, 0.75f, n + 0.25f * (1.0f - across)) * (1.0f - SmoothStep(0.7f, 0.95f, p.u));
        c = Mix(Hex(look.tail), Hex(look.tailEdge), white);
        c = c * (0.8f + 0.2f * SmoothStep(0.0f, 0.3f, p.u));
    });
}

}  // namespace

Image PaintZatouSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kHead, kSide, kShape, look);
    PaintBody(canvas, layout::kBody, kSide, kShape, look);
    PaintThroatGrooves(canvas, look);
    PaintHeadKnobs(canvas, look);
    PaintFlippers(canvas, look);
    PaintFlukes(canvas, look);
    return canvas.Finish();
}

}  // namespace assetgen
