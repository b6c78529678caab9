#include "models/FishModel04Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel04 (src/models/FishModel04.cpp), the deep, flat-sided bream.
namespace assetgen {
namespace {

namespace layout = FishModel04Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.34f, 0.57f}, {0.083f, 0.08f, 0.75f}, {0.167f, 0.04f, 0.88f}, {0.25f, 0.01f, 0.95f},
    {0.333f, 0.0f, 0.99f}, {0.417f, 0.01f, 1.0f}, {0.583f, 0.01f, 0.97f}, {0.667f, 0.04f, 0.92f},
    {0.75f, 0.13f, 0.83f}, {0.833f, 0.25f, 0.69f}, {0.917f, 0.29f, 0.63f}, {1.0f, 0.30f, 0.63f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.3f, 0.75f);

constexpr EyeShape kEye = {0.346f, 1.752f, 0.018f, 0.018f, 0.047f, 0.047f};

void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
}

// Both dorsal fins draw from the strip where their rectangles overlap; the
// spiny fin is painted last and owns it.
void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kSoftDorsal, {0.2f, -0.6f, 12.0f}, look);
    PaintFin(canvas, layout::kSpinyDorsal, {0.4f, -1.2f, 11.0f, true}, look);
    PaintFin(canvas, layout::kPectoral, {0.0f, 0.3f, 12.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.2f, 1.2f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 1.6f, 12.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.5f, 16.0f}, TailLook(look));
}

}  // namespace

Image PaintModel04Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, kEye, look, false);
    return canvas.Finish();
}

}  // namespace assetgen
