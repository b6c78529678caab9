#include "models/FishModel06Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel06 (src/models/FishModel06.cpp), the slim fish of
// three shapes.
namespace assetgen {
namespace {

namespace layout = FishModel06Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.001f, 0.13f, 0.75f}, {0.112f, 0.06f, 0.91f}, {0.221f, 0.02f, 0.97f}, {0.347f, 0.0f, 1.0f},
    {0.493f, 0.02f, 0.95f}, {0.637f, 0.04f, 0.88f}, {0.764f, 0.18f, 0.82f}, {0.892f, 0.29f, 0.72f},
    {0.964f, 0.28f, 0.72f}, {0.995f, 0.31f, 0.63f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.2f, 0.55f);

// The body and the jaws with the boxes of model space they show.
constexpr SideView kBody = {layout::kBody, {-0.377f, 0.398f, -0.12f, 0.096f}};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.499f, -0.374f, -0.092f, -0.032f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.5f, -0.374f, -0.066f, 0.043f}};

// The anal fin's rectangle lies under the dorsal fin's, which is painted
// last.
constexpr FinPaint kFins[] = {
    {layout::kAnal, {0.2f, 1.6f, 10.0f}},
    {layout::kDorsal, {0.2f, -0.8f, 10.0f}},
    {layout::kSecondDorsal, {0.1f, -0.6f, 6.0f}},
    {layout::kPectoral, {0.11f, 1.0f, 11.0f}},  // rays from the root
    {layout::kPelvic, {0.0f, 1.4f, 7.0f}},
    {layout::kTail, {-0.3f, 0.5f, 16.0f}, true},
};

}  // namespace

Image PaintModel06Skin(const SkinLook& look) {
    return PaintJawedSkin(look, MakeJawedSkin(kBody, kLowerJaw, kUpperJaw, kShape, kFins, layout::kEye));
}

}  // namespace assetgen
