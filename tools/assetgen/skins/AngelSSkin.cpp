#include "models/FishAngelSMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishAngelS (src/models/FishAngelS.cpp), the flat fish seen from above with wide wings.
namespace assetgen {
namespace {

namespace layout = FishAngelSSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.35f, 0.65f}, {0.083f, 0.21f, 0.79f}, {0.167f, 0.09f, 0.91f}, {0.25f, 0.02f, 0.98f},
    {0.333f, 0.0f, 1.0f}, {0.417f, 0.01f, 0.99f}, {0.5f, 0.09f, 0.91f}, {0.583f, 0.21f, 0.79f},
    {0.667f, 0.29f, 0.71f}, {0.75f, 0.39f, 0.60f}, {0.833f, 0.44f, 0.55f}, {1.0f, 0.48f, 0.52f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.0f, 0.0f, true);

// Two small eyes sit on top of the head, left and right of the middle.
constexpr EyeShape kLeftEye = {0.105f, 1.245f, 0.008f, 0.011f, 0.014f, 0.019f};
constexpr EyeShape kRightEye = {0.105f, 1.335f, 0.008f, 0.011f, 0.014f, 0.019f};
// The two small dorsal fins share one rectangle, front half and rear half.
constexpr SkinRect kFrontDorsal = {"front dorsal fin", layout::kDorsals.s0, 0.895f, layout::kDorsals.t0, layout::kDorsals.t1};
constexpr SkinRect kRearDorsal = {"rear dorsal fin", 0.895f, layout::kDorsals.s1, layout::kDorsals.t0, layout::kDorsals.t1};

void PaintBackAndEyes(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBack, layout::kBack, kShape, look);
    PaintEye(canvas, layout::kEyes, kLeftEye, look, true);
    PaintEye(canvas, layout::kEyes, kRightEye, look, true);
}

// The underside is pale all over, a little darker toward the wing rims.
void PaintBelly(SkinCanvas& canvas, const SkinLook& look) {
    PaintSkinPatch(canvas, layout::kBelly, look, 0.02f, 0.02f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 12.0f}, TailLook(look));
    PaintFin(canvas, kFrontDorsal, {0.3f, -0.8f, 5.0f}, look);
    PaintFin(canvas, kRearDorsal, {0.3f, -0.8f, 5.0f}, look);
}

}  // namespace

Image PaintAngelSSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBackAndEyes(canvas, look);
    PaintBelly(canvas, look);
    PaintFins(canvas, look);
    return canvas.Finish();
}

}  // namespace assetgen
