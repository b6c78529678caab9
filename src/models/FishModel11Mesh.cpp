#include "models/FishModel11Mesh.h"

// Each point: position at size 1 and, in the full tables, the normal of the
// stored (-y) side.

namespace FishModel11Mesh {

namespace skin = FishModel11Skin;

// The body, side -y: one outline per column (column i on segment i), from
// the dorsal line over the upper flank, the widest point and the lower flank
// to the ventral line. Long and nearly round, flattening toward the tail.
constexpr MeshVertex kBodyShape[12][5] = {
    {{-0.414f, 0.0f, 0.034f, -0.0868f, -0.5135f, 0.8537f},  // column 0
     {-0.422f, -0.0158f, 0.0237f, -0.1223f, -0.8399f, 0.5288f},
     {-0.428f, -0.024f, -0.0074f, -0.1484f, -0.9887f, 0.0191f},
     {-0.422f, -0.0168f, -0.026f, -0.1423f, -0.7453f, -0.6514f},
     {-0.418f, 0.0f, -0.037f, -0.107f, -0.5281f, -0.8424f}},
    {{-0.355f, 0.0f, 0.04f, -0.0899f, -0.4705f, 0.8778f},  // column 1
     {-0.355f, -0.0231f, 0.0276f, -0.1178f, -0.8109f, 0.5732f},
     {-0.355f, -0.035f, -0.0095f, -0.14f, -0.9899f, 0.0233f},
     {-0.355f, -0.0245f, -0.0318f, -0.1239f, -0.7065f, -0.6968f},
     {-0.355f, 0.0f, -0.045f, -0.0936f, -0.4727f, -0.8762f}},
    {{-0.287f, 0.0f, 0.047f, -0.0669f, -0.4401f, 0.8954f},  // column 2
     {-0.287f, -0.029f, 0.0327f, -0.0762f, -0.7897f, 0.6087f},
     {-0.287f, -0.044f, -0.0101f, -0.0802f, -0.9964f, 0.0256f},
     {-0.287f, -0.0308f, -0.0358f, -0.0617f, -0.6797f, -0.7309f},
     {-0.287f, 0.0f, -0.051f, -0.0463f, -0.443f, -0.8953f}},
    {{-0.181f, 0.0f, 0.053f, -0.0085f, -0.4341f, 0.9008f},  // column 3
     {-0.181f, -0.0323f, 0.0374f, -0.0183f, -0.786f, 0.6179f},
     {-0.181f, -0.049f, -0.0093f, -0.028f, -0.9993f, 0.0262f},
     {-0.181f, -0.0343f, -0.0374f, -0.021f, -0.6736f, -0.7388f},
     {-0.181f, 0.0f, -0.054f, -0.0127f, -0.4364f, -0.8997f}},
    {{-0.074f, 0.0f, 0.049f, 0.0292f, -0.4137f, 0.91f},  // column 4
     {-0.074f, -0.033f, 0.034f, 0.022f, -0.768f, 0.64f},
     {-0.074f, -0.05f, -0.011f, 0.0109f, -0.9996f, 0.0278f},
     {-0.074f, -0.035f, -0.038f, 0.0079f, -0.652f, -0.7581f},
     {-0.074f, 0.0f, -0.054f, 0.0097f, -0.4161f, -0.9093f}},
    {{0.006f, 0.0f, 0.047f, 0.0247f, -0.4214f, 0.9065f},  // column 5
     {0.006f, -0.031f, 0.0326f, 0.0359f, -0.7747f, 0.6314f},
     {0.006f, -0.047f, -0.0107f, 0.0473f, -0.9985f, 0.0271f},
     {0.006f, -0.0329f, -0.0366f, 0.0404f, -0.6598f, -0.7503f},
     {0.006f, 0.0f, -0.052f, 0.0308f, -0.4236f, -0.9053f}},
    {{0.073f, 0.0f, 0.045f, 0.0338f, -0.4343f, 0.9002f},  // column 6
     {0.073f, -0.0284f, 0.0313f, 0.0477f, -0.7856f, 0.6169f},
     {0.073f, -0.043f, -0.0098f, 0.062f, -0.9977f, 0.0261f},
     {0.073f, -0.0301f, -0.0344f, 0.0563f, -0.6731f, -0.7375f},
     {0.073f, 0.0f, -0.049f, 0.0449f, -0.4364f, -0.8986f}},
    {{0.166f, 0.0f, 0.041f, 0.0501f, -0.4516f, 0.8908f},  // column 7
     {0.166f, -0.0244f, 0.0286f, 0.0656f, -0.7993f, 0.5973f},
     {0.166f, -0.037f, -0.0085f, 0.0805f, -0.9964f, 0.0248f},
     {0.166f, -0.0259f, -0.0308f, 0.0747f, -0.6903f, -0.7197f},
     {0.166f, 0.0f, -0.044f, 0.0611f, -0.4537f, -0.8891f}},
    {{0.233f, 0.0f, 0.036f, 0.073f, -0.4768f, 0.876f},  // column 8
     {0.233f, -0.0198f, 0.0252f, 0.0958f, -0.817f, 0.5686f},
     {0.233f, -0.03f, -0.0071f, 0.1154f, -0.993f, 0.023f},
     {0.233f, -0.021f, -0.0265f, 0.1029f, -0.7136f, -0.6929f},
     {0.233f, 0.0f, -0.038f, 0.0801f, -0.479f, -0.8742f}},
    {{0.286f, 0.0f, 0.031f, 0.0728f, -0.5219f, 0.8499f},  // column 9
     {0.286f, -0.0152f, 0.0217f, 0.1062f, -0.8463f, 0.5221f},
     {0.286f, -0.023f, -0.0063f, 0.1319f, -0.9911f, 0.0204f},
     {0.286f, -0.0161f, -0.023f, 0.1086f, -0.7534f, -0.6485f},
     {0.286f, 0.0f, -0.033f, 0.0727f, -0.5244f, -0.8484f}},
    {{0.338f, 0.0f, 0.027f, 0.0643f, -0.61f, 0.7898f},  // column 10
     {0.338f, -0.0106f, 0.0188f, 0.1092f, -0.8924f, 0.4377f},
     {0.338f, -0.016f, -0.0056f, 0.1382f, -0.9903f, 0.0162f},
     {0.338f, -0.0112f, -0.0203f, 0.113f, -0.82f, -0.5611f},
     {0.338f, 0.0f, -0.029f, 0.0641f, -0.6125f, -0.7878f}},
    {{0.372f, 0.0f, 0.024f, 0.0607f, -0.7228f, 0.6884f},  // column 11
     {0.376f, -0.0066f, 0.0167f, 0.1164f, -0.9304f, 0.3474f},
     {0.379f, -0.01f, -0.0051f, 0.1447f, -0.9894f, 0.0113f},
     {0.376f, -0.007f, -0.0182f, 0.1222f, -0.8785f, -0.4618f},
     {0.372f, 0.0f, -0.026f, 0.0604f, -0.7262f, -0.6849f}},
};
const MeshGrid<12, 5> kBody =
    Textured(kBodyShape, Project(skin::kBody, {Axis::X, -0.428f, 0.379f}, {Axis::Z, -0.054f, 0.053f}));

// The pointed snout: from its tip back to the body, each column from the lip
// up to the midline of the brow.
constexpr MeshVertex kUpperJawShape[5][4] = {
    {{-0.47f, -0.0036f, -0.012f, -0.5503f, -0.5658f, -0.614f},  // column 0
     {-0.473f, -0.006f, -0.0071f, -0.6775f, -0.7183f, -0.1583f},
     {-0.4715f, -0.0045f, -0.0015f, -0.8457f, -0.2728f, 0.4587f},
     {-0.47f, 0.0f, 0.002f, -0.8896f, -0.056f, 0.4532f}},
    {{-0.4653f, -0.0067f, -0.0134f, -0.4307f, -0.7371f, -0.5207f},  // column 1
     {-0.468f, -0.0112f, -0.0047f, -0.4972f, -0.8599f, -0.1152f},
     {-0.4666f, -0.0084f, 0.0051f, -0.6489f, -0.5663f, 0.5081f},
     {-0.4653f, 0.0f, 0.0113f, -0.7051f, -0.3404f, 0.6221f}},
    {{-0.4558f, -0.009f, -0.0161f, -0.2881f, -0.8325f, -0.4732f},  // column 2
     {-0.458f, -0.0151f, -0.0041f, -0.2773f, -0.9559f, -0.0964f},
     {-0.4569f, -0.0113f, 0.0096f, -0.3498f, -0.7586f, 0.5496f},
     {-0.4558f, 0.0f, 0.0181f, -0.4067f, -0.5251f, 0.7476f}},
    {{-0.4377f, -0.0118f, -0.0212f, -0.2347f, -0.8717f, -0.4302f},  // column 3
     {-0.439f, -0.0197f, -0.0046f, -0.2021f, -0.9757f, -0.0844f},
     {-0.4384f, -0.0147f, 0.0144f, -0.2371f, -0.815f, 0.5287f},
     {-0.4377f, 0.0f, 0.0263f, -0.2858f, -0.5936f, 0.7523f}},
    {{-0.414f, -0.0144f, -0.028f, -0.211f, -0.8939f, -0.3955f},  // column 4
     {-0.414f, -0.024f, -0.0063f, -0.1754f, -0.9816f, -0.076f},
     {-0.414f, -0.018f, 0.0185f, -0.1966f, -0.8424f, 0.5017f},
     {-0.414f, 0.0f, 0.034f, -0.239f, -0.6336f, 0.7358f}},
};
const MeshGrid<5, 4> kUpperJaw =
    Textured(kUpperJawShape, Project(skin::kUpperJaw, {Axis::X, -0.473f, -0.414f}, {Axis::Z, -0.028f, 0.034f}));

// The small lower jaw under the snout: from the lip to the chin's midline.
constexpr MeshVertex kLowerJawShape[5][2] = {
    {{-0.465f, -0.006f, -0.025f, -0.3267f, -0.3333f, -0.8844f},  // column 0
     {-0.463f, 0.0f, -0.028f, -0.5338f, -0.229f, -0.814f}},
    {{-0.461f, -0.0099f, -0.025f, -0.2382f, -0.4381f, -0.8668f},  // column 1
     {-0.4592f, 0.0f, -0.0305f, -0.3107f, -0.4175f, -0.8539f}},
    {{-0.452f, -0.0131f, -0.025f, -0.1287f, -0.4847f, -0.8651f},  // column 2
     {-0.4505f, 0.0f, -0.0325f, -0.1533f, -0.4809f, -0.8633f}},
    {{-0.436f, -0.0166f, -0.025f, -0.0918f, -0.5031f, -0.8593f},  // column 3
     {-0.4351f, 0.0f, -0.0348f, -0.1048f, -0.502f, -0.8585f}},
    {{-0.414f, -0.02f, -0.025f, -0.0803f, -0.5128f, -0.8547f},  // column 4
     {-0.414f, 0.0f, -0.037f, -0.0894f, -0.5124f, -0.8541f}},
};
const MeshGrid<5, 2> kLowerJaw =
    Textured(kLowerJawShape, Project(skin::kLowerJaw, {Axis::X, -0.465f, -0.414f}, {Axis::Z, -0.037f, -0.025f}));

// The dorsal fin, small and rounded, in the middle of the back. Outer
// edge, then root.
constexpr MeshPosition kDorsalFinShape[8][2] = {
    {{0.025f, -0.0005f, 0.07f}, {0.022f, 0.0f, 0.044f}},  // column 0
    {{0.04f, -0.001f, 0.1f}, {0.038f, 0.0f, 0.044f}},  // column 1
    {{0.058f, -0.001f, 0.117f}, {0.055f, 0.0f, 0.043f}},  // column 2
    {{0.076f, -0.001f, 0.119f}, {0.072f, 0.0f, 0.043f}},  // column 3
    {{0.094f, -0.001f, 0.11f}, {0.09f, 0.0f, 0.042f}},  // column 4
    {{0.112f, -0.001f, 0.093f}, {0.108f, 0.0f, 0.041f}},  // column 5
    {{0.13f, -0.001f, 0.072f}, {0.125f, 0.0f, 0.04f}},  // column 6
    {{0.147f, -0.0005f, 0.05f}, {0.142f, 0.0f, 0.039f}},  // column 7
};
const MeshGrid<8, 2> kDorsalFin =
    Textured(kDorsalFinShape, kMidplane, Project(skin::kDorsal, {Axis::X, 0.022f, 0.147f}, {Axis::Z, 0.039f, 0.119f}));

// The -y pectoral fin, a fan low behind the head: its rim from the leading
// edge round to the trailing edge, over its root.
constexpr MeshPosition kPectoralFinShape[9][2] = {
    {{-0.337f, -0.055f, 0.0f}, {-0.33f, -0.03f, -0.028f}},  // column 0
    {{-0.325f, -0.085f, 0.015f}, {-0.325f, -0.03f, -0.0298f}},  // column 1
    {{-0.305f, -0.11f, 0.025f}, {-0.32f, -0.03f, -0.0315f}},  // column 2
    {{-0.282f, -0.125f, 0.027f}, {-0.315f, -0.03f, -0.0333f}},  // column 3
    {{-0.262f, -0.129f, 0.02f}, {-0.31f, -0.03f, -0.035f}},  // column 4
    {{-0.245f, -0.122f, 0.005f}, {-0.305f, -0.03f, -0.0368f}},  // column 5
    {{-0.235f, -0.105f, -0.012f}, {-0.3f, -0.03f, -0.0385f}},  // column 6
    {{-0.24f, -0.08f, -0.028f}, {-0.295f, -0.03f, -0.0403f}},  // column 7
    {{-0.255f, -0.055f, -0.038f}, {-0.29f, -0.03f, -0.042f}},  // column 8
};
const MeshGrid<9, 2> kPectoralFin =
    Textured(kPectoralFinShape, MeshNormal{-0.2726f, -0.5649f, -0.7789f},
             Project(skin::kPectoral, {Axis::X, -0.337f, -0.235f}, {Axis::Z, -0.042f, 0.027f}));

// The -y pelvic fin under the middle of the belly. Rim, then root.
constexpr MeshPosition kPelvicFinShape[8][2] = {
    {{0.03f, -0.025f, -0.055f}, {0.027f, -0.013f, -0.045f}},  // column 0
    {{0.045f, -0.04f, -0.07f}, {0.034f, -0.013f, -0.046f}},  // column 1
    {{0.06f, -0.052f, -0.08f}, {0.041f, -0.013f, -0.046f}},  // column 2
    {{0.075f, -0.059f, -0.086f}, {0.048f, -0.013f, -0.047f}},  // column 3
    {{0.087f, -0.057f, -0.084f}, {0.055f, -0.013f, -0.047f}},  // column 4
    {{0.097f, -0.049f, -0.077f}, {0.062f, -0.013f, -0.048f}},  // column 5
    {{0.104f, -0.038f, -0.067f}, {0.068f, -0.013f, -0.048f}},  // column 6
    {{0.107f, -0.026f, -0.057f}, {0.074f, -0.013f, -0.049f}},  // column 7
};
const MeshGrid<8, 2> kPelvicFin =
    Textured(kPelvicFinShape, MeshNormal{0.0662f, -0.6245f, 0.7782f},
             Project(skin::kPelvic, {Axis::X, 0.027f, 0.107f}, {Axis::Z, -0.086f, -0.045f}));

// The anal fin, from its rear column forward. Outer edge, then root.
constexpr MeshPosition kAnalFinShape[7][2] = {
    {{0.288f, 0.002f, -0.055f}, {0.28f, 0.0f, -0.03f}},  // column 0
    {{0.275f, 0.002f, -0.085f}, {0.262f, 0.0f, -0.032f}},  // column 1
    {{0.258f, 0.002f, -0.108f}, {0.244f, 0.0f, -0.034f}},  // column 2
    {{0.238f, 0.002f, -0.119f}, {0.226f, 0.0f, -0.036f}},  // column 3
    {{0.215f, 0.002f, -0.112f}, {0.208f, 0.0f, -0.038f}},  // column 4
    {{0.193f, 0.002f, -0.09f}, {0.19f, 0.0f, -0.039f}},  // column 5
    {{0.172f, 0.001f, -0.06f}, {0.17f, 0.0f, -0.04f}},  // column 6
};
const MeshGrid<7, 2> kAnalFin =
    Textured(kAnalFinShape, kMidplane, Project(skin::kAnal, {Axis::X, 0.17f, 0.288f}, {Axis::Z, -0.119f, -0.03f}));

// The rounded tail: its rim from the upper tip round to the lower tip, each
// column closing on the tail stem.
constexpr MeshPosition kTailFinShape[13][2] = {
    {{0.445f, 0.0f, 0.078f}, {0.346f, 0.0f, 0.022f}},  // column 0
    {{0.4694f, -0.0005f, 0.0681f}, {0.3427f, 0.0f, 0.0182f}},  // column 1
    {{0.4813f, -0.001f, 0.0582f}, {0.3393f, 0.0f, 0.0143f}},  // column 2
    {{0.4897f, -0.0014f, 0.0483f}, {0.336f, 0.0f, 0.0105f}},  // column 3
    {{0.4955f, -0.0017f, 0.0383f}, {0.3327f, 0.0f, 0.0067f}},  // column 4
    {{0.4989f, -0.0019f, 0.0284f}, {0.3293f, 0.0f, 0.0028f}},  // column 5
    {{0.5f, -0.002f, 0.0185f}, {0.326f, 0.0f, -0.001f}},  // column 6
    {{0.4989f, -0.0019f, 0.0086f}, {0.3293f, 0.0f, -0.0048f}},  // column 7
    {{0.4955f, -0.0017f, -0.0013f}, {0.3327f, 0.0f, -0.0087f}},  // column 8
    {{0.4897f, -0.0014f, -0.0112f}, {0.336f, 0.0f, -0.0125f}},  // column 9
    {{0.4813f, -0.001f, -0.0212f}, {0.3393f, 0.0f, -0.0163f}},  // column 10
    {{0.4694f, -0.0005f, -0.0311f}, {0.3427f, 0.0f, -0.0202f}},  // column 11
    {{0.445f, 0.0f, -0.041f}, {0.346f, 0.0f, -0.024f}},  // column 12
};
const MeshGrid<13, 2> kTailFin =
    Textured(kTailFinShape, kMidplane, Project(skin::kTail, {Axis::X, 0.326f, 0.5f}, {Axis::Z, -0.041f, 0.078f}));

// The -y eye, small and high on the head: rim, inner ring, centre; top,
// rear, bottom, front, top again.
constexpr MeshVertex kEyeShape[5][3] = {
    {{-0.414f, -0.016f, 0.028f, 0.0f, -0.9756f, 0.2195f},  // column 0
     {-0.414f, -0.0235f, 0.0253f, 0.0f, -0.9924f, 0.1228f},
     {-0.414f, -0.025f, 0.022f, 0.0f, -1.0f, 0.0f}},
    {{-0.405f, -0.016f, 0.022f, 0.3198f, -0.9475f, 0.0f},  // column 1
     {-0.4091f, -0.0235f, 0.022f, 0.1825f, -0.9832f, 0.0f},
     {-0.414f, -0.025f, 0.022f, 0.0f, -1.0f, 0.0f}},
    {{-0.414f, -0.016f, 0.013f, 0.0f, -0.9475f, -0.3198f},  // column 2
     {-0.414f, -0.0235f, 0.017f, 0.0f, -0.9832f, -0.1825f},
     {-0.414f, -0.025f, 0.022f, 0.0f, -1.0f, 0.0f}},
    {{-0.421f, -0.016f, 0.022f, -0.2539f, -0.9672f, 0.0f},  // column 3
     {-0.4178f, -0.0235f, 0.022f, -0.1429f, -0.9897f, 0.0f},
     {-0.414f, -0.025f, 0.022f, 0.0f, -1.0f, 0.0f}},
    {{-0.414f, -0.016f, 0.028f, 0.0f, -0.9756f, 0.2195f},  // column 4
     {-0.414f, -0.0235f, 0.0253f, 0.0f, -0.9924f, 0.1228f},
     {-0.414f, -0.025f, 0.022f, 0.0f, -1.0f, 0.0f}},
};
const MeshGrid<5, 3> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.421f, -0.405f}, {Axis::Z, 0.013f, 0.028f}));

