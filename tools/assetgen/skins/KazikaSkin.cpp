/*
 * Paints the sculpin's class skin: the body from the outline below, then six fins, then the eye,
 * each into its rectangle of the class layout. All of them go onto one canvas, which is finished
 * into the returned image. No jaw or head patches are painted for this class.
 */
#include "models/FishKazikaMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishKazika (src/models/FishKazika.cpp), the sculpin.
namespace assetgen {
namespace {

namespace layout = FishKazikaSkin;

// The body's outline in its skin frame, from the mesh's body profile.
constexpr OutlinePoint kOutline[] = {
    {0.005f, 0.188f, 0.812f}, {0.027f, 0.165f, 0.858f}, {0.064f, 0.101f, 0.91f},  {0.126f, 0.079f, 0.921f},
    {0.221f, 0.067f, 0.985f}, {0.307f, 0.021f, 1.0f},   {0.397f, 0.0f, 0.99f},    {0.486f, 0.004f, 0.979f},
    {0.575f, 0.073f, 0.962f}, {0.664f, 0.079f, 0.933f}, {0.751f, 0.107f, 0.876f}, {0.84f, 0.165f, 0.807f},
    {0.929f, 0.228f, 0.744f}, {0.999f, 0.239f, 0.726f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.5f);

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    // The front dorsal is the only fin here marked spiny; its shape is built first and the flag is
    // set by name before that one call.
    FinShape spiny{0.3f, -1.0f, 6.0f};
    spiny.spiny = true;
    PaintFin(canvas, layout::kFrontDorsal, spiny, look);
    PaintFin(canvas, layout::kRearDorsal, {0.3f, -0.8f, 16.0f}, look);
    PaintFin(canvas, layout::kPectoral, {-0.2f, 0.5f, 16.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.0f, 1.4f, 5.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 1.6f, 14.0f}, look);
    // The tail blade alone takes the TailLook variant; every other fin uses the species' look
    // unchanged.
    PaintFin(canvas, layout::kTailBlade, {-0.3f, 0.5f, 12.0f}, TailLook(look));
}

}  // namespace

Image PaintKazikaSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
