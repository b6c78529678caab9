#include "models/FishModel07Mesh.h"
#include "skins/ClassSkins.h"
#include "skins/SkinParts.h"

// The skin of CFishModel07 (src/models/FishModel07.cpp), the cod. Its body
// is seen head right, the jaws head left.
namespace assetgen {
namespace {

namespace layout = FishModel07Skin;

// The body's outline in its skin frame, measured from the mesh's strips.
constexpr OutlinePoint kOutline[] = {
    {0.0f, 0.19f, 0.61f},   {0.072f, 0.11f, 0.83f}, {0.142f, 0.06f, 1.0f},  {0.212f, 0.02f, 0.99f},
    {0.335f, 0.0f, 0.91f},  {0.458f, 0.0f, 0.83f},  {0.582f, 0.0f, 0.77f},  {0.722f, 0.18f, 0.67f},
    {0.827f, 0.31f, 0.61f}, {0.915f, 0.33f, 0.56f}, {1.0f, 0.37f, 0.54f},
};
constexpr BodyShape kShape = MakeBodyShape(kOutline, 0.12f, 0.62f);

// The boxes of model space the body and the jaws show; the body's frame
// runs from the head at its right edge.
constexpr SideBox kBodyBox = {-0.285f, 0.399f, -0.088f, 0.098f};
constexpr SkinRect kBodyFrame = {layout::kBody.part, layout::kBody.s1, layout::kBody.s0, layout::kBody.t0,
                                 layout::kBody.t1};
constexpr SideView kLowerJaw = {layout::kLowerJaw, {-0.398f, -0.285f, -0.053f, -0.02f}};
constexpr SideView kUpperJaw = {layout::kUpperJaw, {-0.5f, -0.285f, -0.026f, 0.026f}};

void PaintFins(SkinCanvas& canvas, const SkinLook& look) {
    PaintFin(canvas, layout::kDorsal, {0.15f, -0.8f, 12.0f}, look);
    PaintFin(canvas, layout::kSecondDorsal, {0.4f, -1.0f, 9.0f}, look);
    PaintFin(canvas, layout::kThirdDorsal, {0.4f, -1.0f, 8.0f}, look);
    PaintFin(canvas, layout::kPelvic, {0.1f, 1.5f, 5.0f}, look);
    PaintFin(canvas, layout::kPectoral, {0.3f, 1.6f, 12.0f}, look);
    PaintFin(canvas, layout::kAnal, {0.3f, 1.8f, 10.0f}, look);
    PaintFin(canvas, layout::kTail, {-0.3f, 0.55f, 18.0f}, TailLook(look));
}

// The jaws in the body's colours at the same model points, then the body,
// which owns the corner it shares with the first dorsal fin's root.
void PaintBodyAndJaws(SkinCanvas& canvas, const SkinLook& look) {
    for (const SideView* jaw : {&kLowerJaw, &kUpperJaw})
        PaintBody(canvas, jaw->rect, FrameAround(jaw->rect, jaw->box, kBodyBox), kShape, look);
    PaintBody(canvas, layout::kBody, kBodyFrame, kShape, look);
}

}  // namespace

Image PaintModel07Skin(const SkinLook& look) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintFins(canvas, look);
    PaintBodyAndJaws(canvas, look);
    PaintEye(canvas, layout::kEye, EyeFilling(layout::kEye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