// The -y feelers, thin ribbons round the mouth. The front pair reaches
// forward from the snout's tip, its tip first.
constexpr MeshPosition kFeeler1Shape[4][2] = {
    {{-0.5f, -0.016f, -0.014f}, {-0.5f, -0.016f, -0.014f}},  // column 0
    {{-0.488f, -0.012f, -0.0125f}, {-0.488f, -0.0105f, -0.0115f}},  // column 1
    {{-0.475f, -0.008f, -0.011f}, {-0.475f, -0.006f, -0.01f}},  // column 2
    {{-0.461f, -0.004f, -0.0105f}, {-0.461f, -0.002f, -0.009f}},  // column 3
};
const MeshGrid<4, 2> kFeeler1 =
    Textured(kFeeler1Shape, kMidplane, Project(skin::kFeeler1, {Axis::X, -0.5f, -0.461f}, {Axis::Z, -0.014f, -0.009f}));

// The middle pair hangs forward and down from the upper lip, its tip last.
constexpr MeshPosition kFeeler2Shape[4][2] = {
    {{-0.461f, -0.011f, -0.015f}, {-0.461f, -0.009f, -0.018f}},  // column 0
    {{-0.47f, -0.018f, -0.024f}, {-0.468f, -0.016f, -0.026f}},  // column 1
    {{-0.478f, -0.025f, -0.034f}, {-0.477f, -0.023f, -0.035f}},  // column 2
    {{-0.485f, -0.03f, -0.042f}, {-0.485f, -0.03f, -0.042f}},  // column 3
};
const MeshGrid<4, 2> kFeeler2 =
    Textured(kFeeler2Shape, kMidplane,
             Project(skin::kFeeler2, {Axis::X, -0.485f, -0.461f}, {Axis::Z, -0.042f, -0.015f}));

// The rear pair, the longest, hangs out and down from the mouth's corners.
constexpr MeshPosition kFeeler3Shape[4][2] = {
    {{-0.44f, -0.013f, -0.02f}, {-0.441f, -0.011f, -0.023f}},  // column 0
    {{-0.445f, -0.028f, -0.036f}, {-0.446f, -0.026f, -0.038f}},  // column 1
    {{-0.451f, -0.044f, -0.053f}, {-0.451f, -0.042f, -0.055f}},  // column 2
    {{-0.456f, -0.058f, -0.069f}, {-0.456f, -0.058f, -0.069f}},  // column 3
};
const MeshGrid<4, 2> kFeeler3 =
    Textured(kFeeler3Shape, kMidplane, Project(skin::kFeeler3, {Axis::X, -0.456f, -0.44f}, {Axis::Z, -0.069f, -0.02f}));

}  // namespace FishModel11Mesh
