#include "models/FishAsiaArowanaMesh.h"

namespace FishAsiaArowanaMesh {

namespace skin = FishAsiaArowanaSkin;

// Body, rows by columns from the head (column 0) to the tail end: row 0
// the back on the midline, rows 1-3 down the left flank, row 4 the belly
// on the midline. Skin: a side view, s along x, t up z.
constexpr MeshVertex kBodyShape[9][5] = {
    {{-0.343f, 0.0f, 0.109f, 0.0f, 0.0f, 1.0f},  // column 0
     {-0.342f, -0.032f, 0.075f, 0.0f, -0.4768f, 0.879f},
     {-0.341f, -0.051f, 0.016f, 0.0f, -1.0f, 0.0f},
     {-0.342f, -0.038f, -0.03f, 0.0f, -0.6369f, -0.771f},
     {-0.343f, 0.0f, -0.05f, 0.0f, 0.0f, -1.0f}},
    {{-0.238f, 0.0f, 0.126f, 0.0f, 0.0f, 1.0f},  // column 1
     {-0.238f, -0.04f, 0.098f, 0.0f, -0.4657f, 0.8849f},
     {-0.238f, -0.052f, 0.022f, 0.0f, -1.0f, 0.0f},
     {-0.238f, -0.044f, -0.052f, 0.0f, -0.5111f, -0.8595f},
     {-0.238f, 0.0f, -0.074f, 0.0f, 0.0f, -1.0f}},
    {{-0.133f, 0.0f, 0.138f, 0.0f, 0.0f, 1.0f},  // column 2
     {-0.133f, -0.04f, 0.106f, 0.0f, -0.4428f, 0.8966f},
     {-0.133f, -0.054f, 0.025f, 0.0f, -1.0f, 0.0f},
     {-0.133f, -0.045f, -0.064f, 0.0f, -0.4512f, -0.8924f},
     {-0.133f, 0.0f, -0.088f, 0.0f, 0.0f, -1.0f}},
    {{-0.028f, 0.0f, 0.145f, 0.0f, 0.0f, 1.0f},  // column 3
     {-0.028f, -0.036f, 0.106f, 0.0f, -0.4104f, 0.9119f},
     {-0.028f, -0.05f, 0.026f, 0.0f, -1.0f, 0.0f},
     {-0.028f, -0.04f, -0.068f, 0.0f, -0.3916f, -0.9202f},
     {-0.028f, 0.0f, -0.094f, 0.0f, 0.0f, -1.0f}},
    {{0.077f, 0.0f, 0.144f, 0.0f, 0.0f, 1.0f},  // column 4
     {0.077f, -0.031f, 0.102f, 0.0f, -0.3777f, 0.9259f},
     {0.077f, -0.042f, 0.026f, 0.0f, -1.0f, 0.0f},
     {0.077f, -0.03f, -0.055f, 0.0f, -0.3473f, -0.9377f},
     {0.077f, 0.0f, -0.081f, 0.0f, 0.0f, -1.0f}},
    {{0.147f, 0.0f, 0.14f, 0.0f, 0.0f, 1.0f},  // column 5
     {0.147f, -0.026f, 0.098f, 0.0f, -0.3439f, 0.939f},
     {0.147f, -0.033f, 0.027f, 0.0f, -1.0f, 0.0f},
     {0.147f, -0.023f, -0.047f, 0.0f, -0.2968f, -0.9549f},
     {0.147f, 0.0f, -0.066f, 0.0f, 0.0f, -1.0f}},
    {{0.217f, 0.0f, 0.118f, 0.0f, 0.0f, 1.0f},  // column 6
     {0.217f, -0.019f, 0.085f, 0.0f, -0.3065f, 0.9519f},
     {0.217f, -0.024f, 0.026f, 0.0f, -1.0f, 0.0f},
     {0.217f, -0.017f, -0.036f, 0.0f, -0.2644f, -0.9644f},
     {0.217f, 0.0f, -0.048f, 0.0f, 0.0f, -1.0f}},
    {{0.287f, 0.0f, 0.085f, 0.0f, 0.0f, 1.0f},  // column 7
     {0.29f, -0.012f, 0.066f, 0.0f, -0.2631f, 0.9648f},
     {0.29f, -0.015f, 0.022f, 0.0f, -1.0f, 0.0f},
     {0.29f, -0.011f, -0.026f, 0.0f, -0.2234f, -0.9747f},
     {0.287f, 0.0f, -0.033f, 0.0f, 0.0f, -1.0f}},
    {{0.352f, 0.0f, 0.056f, 0.0f, 0.0f, 1.0f},  // column 8
     {0.359f, -0.005f, 0.046f, 0.0f, -0.1699f, 0.9855f},
     {0.359f, -0.007f, 0.017f, 0.0f, -1.0f, 0.0f},
     {0.359f, -0.004f, -0.017f, 0.0f, -0.1168f, -0.9932f},
     {0.352f, 0.0f, -0.022f, 0.0f, 0.0f, -1.0f}},
};
const MeshGrid<9, 5> kBody =
    Textured(kBodyShape, Project(skin::kBody, {Axis::X, -0.459f, 0.3589f}, {Axis::Z, -0.094f, 0.145f}));

// Upper jaw, tip column first: row 0 the snout ridge, row 2 the lip.
constexpr MeshVertex kUpperJawShape[5][3] = {
    {{-0.454f, 0.0f, 0.083f, -0.2873f, 0.0f, 0.9578f},  // column 0
     {-0.452f, -0.0165f, 0.0895f, -0.4424f, -0.146f, 0.8848f},
     {-0.446f, -0.021f, 0.08f, -0.7855f, -0.3299f, 0.5236f}},
    {{-0.4263f, 0.0f, 0.0937f, -0.2873f, 0.0f, 0.9578f},  // column 1
     {-0.4241f, -0.021f, 0.0809f, -0.4395f, -0.1846f, 0.8791f},
     {-0.418f, -0.03f, 0.052f, -0.7444f, -0.4467f, 0.4963f}},
    {{-0.3985f, 0.0f, 0.102f, -0.2873f, 0.0f, 0.9578f},  // column 2
     {-0.3962f, -0.025f, 0.07f, -0.4364f, -0.2182f, 0.8729f},
     {-0.39f, -0.038f, 0.022f, -0.7032f, -0.5345f, 0.4688f}},
    {{-0.3696f, 0.0f, 0.1069f, -0.2873f, 0.0f, 0.9578f},  // column 3
     {-0.3678f, -0.029f, 0.0579f, -0.4329f, -0.2511f, 0.8658f},
     {-0.362f, -0.046f, -0.007f, -0.6607f, -0.6078f, 0.4405f}},
    {{-0.343f, 0.0f, 0.109f, -0.2873f, 0.0f, 0.9578f},  // column 4
     {-0.342f, -0.032f, 0.075f, -0.4299f, -0.2752f, 0.8599f},
     {-0.341f, -0.051f, 0.016f, -0.6344f, -0.6471f, 0.4229f}},
};
const MeshGrid<5, 3> kUpperJaw =
    Textured(kUpperJawShape, Project(skin::kBody, {Axis::X, -0.459f, 0.359f}, {Axis::Z, -0.094f, 0.1451f}));

// Lower jaw, tip column first: row 0 the lip, row 2 the chin on the midline.
constexpr MeshVertex kLowerJawShape[5][3] = {
    {{-0.446f, -0.021f, 0.078f, -0.2853f, -0.1198f, -0.9509f},  // column 0
     {-0.4523f, -0.0155f, 0.074f, -0.391f, -0.1212f, -0.9124f},
     {-0.4585f, 0.0f, 0.082f, -0.6f, 0.0f, -0.8f}},
    {{-0.418f, -0.03f, 0.05f, -0.2832f, -0.1699f, -0.9439f},  // column 1
     {-0.4238f, -0.02f, 0.0393f, -0.3891f, -0.1556f, -0.9079f},
     {-0.4296f, 0.0f, 0.0405f, -0.6f, 0.0f, -0.8f}},
    {{-0.39f, -0.038f, 0.02f, -0.2807f, -0.2134f, -0.9358f},  // column 2
     {-0.3954f, -0.024f, 0.006f, -0.3871f, -0.1858f, -0.9031f},
     {-0.4008f, 0.0f, 0.004f, -0.6f, 0.0f, -0.8f}},
    {{-0.362f, -0.046f, -0.009f, -0.2778f, -0.2556f, -0.926f},  // column 3
     {-0.3664f, -0.028f, -0.0238f, -0.3847f, -0.2154f, -0.8976f},
     {-0.3707f, 0.0f, -0.0265f, -0.6f, 0.0f, -0.8f}},
    {{-0.341f, -0.051f, 0.016f, -0.2757f, -0.2813f, -0.9192f},  // column 4
     {-0.342f, -0.038f, -0.03f, -0.3774f, -0.2868f, -0.8805f},
     {-0.343f, 0.0f, -0.05f, -0.6f, 0.0f, -0.8f}},
};
const MeshGrid<5, 3> kLowerJaw =
    Textured(kLowerJawShape, Project(skin::kBody, {Axis::X, -0.459f, 0.359f}, {Axis::Z, -0.094f, 0.1451f}));

// Dorsal fin, 9 columns: row 0 the root on the back, row 1 the edge.
constexpr MeshPosition kDorsalFinShape[9][2] = {
    {{0.182f, 0.0f, 0.134f}, {0.229f, 0.0f, 0.158f}},  // column 0
    {{0.1957f, 0.0f, 0.1245f}, {0.271f, -0.0008f, 0.164f}},  // column 1
    {{0.2095f, 0.0f, 0.115f}, {0.306f, -0.0014f, 0.163f}},  // column 2
    {{0.2233f, 0.0f, 0.1055f}, {0.34f, -0.0018f, 0.158f}},  // column 3
    {{0.237f, 0.0f, 0.096f}, {0.379f, -0.002f, 0.132f}},  // column 4
    {{0.2507f, 0.0f, 0.0865f}, {0.381f, -0.0018f, 0.128f}},  // column 5
    {{0.2645f, 0.0f, 0.077f}, {0.369f, -0.0014f, 0.092f}},  // column 6
    {{0.2782f, 0.0f, 0.0675f}, {0.354f, -0.0008f, 0.076f}},  // column 7
    {{0.292f, 0.0f, 0.058f}, {0.332f, 0.0f, 0.058f}},  // column 8
};
const MeshGrid<9, 2> kDorsalFin =
    Textured(kDorsalFinShape, kMidplane, Project(skin::kDorsal, {Axis::X, 0.182f, 0.381f}, {Axis::Z, 0.058f, 0.164f}));

// Left side fin, 6 columns to the tip: row 0 the leading edge, row 1 the
// edge behind it.
constexpr MeshPosition kPectoralFinShape[6][2] = {
    {{-0.258f, -0.036f, -0.035f}, {-0.15f, -0.047f, -0.046f}},  // column 0
    {{-0.2258f, -0.0743f, -0.0479f}, {-0.1328f, -0.0921f, -0.0616f}},  // column 1
    {{-0.1936f, -0.1075f, -0.0646f}, {-0.1221f, -0.1316f, -0.0772f}},  // column 2
    {{-0.1614f, -0.1389f, -0.0832f}, {-0.1129f, -0.162f, -0.0928f}},  // column 3
    {{-0.1292f, -0.1693f, -0.1031f}, {-0.1047f, -0.1833f, -0.1084f}},  // column 4
    {{-0.097f, -0.199f, -0.124f}, {-0.097f, -0.199f, -0.124f}},  // column 5
};
const MeshGrid<6, 2> kPectoralFin =
    Textured(kPectoralFinShape, MeshNormal{0.0976f, -0.1952f, -0.9759f},
             Project(skin::kSideFins, {Axis::X, -0.258f, -0.097f}, {Axis::Y, -0.036f, -0.199f}));

// Left belly fin, 5 columns: row 0 the root, row 1 the outer edge.
constexpr MeshPosition kPelvicFinShape[5][2] = {
    {{-0.022f, -0.017f, -0.072f}, {-0.05f, -0.009f, -0.075f}},  // column 0
    {{-0.013f, -0.0195f, -0.075f}, {-0.04f, -0.012f, -0.1f}},  // column 1
    {{-0.004f, -0.022f, -0.078f}, {-0.025f, -0.016f, -0.128f}},  // column 2
    {{0.005f, -0.0245f, -0.081f}, {-0.008f, -0.021f, -0.152f}},  // column 3
    {{0.014f, -0.027f, -0.084f}, {0.007f, -0.025f, -0.164f}},  // column 4
};
const MeshGrid<5, 2> kPelvicFin =
    Textured(kPelvicFinShape, MeshNormal{0.0f, -0.9578f, -0.2873f},
             Project(skin::kBellyFins, {Axis::X, -0.05f, 0.014f}, {Axis::Z, -0.072f, -0.164f}));

// Anal fin, 7 columns: row 0 the root, row 1 the edge.
constexpr MeshPosition kAnalFinShape[7][2] = {
    {{0.096f, 0.0f, -0.083f}, {0.121f, 0.0f, -0.123f}},  // column 0
    {{0.143f, 0.001f, -0.076f}, {0.17f, 0.001f, -0.15f}},  // column 1
    {{0.19f, 0.002f, -0.068f}, {0.218f, 0.002f, -0.162f}},  // column 2
    {{0.237f, 0.003f, -0.06f}, {0.27f, 0.002f, -0.15f}},  // column 3
    {{0.267f, 0.002f, -0.042f}, {0.33f, 0.001f, -0.11f}},  // column 4
    {{0.297f, 0.001f, -0.016f}, {0.352f, 0.0f, -0.06f}},  // column 5
    {{0.32f, 0.0f, -0.018f}, {0.324f, 0.0f, -0.02f}},  // column 6
};
const MeshGrid<7, 2> kAnalFin =
    Textured(kAnalFinShape, kMidplane, Project(skin::kAnal, {Axis::X, 0.096f, 0.352f}, {Axis::Z, -0.162f, -0.016f}));

// Fan tail, 9 columns from the upper to the lower edge: row 0 the trailing
// edge, row 1 the root.
constexpr MeshPosition kTailFinShape[9][2] = {
    {{0.437f, 0.0f, 0.089f}, {0.32f, -0.001f, 0.049f}},  // column 0
    {{0.468f, -0.0011f, 0.083f}, {0.3197f, -0.001f, 0.0413f}},  // column 1
    {{0.484f, -0.0021f, 0.067f}, {0.3195f, -0.001f, 0.0335f}},  // column 2
    {{0.494f, -0.0028f, 0.048f}, {0.3193f, -0.001f, 0.0258f}},  // column 3
    {{0.499f, -0.003f, 0.028f}, {0.319f, -0.001f, 0.018f}},  // column 4
    {{0.499f, -0.0028f, 0.0f}, {0.3187f, -0.001f, 0.0103f}},  // column 5
    {{0.489f, -0.0021f, -0.029f}, {0.3185f, -0.001f, 0.0025f}},  // column 6
    {{0.471f, -0.0011f, -0.051f}, {0.3183f, -0.001f, -0.0052f}},  // column 7
    {{0.43f, 0.0f, -0.065f}, {0.318f, -0.001f, -0.013f}},  // column 8
};
const MeshGrid<9, 2> kTailFin =
    Textured(kTailFinShape, kMidplane, Project(skin::kTail, {Axis::X, 0.318f, 0.499f}, {Axis::Z, 0.089f, -0.065f}));

// Left eye: the ring on the head, the iris standing out, the pupil (each
// closed by repeating its first point).
constexpr MeshVertex kEyeShape[5][3] = {
    {{-0.377f, -0.041f, 0.039f, 0.0f, -0.9998f, -0.021f},  // column 0
     {-0.381f, -0.059f, 0.053f, -0.004f, -1.0f, -0.007f},
     {-0.381f, -0.059f, 0.062f, -0.004f, -1.0f, 0.002f}},
    {{-0.356f, -0.041f, 0.06f, 0.021f, -0.9998f, 0.0f},  // column 1
     {-0.374f, -0.06f, 0.06f, 0.003f, -1.0f, 0.0f},
     {-0.379f, -0.0595f, 0.06f, -0.002f, -1.0f, 0.0f}},
    {{-0.377f, -0.041f, 0.081f, 0.0f, -0.9998f, 0.021f},  // column 2
     {-0.381f, -0.059f, 0.067f, -0.004f, -1.0f, 0.007f},
     {-0.381f, -0.059f, 0.058f, -0.004f, -1.0f, -0.002f}},
    {{-0.398f, -0.041f, 0.06f, -0.021f, -0.9998f, 0.0f},  // column 3
     {-0.388f, -0.06f, 0.06f, -0.011f, -0.9999f, 0.0f},
     {-0.383f, -0.0595f, 0.06f, -0.006f, -1.0f, 0.0f}},
    {{-0.377f, -0.041f, 0.039f, 0.0f, -0.9998f, -0.021f},  // column 4
     {-0.381f, -0.059f, 0.053f, -0.004f, -1.0f, -0.007f},
     {-0.381f, -0.059f, 0.062f, -0.004f, -1.0f, 0.002f}},
};
const MeshGrid<5, 3> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.398f, -0.356f}, {Axis::Z, 0.039f, 0.081f}));

// Left barbel, 4 columns from the tip (both rows meet there) back to the
// chin.
constexpr MeshPosition kBarbelShape[4][2] = {
    {{-0.5f, -0.013f, 0.067f}, {-0.5f, -0.013f, 0.067f}},  // column 0
    {{-0.484f, -0.008f, 0.066f}, {-0.478f, -0.02f, 0.064f}},  // column 1
    {{-0.467f, -0.001f, 0.065f}, {-0.459f, -0.022f, 0.063f}},  // column 2
    {{-0.451f, 0.006f, 0.066f}, {-0.44f, -0.022f, 0.066f}},  // column 3
};
const MeshGrid<4, 2> kBarbel =
    Textured(kBarbelShape, MeshNormal{0.0f, 0.0f, 1.0f},
             Project(skin::kBarbels, {Axis::X, -0.5f, -0.44f}, {Axis::Y, -0.022f, 0.006f}));

}  // namespace FishAsiaArowanaMesh
