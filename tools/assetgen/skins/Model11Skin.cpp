#include "models/FishModel11Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel11 (src/models/FishModel11.cpp), the loach and its
// short, humped forms.
namespace assetgen {
namespace {

namespace layout = FishModel11Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.017f, 0.16f, 0.82f}, {0.09f, 0.08f, 0.88f},  {0.175f, 0.03f, 0.94f}, {0.306f, 0.0f, 1.0f},
    {0.439f, 0.0f, 0.96f},  {0.538f, 0.02f, 0.94f}, {0.621f, 0.05f, 0.93f}, {0.736f, 0.09f, 0.89f},
    {0.819f, 0.15f, 0.84f}, {0.885f, 0.2f, 0.79f},  {0.949f, 0.23f, 0.76f}, {0.991f, 0.26f, 0.73f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.1f, 0.5f);

// The body and the jaws with the boxes of model space they show.
constexpr SideView kBody = {layout::kBody, {-0.428f, 0.379f, -0.054f, 0.053f}};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.465f, -0.414f, -0.037f, -0.025f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.473f, -0.414f, -0.028f, 0.034f}};

constexpr FinPaint kFins[] = {
    {layout::kDorsal, {0.1f, -0.6f, 9.0f}},
    {layout::kPectoral, {0.6f, 0.1f, 10.0f}},
    {layout::kPelvic, {0.1f, 1.5f, 7.0f}},
    {layout::kAnal, {0.7f, 1.6f, 7.0f}},
    {layout::kTail, {-0.3f, 0.55f, 14.0f}, true},
};

// The feelers: soft, pale toward their tips.
void PaintFeelers(SkinCanvas& canvas, const SkinLook& look) {
    for (const SkinRect& feeler : {layout::kFeeler1, layout::kFeeler2, layout::kFeeler3})
        PaintSkinPatch(canvas, feeler, look, 0.3f, 0.6f);
}

}  // namespace

Image PaintModel11Skin(const SkinLook& look) {
    return PaintJawedSkin(look, MakeJawedSkin(kBody, kLowerJaw, kUpperJaw, kShape, kFins, layout::kEye, PaintFeelers));
}

}  // namespace assetgen
