/*
 * Paints the fancy guppy's class skin on a fresh canvas: the body from the outline below, the two
 * jaw patches, the fins and finally the eye, then finishes the canvas into the returned image.
 * Each part is painted into its own rectangle of the class layout, and where rectangles overlap, a
 * later call covers what an earlier one painted.
 */
#include "models/FishGuppyBlueGrassMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishGuppyBlueGrass (src/models/FishGuppyBlueGrass.cpp), the
// fancy guppies.
namespace assetgen {
namespace {

namespace layout = FishGuppyBlueGrassSkin;

// The body's outline in its skin frame, from the mesh's body profile.
constexpr OutlinePoint kOutline[] = {
    {0.006f, 0.589f, 0.817f}, {0.066f, 0.377f, 0.859f}, {0.116f, 0.340f, 0.886f}, {0.163f, 0.246f, 0.902f},
    {0.211f, 0.131f, 0.923f}, {0.262f, 0.052f, 0.945f}, {0.340f, 0.0f, 0.987f},   {0.421f, 0.016f, 1.0f},
    {0.499f, 0.068f, 0.995f}, {0.581f, 0.183f, 0.995f}, {0.661f, 0.272f, 0.932f}, {0.743f, 0.262f, 0.880f},
    {0.822f, 0.230f, 0.827f}, {0.899f, 0.193f, 0.796f}, {0.990f, 0.277f, 0.696f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.5f);

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    // The tail's look is made once and given to the dorsal fin as well as the tail, so the two
    // match; the pectoral and pelvic fins keep the plain look.
    const SkinLook tail = TailLook(look);
    PaintFin(canvas, layout::kDorsal, {0.1f, -0.6f, 10.0f}, tail);
    PaintFin(canvas, layout::kPectoral, {-0.2f, 0.5f, 9.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.0f, 1.3f, 6.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.1f, 0.5f, 28.0f}, tail);
}

}  // namespace

Image PaintGuppyBlueGrassSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    // The two jaw ranges meet at 0.6 (0.1 to 0.6 for the lower jaw, then 0.6 to 1.0 for the
    // upper), so the jaws join without a jump between them.
    PaintSkinPatch(canvas, layout::kLowerJaw, look, 0.1f, 0.6f);
    PaintSkinPatch(canvas, layout::kUpperJaw, look, 0.6f, 1.0f);
    PaintFins(canvas, look);
    // The eye is painted last so it lies over the body, jaws and fins, with a shape that fills its
    // own rectangle.
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
