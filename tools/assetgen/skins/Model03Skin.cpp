#include "models/FishModel03Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel03 (src/models/FishModel03.cpp), the perch-like fish.
namespace assetgen {
namespace {

namespace layout = FishModel03Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.30f, 0.58f}, {0.083f, 0.20f, 0.71f}, {0.167f, 0.15f, 0.80f}, {0.25f, 0.07f, 0.91f},
    {0.333f, 0.05f, 0.96f}, {0.417f, 0.02f, 0.98f}, {0.5f, 0.01f, 0.99f}, {0.583f, 0.02f, 0.98f},
    {0.667f, 0.06f, 0.95f}, {0.75f, 0.16f, 0.85f}, {0.833f, 0.26f, 0.76f}, {0.917f, 0.32f, 0.73f},
    {1.0f, 0.34f, 0.71f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.27f, 0.7f);

// The head's rectangle continues the body's side view to the left, so both
// are painted in the frame that spans them.
constexpr SkinRect kSideView = {"side view", layout::kHead.s0, layout::kBody.s1, layout::kBody.t0, layout::kBody.t1};
constexpr EyeShape kEye = {0.156f, 1.058f, 0.0215f, 0.0215f, 0.0525f, 0.0525f};

void PaintBodyAndHead(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, kSideView, kShape, look);
    PaintBody(canvas, layout::kHead, kSideView, kShape, look);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kSpinyDorsal, {0.4f, -1.5f, 10.0f, true}, look);
    PaintFin(canvas, layout::kSoftDorsal, {0.2f, -0.8f, 14.0f}, look);
    PaintFin(canvas, layout::kPectoral, {0.0f, 0.5f, 12.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.2f, 1.3f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 1.6f, 11.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 16.0f}, TailLook(look));
}

}  // namespace

Image PaintModel03Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndHead(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, kEye, look, false);
    return canvas.Finish();
}

}  // namespace assetgen
