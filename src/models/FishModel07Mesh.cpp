#include "models/FishModel07Mesh.h"

// Each point: position at size 1 and, in the full tables, the normal of the
// stored (-y) side.

namespace FishModel07Mesh {

namespace skin = FishModel07Skin;

// The body, side -y: one row per station, from the ventral midline up over
// the lower flank, the widest point and the upper flank to the dorsal
// midline. The head is deep and the belly full; the tail stem is slim. Its
// skin faces the other way, head to the right, so the back of the body
// keeps clear of the first dorsal fin's rectangle.
constexpr MeshVertex kBodyShape[11][5] = {
    {{-0.285f, 0.0f, -0.053f, -0.281f, -0.2803f, -0.9179f},  // station 0
     {-0.285f, -0.0336f, -0.0427f, -0.1503f, -0.5346f, -0.8316f},
     {-0.285f, -0.042f, -0.026f, -0.1652f, -0.9861f, 0.0173f},
     {-0.285f, -0.0328f, 0.0052f, -0.4298f, -0.7024f, 0.5673f},
     {-0.285f, 0.0f, 0.026f, -0.577f, -0.4378f, 0.6895f}},
    {{-0.236f, 0.0f, -0.068f, -0.2341f, -0.4438f, -0.865f},  // station 1
     {-0.236f, -0.04f, -0.0475f, -0.0867f, -0.731f, -0.6768f},
     {-0.236f, -0.05f, -0.014f, -0.085f, -0.9963f, 0.0121f},
     {-0.236f, -0.039f, 0.0346f, -0.3206f, -0.806f, 0.4975f},
     {-0.236f, 0.0f, 0.067f, -0.4958f, -0.5549f, 0.668f}},
    {{-0.2f, 0.0f, -0.076f, -0.1405f, -0.5923f, -0.7933f},  // station 2
     {-0.188f, -0.04f, -0.0483f, -0.0511f, -0.8278f, -0.5586f},
     {-0.188f, -0.05f, -0.003f, -0.0326f, -0.9994f, 0.0094f},
     {-0.188f, -0.039f, 0.0576f, -0.1271f, -0.8889f, 0.4401f},
     {-0.188f, 0.0f, 0.098f, -0.2053f, -0.7041f, 0.6797f}},
    {{-0.14f, 0.0f, -0.085f, -0.0661f, -0.6047f, -0.7937f},  // station 3
     {-0.14f, -0.0424f, -0.0527f, -0.0386f, -0.8479f, -0.5287f},
     {-0.14f, -0.053f, 0.0f, -0.0152f, -0.9998f, 0.0096f},
     {-0.14f, -0.0413f, 0.0576f, 0.0233f, -0.8752f, 0.4832f},
     {-0.14f, 0.0f, 0.096f, 0.0885f, -0.6779f, 0.7298f}},
    {{-0.056f, 0.0f, -0.088f, -0.014f, -0.6177f, -0.7863f},  // station 4
     {-0.056f, -0.0416f, -0.0553f, 0.014f, -0.8556f, -0.5174f},
     {-0.056f, -0.052f, -0.002f, 0.0359f, -0.9993f, 0.01f},
     {-0.056f, -0.0406f, 0.0484f, 0.0829f, -0.8473f, 0.5245f},
     {-0.056f, 0.0f, 0.082f, 0.1318f, -0.6324f, 0.7634f}},
    {{0.028f, 0.0f, -0.088f, 0.0f, -0.6472f, -0.7623f},  // station 5
     {0.028f, -0.0376f, -0.0561f, 0.0616f, -0.871f, -0.4874f},
     {0.028f, -0.047f, -0.004f, 0.0945f, -0.9955f, 0.0099f},
     {0.028f, -0.0367f, 0.0386f, 0.1189f, -0.8279f, 0.5481f},
     {0.028f, 0.0f, 0.067f, 0.1253f, -0.6076f, 0.7843f}},
    {{0.113f, 0.0f, -0.088f, 0.1265f, -0.7285f, -0.6733f},  // station 6
     {0.113f, -0.0288f, -0.0568f, 0.1417f, -0.9064f, -0.3979f},
     {0.113f, -0.036f, -0.006f, 0.1315f, -0.9913f, 0.0082f},
     {0.113f, -0.0281f, 0.0306f, 0.1394f, -0.8528f, 0.5033f},
     {0.113f, 0.0f, 0.055f, 0.1241f, -0.6508f, 0.749f}},
    {{0.209f, 0.0f, -0.054f, 0.232f, -0.6919f, -0.6837f},  // station 7
     {0.209f, -0.0184f, -0.0354f, 0.1707f, -0.892f, -0.4187f},
     {0.209f, -0.023f, -0.005f, 0.1123f, -0.9936f, 0.0082f},
     {0.209f, -0.0179f, 0.0202f, 0.1255f, -0.8702f, 0.4765f},
     {0.209f, 0.0f, 0.037f, 0.1292f, -0.6778f, 0.7238f}},
    {{0.281f, 0.0f, -0.031f, 0.167f, -0.5938f, -0.7871f},  // station 8
     {0.281f, -0.0136f, -0.0207f, 0.129f, -0.8392f, -0.5284f},
     {0.281f, -0.017f, -0.004f, 0.0906f, -0.9958f, 0.0099f},
     {0.281f, -0.0133f, 0.0134f, 0.1103f, -0.8574f, 0.5026f},
     {0.281f, 0.0f, 0.025f, 0.1189f, -0.6538f, 0.7473f}},
    {{0.341f, 0.0f, -0.026f, 0.0767f, -0.6517f, -0.7546f},  // station 9
     {0.341f, -0.0088f, -0.0184f, 0.1333f, -0.8684f, -0.4776f},
     {0.341f, -0.011f, -0.006f, 0.1424f, -0.9898f, 0.0085f},
     {0.341f, -0.0086f, 0.0072f, 0.126f, -0.8873f, 0.4436f},
     {0.341f, 0.0f, 0.016f, 0.0767f, -0.7139f, 0.696f}},
    {{0.399f, 0.0f, -0.019f, 0.0f, -1.0f, 0.0f},  // station 10
     {0.399f, 0.0f, -0.0125f, 0.15f, -0.9887f, 0.0f},
     {0.399f, 0.0f, -0.002f, 0.1863f, -0.9825f, 0.0f},
     {0.399f, 0.0f, 0.0064f, 0.1463f, -0.9892f, 0.0f},
     {0.399f, 0.0f, 0.012f, 0.0f, -1.0f, 0.0f}},
};
const MeshGrid<11, 5> kBody =
    Textured(kBodyShape, Project(skin::kBody, {Axis::X, 0.399f, -0.285f}, {Axis::Z, -0.088f, 0.098f}));

// The long, blunt snout overhanging the chin: from the snout's tip back to
// the body, each column from the lip line over the cheek to the midline of
// the brow.
constexpr MeshVertex kUpperJawShape[7][3] = {
    {{-0.497f, -0.0121f, -0.0115f, -0.9395f, -0.0555f, -0.3381f},  // column 0
     {-0.5f, -0.0115f, -0.0033f, -0.9107f, -0.2895f, 0.2946f},
     {-0.496f, 0.0f, 0.0035f, -0.9168f, 0.0912f, 0.3887f}},
    {{-0.4944f, -0.0214f, -0.0172f, -0.9f, -0.4162f, -0.1298f},  // column 1
     {-0.497f, -0.0203f, -0.0026f, -0.7699f, -0.4839f, 0.416f},
     {-0.4935f, 0.0f, 0.0093f, -0.7493f, -0.2354f, 0.6189f}},
    {{-0.4884f, -0.0278f, -0.021f, -0.4608f, -0.8872f, 0.0253f},  // column 2
     {-0.49f, -0.0264f, -0.0021f, -0.3495f, -0.7262f, 0.5921f},
     {-0.4878f, 0.0f, 0.0134f, -0.3033f, -0.4633f, 0.8327f}},
    {{-0.475f, -0.0316f, -0.0231f, -0.1134f, -0.9909f, 0.0728f},  // column 3
     {-0.475f, -0.03f, -0.0016f, -0.1003f, -0.774f, 0.6252f},
     {-0.475f, 0.0f, 0.016f, -0.0804f, -0.5042f, 0.8598f}},
    {{-0.44f, -0.0335f, -0.0236f, -0.0534f, -0.9959f, 0.0731f},  // column 4
     {-0.44f, -0.0318f, -0.0008f, -0.0542f, -0.7768f, 0.6274f},
     {-0.44f, 0.0f, 0.0179f, -0.0452f, -0.5054f, 0.8617f}},
    {{-0.37f, -0.0374f, -0.0247f, -0.0534f, -0.9959f, 0.0731f},  // column 5
     {-0.37f, -0.0355f, 0.0007f, -0.0542f, -0.7768f, 0.6274f},
     {-0.37f, 0.0f, 0.0215f, -0.0452f, -0.5054f, 0.8617f}},
    {{-0.285f, -0.042f, -0.026f, -0.0534f, -0.9959f, 0.0731f},  // column 6
     {-0.285f, -0.0399f, 0.0026f, -0.0542f, -0.7768f, 0.6274f},
     {-0.285f, 0.0f, 0.026f, -0.0452f, -0.5054f, 0.8617f}},
};
const MeshGrid<7, 3> kUpperJaw =
    Textured(kUpperJawShape, Project(skin::kUpperJaw, {Axis::X, -0.5f, -0.285f}, {Axis::Z, -0.026f, 0.026f}));

// The lower jaw, set back under the snout: from the lip down to the chin's
// midline.
constexpr MeshVertex kLowerJawShape[6][3] = {
    {{-0.396f, -0.0125f, -0.02f, -0.8451f, -0.5004f, 0.1879f},  // column 0
     {-0.398f, -0.011f, -0.025f, -0.7102f, -0.4042f, -0.5763f},
     {-0.395f, 0.0f, -0.03f, -0.8702f, 0.0134f, -0.4926f}},
    {{-0.392f, -0.0194f, -0.0203f, -0.5583f, -0.7824f, -0.276f},  // column 1
     {-0.392f, -0.0165f, -0.0286f, -0.4898f, -0.5333f, -0.6897f},
     {-0.392f, 0.0f, -0.0353f, -0.4661f, -0.3352f, -0.8188f}},
    {{-0.378f, -0.025f, -0.0211f, -0.2931f, -0.8979f, -0.3285f},  // column 2
     {-0.378f, -0.0212f, -0.0313f, -0.2706f, -0.5754f, -0.7718f},
     {-0.378f, 0.0f, -0.0397f, -0.2181f, -0.3583f, -0.9078f}},
    {{-0.355f, -0.0307f, -0.0223f, -0.2085f, -0.9134f, -0.3496f},  // column 3
     {-0.355f, -0.0261f, -0.0343f, -0.1913f, -0.5697f, -0.7993f},
     {-0.355f, 0.0f, -0.0442f, -0.1504f, -0.349f, -0.925f}},
    {{-0.32f, -0.037f, -0.0241f, -0.1667f, -0.9141f, -0.3697f},  // column 4
     {-0.32f, -0.0315f, -0.0379f, -0.1519f, -0.5526f, -0.8195f},
     {-0.32f, 0.0f, -0.0491f, -0.1177f, -0.3339f, -0.9352f}},
    {{-0.285f, -0.042f, -0.026f, -0.1498f, -0.9102f, -0.3861f},  // column 5
     {-0.285f, -0.0357f, -0.0409f, -0.1356f, -0.5358f, -0.8334f},
     {-0.285f, 0.0f, -0.053f, -0.1047f, -0.3204f, -0.9415f}},
};
const MeshGrid<6, 3> kLowerJaw =
    Textured(kLowerJawShape, Project(skin::kLowerJaw, {Axis::X, -0.398f, -0.285f}, {Axis::Z, -0.053f, -0.02f}));

// The first dorsal fin: a tall, rounded front over the shoulders and a low
// trailing membrane. Outer edge, then root.
constexpr MeshPosition kDorsalFinShape[7][2] = {
    {{-0.205f, -0.002f, 0.13f}, {-0.212f, 0.0f, 0.08f}},  // column 0
    {{-0.185f, -0.004f, 0.17f}, {-0.19f, 0.0f, 0.094f}},  // column 1
    {{-0.16f, -0.006f, 0.185f}, {-0.165f, 0.0f, 0.093f}},  // column 2
    {{-0.125f, -0.005f, 0.175f}, {-0.14f, 0.0f, 0.092f}},  // column 3
    {{-0.07f, -0.004f, 0.125f}, {-0.09f, 0.0f, 0.083f}},  // column 4
    {{0.02f, -0.002f, 0.074f}, {0.0f, 0.0f, 0.068f}},  // column 5
    {{0.102f, -0.001f, 0.058f}, {0.09f, 0.0f, 0.056f}},  // column 6
};
const MeshGrid<7, 2> kDorsalFin =
    Textured(kDorsalFinShape, kMidplane, Project(skin::kDorsal, {Axis::X, -0.212f, 0.102f}, {Axis::Z, 0.056f, 0.185f}));

// The second dorsal fin, low and long over the rear body.
constexpr MeshPosition kSecondDorsalFinShape[4][2] = {
    {{0.108f, -0.001f, 0.062f}, {0.101f, 0.0f, 0.054f}},  // column 0
    {{0.135f, -0.002f, 0.067f}, {0.14f, 0.0f, 0.049f}},  // column 1
    {{0.175f, -0.002f, 0.063f}, {0.175f, 0.0f, 0.043f}},  // column 2
    {{0.212f, -0.001f, 0.044f}, {0.216f, 0.0f, 0.036f}},  // column 3
};
const MeshGrid<4, 2> kSecondDorsalFin =
    Textured(kSecondDorsalFinShape, kMidplane,
             Project(skin::kSecondDorsal, {Axis::X, 0.101f, 0.216f}, {Axis::Z, 0.036f, 0.067f}));

// The third dorsal fin, a small rounded flag before the tail stem.
constexpr MeshPosition kThirdDorsalFinShape[6][2] = {
    {{0.236f, -0.0005f, 0.04f}, {0.233f, 0.0f, 0.033f}},  // column 0
    {{0.247f, -0.001f, 0.054f}, {0.245f, 0.0f, 0.031f}},  // column 1
    {{0.259f, -0.001f, 0.057f}, {0.257f, 0.0f, 0.029f}},  // column 2
    {{0.272f, -0.001f, 0.052f}, {0.27f, 0.0f, 0.027f}},  // column 3
    {{0.288f, -0.001f, 0.04f}, {0.287f, 0.0f, 0.024f}},  // column 4
    {{0.3f, -0.0005f, 0.027f}, {0.303f, 0.0f, 0.022f}},  // column 5
};
const MeshGrid<6, 2> kThirdDorsalFin = Textured(
    kThirdDorsalFinShape, kMidplane, Project(skin::kThirdDorsal, {Axis::X, 0.233f, 0.303f}, {Axis::Z, 0.022f, 0.057f}));

// The -y pectoral fin, a rounded paddle held out flat from low on the
// flank: columns from the root to the tip, leading edge then trailing edge.
constexpr MeshPosition kPectoralFinShape[7][2] = {
    {{-0.175f, -0.045f, -0.027f}, {-0.14f, -0.041f, -0.032f}},  // column 0
    {{-0.19f, -0.0642f, -0.0308f}, {-0.11f, -0.0608f, -0.0358f}},  // column 1
    {{-0.197f, -0.0833f, -0.0347f}, {-0.09f, -0.0807f, -0.0397f}},  // column 2
    {{-0.195f, -0.1025f, -0.0385f}, {-0.075f, -0.1005f, -0.0435f}},  // column 3
    {{-0.185f, -0.1217f, -0.0423f}, {-0.065f, -0.1203f, -0.0473f}},  // column 4
    {{-0.17f, -0.1408f, -0.0462f}, {-0.07f, -0.1402f, -0.0512f}},  // column 5
    {{-0.15f, -0.16f, -0.05f}, {-0.1f, -0.16f, -0.055f}},  // column 6
};
const MeshGrid<7, 2> kPectoralFin =
    Textured(kPectoralFinShape, MeshNormal{0.044f, -0.1867f, 0.9814f},
             Project(skin::kPectoral, {Axis::X, -0.197f, -0.065f}, {Axis::Y, -0.16f, -0.045f}));

// The -y pelvic fin under the throat, ahead of the pectorals, swept back
// into a long ray. Outer edge, then root.
constexpr MeshPosition kPelvicFinShape[4][2] = {
    {{-0.179f, -0.014f, -0.09f}, {-0.17f, -0.01f, -0.077f}},  // column 0
    {{-0.15f, -0.018f, -0.105f}, {-0.158f, -0.01f, -0.078f}},  // column 1
    {{-0.11f, -0.021f, -0.115f}, {-0.146f, -0.01f, -0.079f}},  // column 2
    {{-0.068f, -0.02f, -0.122f}, {-0.135f, -0.01f, -0.08f}},  // column 3
};
const MeshGrid<4, 2> kPelvicFin =
    Textured(kPelvicFinShape, MeshNormal{0.0328f, -0.9556f, 0.2928f},
             Project(skin::kPelvic, {Axis::X, -0.179f, -0.068f}, {Axis::Z, -0.122f, -0.077f}));

// The anal fin under the rear body. Outer edge, then root.
constexpr MeshPosition kAnalFinShape[7][2] = {
    {{0.078f, 0.001f, -0.1f}, {0.075f, 0.001f, -0.084f}},  // column 0
    {{0.095f, 0.002f, -0.135f}, {0.092f, 0.001f, -0.083f}},  // column 1
    {{0.115f, 0.002f, -0.151f}, {0.11f, 0.001f, -0.081f}},  // column 2
    {{0.135f, 0.002f, -0.148f}, {0.127f, 0.001f, -0.078f}},  // column 3
    {{0.152f, 0.002f, -0.135f}, {0.145f, 0.001f, -0.074f}},  // column 4
    {{0.168f, 0.002f, -0.11f}, {0.162f, 0.001f, -0.069f}},  // column 5
    {{0.18f, 0.001f, -0.075f}, {0.18f, 0.001f, -0.063f}},  // column 6
};
const MeshGrid<7, 2> kAnalFin =
    Textured(kAnalFinShape, kMidplane, Project(skin::kAnal, {Axis::X, 0.075f, 0.18f}, {Axis::Z, -0.151f, -0.063f}));

// The square tail: its rim from the upper tip round to the lower tip, each
// column closing on the tail stem.
constexpr MeshPosition kTailFinShape[14][2] = {
    {{0.47f, 0.0f, 0.148f}, {0.329f, 0.0f, 0.018f}},  // column 0
    {{0.492f, 0.0f, 0.122f}, {0.3321f, 0.0f, 0.0146f}},  // column 1
    {{0.5f, 0.0f, 0.092f}, {0.3352f, 0.0f, 0.0112f}},  // column 2
    {{0.499f, 0.0f, 0.062f}, {0.3382f, 0.0f, 0.0078f}},  // column 3
    {{0.497f, 0.0f, 0.036f}, {0.3413f, 0.0f, 0.0045f}},  // column 4
    {{0.495f, 0.0f, 0.012f}, {0.3444f, 0.0f, 0.0011f}},  // column 5
    {{0.494f, 0.0f, -0.012f}, {0.3475f, 0.0f, -0.0023f}},  // column 6
    {{0.494f, 0.0f, -0.037f}, {0.3475f, 0.0f, -0.0057f}},  // column 7
    {{0.495f, 0.0f, -0.062f}, {0.3444f, 0.0f, -0.0091f}},  // column 8
    {{0.497f, 0.0f, -0.09f}, {0.3413f, 0.0f, -0.0125f}},  // column 9
    {{0.5f, 0.0f, -0.12f}, {0.3382f, 0.0f, -0.0158f}},  // column 10
    {{0.5f, 0.0f, -0.15f}, {0.3352f, 0.0f, -0.0192f}},  // column 11
    {{0.492f, 0.0f, -0.172f}, {0.3321f, 0.0f, -0.0226f}},  // column 12
    {{0.47f, 0.0f, -0.185f}, {0.329f, 0.0f, -0.026f}},  // column 13
};
const MeshGrid<14, 2> kTailFin =
    Textured(kTailFinShape, kMidplane, Project(skin::kTail, {Axis::X, 0.329f, 0.5f}, {Axis::Z, -0.185f, 0.148f}));

// The -y eye high on the snout's side: rim on the head, inner ring, centre;
// top, rear, bottom, front, top again.
constexpr MeshVertex kEyeShape[5][3] = {
    {{-0.295f, -0.036f, 0.011f, 0.0f, -0.9733f, 0.2294f},  // column 0
     {-0.295f, -0.0415f, 0.006f, 0.0f, -0.9917f, 0.1286f},
     {-0.295f, -0.041f, 0.0f, 0.0f, -1.0f, 0.0f}},
    {{-0.281f, -0.036f, 0.0f, 0.2873f, -0.9578f, 0.0f},  // column 1
     {-0.2873f, -0.0415f, 0.0f, 0.1628f, -0.9867f, 0.0f},
     {-0.295f, -0.041f, 0.0f, 0.0f, -1.0f, 0.0f}},
    {{-0.295f, -0.036f, -0.014f, 0.0f, -0.9578f, -0.2873f},  // column 2
     {-0.295f, -0.0415f, -0.0077f, 0.0f, -0.9867f, -0.1628f},
     {-0.295f, -0.041f, 0.0f, 0.0f, -1.0f, 0.0f}},
    {{-0.305f, -0.036f, 0.0f, -0.2095f, -0.9778f, 0.0f},  // column 3
     {-0.3005f, -0.0415f, 0.0f, -0.117f, -0.9931f, 0.0f},
     {-0.295f, -0.041f, 0.0f, 0.0f, -1.0f, 0.0f}},
    {{-0.295f, -0.036f, 0.011f, 0.0f, -0.9733f, 0.2294f},  // column 4
     {-0.295f, -0.0415f, 0.006f, 0.0f, -0.9917f, 0.1286f},
     {-0.295f, -0.041f, 0.0f, 0.0f, -1.0f, 0.0f}},
};
const MeshGrid<5, 3> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.305f, -0.281f}, {Axis::Z, -0.014f, 0.011f}));

}  // namespace FishModel07Mesh
