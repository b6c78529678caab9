#include "models/FishBlueTangMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishBlueTang (src/models/FishBlueTang.cpp), the deep oval surgeonfish.
namespace assetgen {
namespace {

namespace layout = FishBlueTangSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.23f, 0.79f}, {0.083f, 0.07f, 0.92f}, {0.167f, 0.02f, 0.98f}, {0.25f, 0.01f, 1.0f},
    {0.417f, 0.0f, 0.99f}, {0.5f, 0.0f, 0.98f}, {0.583f, 0.04f, 0.95f}, {0.667f, 0.08f, 0.91f},
    {0.75f, 0.15f, 0.86f}, {0.833f, 0.23f, 0.78f}, {0.917f, 0.32f, 0.69f}, {1.0f, 0.41f, 0.63f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.0f);

// The eye where the mesh's radial rings take their skin.
constexpr EyeShape kEye = {0.8805f, 1.6416f, 0.067f * 0.75f, 0.034f * 0.75f, 0.09f, 0.045f};

void PaintBodyAndFace(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintSkinPatch(canvas, layout::kMouth, look, 0.2f, 0.8f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.3f, -2.5f, 26.0f}, look);    // one long fin along the back
    PaintFin(canvas, layout::kPelvic, {0.2f, 1.6f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 2.5f, 20.0f}, look);       // hangs from its top edge
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 14.0f}, TailLook(look));
    PaintFin(canvas, layout::kPectoral, {0.0f, 0.0f, 12.0f}, look);   // root at the lower left
}

}  // namespace

Image PaintBlueTangSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndFace(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, kEye, look, false);
    return canvas.Finish();
}

}  // namespace assetgen
