#include "models/FishManbouMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishManbou (src/models/FishManbou.cpp), the ocean sunfish.
namespace assetgen {
namespace {

namespace layout = FishManbouSkin;

// The body's outline in its skin frame, measured from the mesh's columns.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.237f, 0.75f},   {0.076f, 0.197f, 0.79f},  {0.144f, 0.146f, 0.835f}, {0.212f, 0.1f, 0.871f},
    {0.316f, 0.064f, 0.903f}, {0.348f, 0.064f, 0.924f}, {0.418f, 0.059f, 0.934f}, {0.486f, 0.057f, 0.939f},
    {0.554f, 0.055f, 0.936f}, {0.605f, 0.038f, 0.949f}, {0.654f, 0.0f, 1.0f},    {0.724f, 0.0f, 0.996f},
    {0.773f, 0.004f, 0.994f}, {0.8f, 0.015f, 0.979f},   {0.898f, 0.07f, 0.932f},  {1.0f, 0.121f, 0.894f},
};
// A small gill opening just ahead of the pectoral fin, no lateral line.
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.3f, 0.0f);

void PaintBodyAndFace(SkinCanvas& canvas, const SkinLook& look) {
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintSkinPatch(canvas, layout::kUpperCap, look, 0.5f, 0.95f);
    PaintSkinPatch(canvas, layout::kLowerCap, look, 0.05f, 0.5f);
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.5f, -0.3f, 6.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.5f, 1.3f, 6.0f}, look);
    PaintFin(canvas, layout::kRear, {-0.6f, 0.5f, 12.0f}, TailLook(look));
    PaintFin(canvas, layout::kPectoral, {-0.1f, 0.5f, 8.0f}, look);
}

}  // namespace

// The fins' rectangles overlap the body's and each other's: the body is
// painted last and owns what it shares, so the clavus grows out of the body's
// own skin and only its rim shows rays, as on the fish.
Image PaintManbouSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintFins(canvas, look);
    PaintBodyAndFace(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
