#include "models/FishModel10Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel10 (src/models/FishModel10.cpp), the deep-bodied
// fish with the tall dorsal fin.
namespace assetgen {
namespace {

namespace layout = FishModel10Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.33f, 0.64f},   {0.056f, 0.21f, 0.76f}, {0.131f, 0.12f, 0.83f}, {0.215f, 0.07f, 0.86f},
    {0.332f, 0.02f, 0.96f}, {0.482f, 0.0f, 1.0f},   {0.582f, 0.03f, 0.97f}, {0.699f, 0.12f, 0.86f},
    {0.812f, 0.28f, 0.74f}, {0.866f, 0.36f, 0.70f}, {0.932f, 0.41f, 0.68f}, {1.0f, 0.43f, 0.67f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.66f);

// The body and the jaws with the boxes of model space they show.
constexpr SideView kBody = {layout::kBody, {-0.445f, 0.347f, -0.224f, 0.176f}};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.5f, -0.428f, -0.102f, -0.022f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.491f, -0.428f, -0.084f, 0.022f}};

constexpr FinPaint kFins[] = {
    {layout::kDorsal, {0.3f, -0.9f, 13.0f, true}},
    {layout::kSecondDorsal, {0.1f, -0.6f, 5.0f}},
    {layout::kPectoral, {0.0f, 0.5f, 10.0f}},
    {layout::kPelvic, {0.0f, 1.4f, 6.0f}},
    {layout::kAnal, {0.2f, 1.6f, 10.0f}},
    {layout::kTail, {-0.3f, 0.55f, 16.0f}, true},
};

}  // namespace

Image PaintModel10Skin(const SkinLook& look) {
    return PaintJawedSkin(look, MakeJawedSkin(kBody, kLowerJaw, kUpperJaw, kShape, kFins, layout::kEye));
}

}  // namespace assetgen
