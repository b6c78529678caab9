#include <cmath>

#include "models/FishModel09Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel09 (src/models/FishModel09.cpp), the big-headed reef
// fish of species 125 to 149.
namespace assetgen {
namespace {

namespace layout = FishModel09Skin;

// The body's outline in its skin frame, measured from the mesh's stations;
// the first four points are the jaws, left of the body.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.309f, 0.345f},   {0.018f, 0.234f, 0.493f}, {0.037f, 0.2f, 0.583f},   {0.068f, 0.182f, 0.687f},
    {0.097f, 0.151f, 0.784f}, {0.15f, 0.067f, 0.888f},  {0.227f, 0.018f, 0.962f}, {0.306f, 0.003f, 0.992f},
    {0.379f, 0.0f, 1.0f},     {0.465f, 0.012f, 0.975f}, {0.562f, 0.049f, 0.899f}, {0.672f, 0.126f, 0.801f},
    {0.782f, 0.235f, 0.687f}, {0.856f, 0.293f, 0.609f}, {0.917f, 0.329f, 0.57f},  {0.972f, 0.345f, 0.556f},
    {1.0f, 0.396f, 0.516f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.235f, 0.7f);

// Where the jaws' strip ends and where the lips meet, in the body's frame.
constexpr float kJawsU = 0.075f;
constexpr float kMouthV = 0.34f;

// The lips and chin: a dark mouth line with a pale, fleshy lip above and
// below it, the chin in the belly's colour, all fading into the face.
void PaintLips(SkinCanvas& canvas, const SkinLook& look) {
    const SkinRect strip{"lips and chin", layout::kBody.s0, 0.095f, layout::kBody.t0, layout::kBody.t1};
    canvas.Paint(strip, layout::kBody, [&](const SkinPoint& p, Rgb& c) {
        const float face = 1.0f - SmoothStep(kJawsU - 0.01f, kJawsU + 0.012f, p.u);
        const float d = p.v - kMouthV;
        const Rgb lip = Mix(Hex(look.belly), Hex(look.head ? look.head : look.flank), 0.35f) * 1.05f;
        Rgb lips = Mix(c, lip, 0.7f * (1.0f - SmoothStep(0.012f, 0.04f, std::fabs(d))));
        lips = Mix(lips, Hex(look.belly) * 0.9f, 0.6f * SmoothStep(0.02f, 0.1f, -d));
        lips = lips * (1.0f - 0.75f * (1.0f - SmoothStep(0.003f, 0.011f, std::fabs(d + 0.004f))));
        c = Mix(c, lips, face);
    });
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    FinShape spiny{0.3f, -1.2f, 9.0f};
    spiny.spiny = true;
    PaintFin(canvas, layout::kDorsal, spiny, look);
    PaintFin(canvas, layout::kSecondDorsal, {0.3f, -1.0f, 16.0f}, look);
    PaintFin(canvas, layout::kPectoral, {0.0f, 0.6f, 14.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.25f, 0.45f, 18.0f}, TailLook(look));
    PaintFin(canvas, layout::kPelvic, {-0.1f, 1.3f, 7.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.1f, 1.6f, 12.0f}, look);
}

}  // namespace

Image PaintModel09Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintLips(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
