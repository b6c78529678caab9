/*
 * Paints the tuna's class skin: the body from the outline below, then eight fins, then the eye,
 * onto one canvas that is finished into the returned image. Most fins take the species' look. The
 * tail takes TailLook's variant, and both rows of finlets take the fixed yellow look that
 * FinletLook builds.
 */
#include "models/FishKihadaMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishKihada (src/models/FishKihada.cpp), the tunas.
namespace assetgen {
namespace {

namespace layout = FishKihadaSkin;

// The body's outline in its skin frame, from the mesh's body profile.
constexpr OutlinePoint kOutline[] = {
    {0.007f, 0.236f, 0.704f}, {0.041f, 0.161f, 0.788f}, {0.095f, 0.109f, 0.847f}, {0.161f, 0.058f, 0.907f},
    {0.229f, 0.026f, 0.958f}, {0.314f, 0.006f, 0.994f}, {0.398f, 0.0f, 1.0f},     {0.484f, 0.022f, 0.99f},
    {0.571f, 0.077f, 0.923f}, {0.657f, 0.177f, 0.819f}, {0.739f, 0.268f, 0.72f},  {0.816f, 0.371f, 0.625f},
    {0.894f, 0.431f, 0.558f}, {0.964f, 0.446f, 0.538f}, {0.999f, 0.47f, 0.518f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.14f, 0.52f);

// Every tuna's finlets are yellow, edged in black.
SkinLook FinletLook(const SkinLook& look) {
    // This is a copy, so the caller's look stays as it was; every field but the three set below
    // carries over from the species.
    SkinLook finlets = look;
    finlets.fin = 0xf2cc2a;
    finlets.finEdge = 0x1c1c18;
    finlets.finClarity = 0.1f;
    return finlets;
}

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    // Only the first dorsal is marked spiny here; its shape is built first and the flag is set by
    // name.
    FinShape spiny{0.1f, -0.8f, 10.0f};
    spiny.spiny = true;
    PaintFin(canvas, layout::kFirstDorsal, spiny, look);
    PaintFin(canvas, layout::kSecondDorsal, {-0.3f, -0.5f, 8.0f}, look);
    PaintFin(canvas, layout::kAnal, {-0.3f, 1.5f, 8.0f}, look);
    // Each row of finlets builds its own copy of the finlet look; the upper and lower rows differ
    // only in their second shape value, -1.5 against 2.5.
    PaintFin(canvas, layout::kUpperFinlets, {0.5f, -1.5f, 20.0f}, FinletLook(look));
    PaintFin(canvas, layout::kLowerFinlets, {0.5f, 2.5f, 20.0f}, FinletLook(look));
    PaintFin(canvas, layout::kPectoral, {0.5f, -0.4f, 10.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.2f, 1.3f, 6.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.6f, 0.5f, 20.0f}, TailLook(look));
}

}  // namespace

Image PaintKihadaSkin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBody(canvas, layout::kBody, layout::kBody, kShape, look);
    PaintFins(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
