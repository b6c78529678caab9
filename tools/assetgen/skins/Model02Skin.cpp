/*
 * Paints the high-backed fish's class skin: the body from the outline below, then six fins, then
 * the eye, onto one canvas that is finished into the returned image.
 */
#include "models/FishModel02Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel02 (src/models/FishModel02.cpp), the high-backed fish.
namespace assetgen {
namespace {

namespace layout = FishModel02Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.19f, 0.41f}, {0.083f, 0.12f, 0.64f}, {0.167f, 0.07f, 0.82f}, {0.25f, 0.04f, 0.92f},
    {0.333f, 0.02f, 0.98f}, {0.417f, 0.01f, 1.0f}, {0.583f, 0.0f, 1.0f}, {0.667f, 0.01f, 0.94f},
    {0.75f, 0.03f, 0.87f}, {0.833f, 0.06f, 0.78f}, {0.917f, 0.11f, 0.69f}, {1.0f, 0.14f, 0.64f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.22f, 0.62f);

void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    // Only the body is painted here, into its own rectangle, with that same rectangle as its
    // frame.
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.2f, -0.8f, 12.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 1.8f, 10.0f}, look);
    // The tail alone takes the TailLook variant; the rear dorsal is painted last, after the side
    // and belly fins.
    PaintFin(canvas, layout::kTail, {-0.2f, 0.5f, 16.0f}, TailLook(look));
    PaintFin(canvas, layout::kSideFins, {0.0f, 0.5f, 10.0f}, look);
    PaintFin(canvas, layout::kBellyFins, {0.6f, 0.0f, 7.0f}, look);
    PaintFin(canvas, layout::kRearDorsal, {0.3f, -0.8f, 8.0f}, look);
}

}  // namespace

Image PaintModel02Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyAndJaws(canvas, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
