#include "models/FishModel05Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel05 (src/models/FishModel05.cpp), the perch. Its
// body shows the eye, which variant 3 draws no mesh for.
namespace assetgen {
namespace {

namespace layout = FishModel05Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.004f, 0.17f, 0.81f}, {0.111f, 0.04f, 0.93f}, {0.220f, 0.0f, 1.0f},   {0.346f, 0.02f, 1.0f},
    {0.491f, 0.04f, 0.96f}, {0.635f, 0.07f, 0.89f}, {0.762f, 0.22f, 0.75f}, {0.885f, 0.35f, 0.65f},
    {0.958f, 0.28f, 0.72f}, {0.997f, 0.28f, 0.68f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.21f, 0.7f);

// The body and the jaws with the boxes of model space they show.
constexpr SideView kBody = {layout::kBody, {-0.377f, 0.391f, -0.123f, 0.123f}};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.499f, -0.373f, -0.081f, 0.028f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.47f, -0.373f, -0.058f, 0.076f}};

// Variant 3 has no eye mesh: the body shows the eye.
void PaintBodyEye(SkinCanvas& canvas, const SkinLook& look) {
    PaintEye(canvas, layout::kBody, {layout::kBodyEyeS, layout::kBodyEyeT, 0.014f, 0.021f, 0.033f, 0.049f}, look,
             true);
}

constexpr FinPaint kFins[] = {
    {layout::kSpinyDorsal, {0.4f, -1.0f, 10.0f, true}},
    {layout::kSoftDorsal, {0.1f, -0.7f, 9.0f}},
    {layout::kPectoral, {0.0f, 0.5f, 11.0f}},
    {layout::kPelvic, {0.1f, 1.4f, 6.0f, true}},
    {layout::kAnal, {0.7f, 1.6f, 8.0f}},
    {layout::kTail, {-0.3f, 0.5f, 16.0f}, true},
};

}  // namespace

Image PaintModel05Skin(const SkinLook& look) {
    return PaintJawedSkin(look, MakeJawedSkin(kBody, kLowerJaw, kUpperJaw, kShape, kFins, layout::kEye, PaintBodyEye));
}

}  // namespace assetgen
