#include "models/FishBoraMesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishBora (src/models/FishBora.cpp), the grey mullet.
namespace assetgen {
namespace {

namespace layout = FishBoraSkin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.002f, 0.21f, 0.68f}, {0.039f, 0.19f, 0.74f}, {0.079f, 0.13f, 0.79f}, {0.128f, 0.06f, 0.84f},
    {0.194f, 0.05f, 0.89f}, {0.26f, 0.01f, 0.93f},  {0.326f, 0.0f, 0.96f},  {0.407f, 0.01f, 0.99f},
    {0.489f, 0.03f, 1.0f},  {0.571f, 0.06f, 0.97f}, {0.637f, 0.09f, 0.96f}, {0.713f, 0.12f, 0.93f},
    {0.785f, 0.23f, 0.85f}, {0.851f, 0.29f, 0.76f}, {0.917f, 0.31f, 0.71f}, {0.996f, 0.34f, 0.68f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.13f, 0.0f);

// The body and the jaws with the boxes of model space they show.
constexpr SideView kBody = {layout::kBody, {-0.457f, 0.363f, -0.1f, 0.084f}};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.5f, -0.449f, -0.062f, -0.017f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.498f, -0.449f, -0.057f, 0.025f}};

constexpr FinPaint kFins[] = {
    {layout::kDorsal, {0.2f, -0.6f, 5.0f, true}},
    {layout::kPectoral, {0.05f, 0.3f, 14.0f}},
    {layout::kPelvic, {0.0f, 1.4f, 6.0f, true}},
    {layout::kAnal, {0.1f, 1.6f, 9.0f}},
    {layout::kTail, {-0.3f, 0.5f, 18.0f}, true},
};

}  // namespace

Image PaintBoraSkin(const SkinLook& look) {
    return PaintJawedSkin(look, MakeJawedSkin(kBody, kLowerJaw, kUpperJaw, kShape, kFins, layout::kEye));
}

}  // namespace assetgen
