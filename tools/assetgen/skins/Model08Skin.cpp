#include "models/FishModel08Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel08 (src/models/FishModel08.cpp), the slim fish with
// the small second dorsal fin.
namespace assetgen {
namespace {

namespace layout = FishModel08Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.23f, 0.71f},   {0.147f, 0.04f, 0.84f}, {0.273f, 0.01f, 0.95f}, {0.381f, 0.0f, 0.99f},
    {0.454f, 0.01f, 1.0f},  {0.527f, 0.03f, 0.98f}, {0.708f, 0.15f, 0.85f}, {0.834f, 0.32f, 0.73f},
    {0.926f, 0.38f, 0.68f}, {1.0f, 0.40f, 0.67f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.62f);

// The body and the jaws with the boxes of model space they show.
constexpr SideView kBody = {layout::kBody, {-0.374f, 0.41f, -0.152f, 0.127f}};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.493f, -0.372f, -0.097f, -0.015f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.5f, -0.372f, -0.081f, 0.047f}};

constexpr FinPaint kFins[] = {
    {layout::kDorsal, {0.15f, -0.8f, 11.0f}},
    {layout::kSecondDorsal, {0.1f, -0.6f, 6.0f}},
    {layout::kPectoral, {0.0f, 0.5f, 10.0f}},
    {layout::kAnal, {0.15f, 1.6f, 9.0f}},
    {layout::kPelvic, {0.0f, 1.4f, 7.0f}},
    {layout::kTail, {-0.3f, 0.5f, 18.0f}, true},
};

}  // namespace

Image PaintModel08Skin(const SkinLook& look) {
    return PaintJawedSkin(look, MakeJawedSkin(kBody, kLowerJaw, kUpperJaw, kShape, kFins, layout::kEye));
}

}  // namespace assetgen
