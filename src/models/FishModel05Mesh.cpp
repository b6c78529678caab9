#include "models/FishModel05Mesh.h"

// Each point: position at size 1 and, in the full tables, the normal of the
// stored (-y) side.

namespace FishModel05Mesh {

namespace skin = FishModel05Skin;

// The body, side -y: one row per station (column j on segment j), from the
// dorsal line down to the ventral line. The +y side mirrors it.
constexpr MeshVertex kBodyShape[10][5] = {
    {{-0.374f, 0.0f, 0.076f, -0.3051f, -0.4599f, 0.8339f},  // column 0
     {-0.3763f, -0.0554f, 0.0446f, -0.2286f, -0.7176f, 0.6578f},
     {-0.377f, -0.071f, -0.0025f, -0.1622f, -0.9866f, 0.015f},
     {-0.3764f, -0.0568f, -0.0496f, -0.2527f, -0.7127f, -0.6543f},
     {-0.374f, 0.0f, -0.081f, -0.3343f, -0.4451f, -0.8307f}},
    {{-0.292f, 0.0f, 0.106f, -0.2296f, -0.5382f, 0.8109f},  // column 1
     {-0.292f, -0.0663f, 0.062f, -0.159f, -0.7812f, 0.6037f},
     {-0.292f, -0.085f, -0.004f, -0.0886f, -0.996f, 0.0128f},
     {-0.292f, -0.068f, -0.07f, -0.1428f, -0.7832f, -0.6052f},
     {-0.292f, 0.0f, -0.114f, -0.2078f, -0.5314f, -0.8212f}},
    {{-0.208f, 0.0f, 0.123f, -0.0755f, -0.5897f, 0.8041f},  // column 2
     {-0.208f, -0.0671f, 0.0738f, -0.0193f, -0.8194f, 0.5729f},
     {-0.208f, -0.086f, 0.0f, 0.0327f, -0.9994f, 0.0116f},
     {-0.208f, -0.0688f, -0.0738f, 0.0224f, -0.8193f, -0.5729f},
     {-0.208f, 0.0f, -0.123f, -0.018f, -0.5816f, -0.8133f}},
    {{-0.111f, 0.0f, 0.123f, 0.0378f, -0.6157f, 0.7871f},  // column 3
     {-0.111f, -0.0616f, 0.0748f, 0.0788f, -0.8337f, 0.5466f},
     {-0.111f, -0.079f, 0.0025f, 0.0957f, -0.9953f, 0.0109f},
     {-0.111f, -0.0632f, -0.0698f, 0.0778f, -0.8338f, -0.5466f},
     {-0.111f, 0.0f, -0.118f, 0.0344f, -0.6061f, -0.7947f}},
    {{0.0f, 0.0f, 0.113f, 0.0942f, -0.6585f, 0.7467f},  // column 4
     {0.0f, -0.0515f, 0.0676f, 0.1326f, -0.8568f, 0.4982f},
     {0.0f, -0.066f, -0.0005f, 0.1299f, -0.9915f, 0.0096f},
     {0.0f, -0.0528f, -0.0686f, 0.0971f, -0.8604f, -0.5003f},
     {0.0f, 0.0f, -0.114f, 0.0375f, -0.6515f, -0.7577f}},
    {{0.111f, 0.0f, 0.095f, 0.1679f, -0.7093f, 0.6847f},  // column 5
     {0.111f, -0.039f, 0.0546f, 0.1731f, -0.8827f, 0.437f},
     {0.111f, -0.05f, -0.006f, 0.1522f, -0.9883f, 0.0082f},
     {0.111f, -0.04f, -0.0666f, 0.1615f, -0.8844f, -0.4378f},
     {0.111f, 0.0f, -0.107f, 0.1472f, -0.7029f, -0.6959f}},
    {{0.208f, 0.0f, 0.062f, 0.2093f, -0.6899f, 0.693f},  // column 6
     {0.208f, -0.0265f, 0.0356f, 0.1957f, -0.8718f, 0.4491f},
     {0.208f, -0.034f, -0.004f, 0.1741f, -0.9847f, 0.0085f},
     {0.208f, -0.0272f, -0.0436f, 0.2276f, -0.8656f, -0.4459f},
     {0.208f, 0.0f, -0.07f, 0.2565f, -0.6732f, -0.6936f}},
    {{0.303f, 0.0f, 0.037f, 0.0301f, -0.7598f, 0.6495f},  // column 7
     {0.303f, -0.0125f, 0.0224f, 0.1093f, -0.9104f, 0.3991f},
     {0.303f, -0.016f, 0.0005f, 0.1439f, -0.9896f, 0.0072f},
     {0.303f, -0.0128f, -0.0214f, 0.1379f, -0.9071f, -0.3976f},
     {0.303f, 0.0f, -0.036f, 0.074f, -0.7499f, -0.6574f}},
    {{0.359f, 0.0f, 0.055f, -0.0323f, -0.9171f, 0.3974f},  // column 8
     {0.359f, -0.0094f, 0.0334f, 0.133f, -0.9675f, 0.215f},
     {0.359f, -0.012f, 0.001f, 0.1791f, -0.9838f, 0.0036f},
     {0.359f, -0.0096f, -0.0314f, 0.1098f, -0.9703f, -0.2156f},
     {0.359f, 0.0f, -0.053f, -0.0847f, -0.9105f, -0.4047f}},
    {{0.389f, 0.0f, 0.044f, 0.0f, -1.0f, 0.0f},  // column 9
     {0.3906f, 0.0f, 0.0244f, 0.2874f, -0.9577f, 0.0117f},
     {0.391f, 0.0f, -0.005f, 0.3512f, -0.9363f, 0.0002f},
     {0.3906f, 0.0f, -0.0344f, 0.2896f, -0.9571f, -0.0118f},
     {0.389f, 0.0f, -0.054f, 0.0f, -1.0f, 0.0f}},
};
const MeshGrid<10, 5> kBody =
    Textured(kBodyShape, Project(skin::kBody, {Axis::X, -0.377f, 0.391f}, {Axis::Z, -0.123f, 0.123f}));

// The upper jaw, side -y, from the tip back: the snout's ridge, its side and
// the mouth's edge.
constexpr MeshVertex kUpperJawShape[5][3] = {
    {{-0.47f, 0.0f, 0.005f, -0.6119f, -0.3829f, 0.6921f},  // column 0
     {-0.47f, -0.0248f, -0.0088f, -0.6228f, -0.652f, 0.4324f},
     {-0.4652f, -0.0211f, -0.02f, -0.6419f, -0.6046f, -0.4716f}},
    {{-0.4469f, 0.0f, 0.0254f, -0.5627f, -0.4671f, 0.6821f},  // column 1
     {-0.4462f, -0.0449f, -0.0048f, -0.5246f, -0.7194f, 0.4552f},
     {-0.4422f, -0.0382f, -0.0295f, -0.5581f, -0.7728f, -0.3022f}},
    {{-0.4239f, 0.0f, 0.043f, -0.4969f, -0.5563f, 0.666f},  // column 2
     {-0.4225f, -0.0553f, -0.0021f, -0.3688f, -0.8156f, 0.4459f},
     {-0.4191f, -0.047f, -0.039f, -0.4025f, -0.8847f, -0.235f}},
    {{-0.4008f, 0.0f, 0.0598f, -0.4582f, -0.6153f, 0.6414f},  // column 3
     {-0.3987f, -0.0637f, 0.0002f, -0.3197f, -0.8531f, 0.4123f},
     {-0.3961f, -0.0541f, -0.0485f, -0.347f, -0.9167f, -0.1983f}},
    {{-0.3778f, 0.0f, 0.076f, -0.433f, -0.6575f, 0.6166f},  // column 4
     {-0.3749f, -0.071f, 0.0023f, -0.3019f, -0.8732f, 0.3826f},
     {-0.373f, -0.0603f, -0.058f, -0.3227f, -0.9303f, -0.1745f}},
};
const MeshGrid<5, 3> kUpperJaw =
    Textured(kUpperJawShape, Project(skin::kUpperJaw, {Axis::X, -0.47f, -0.373f}, {Axis::Z, -0.058f, 0.076f}));

// The lower jaw, side -y, jutting past the upper: lip, side, chin midline.
constexpr MeshVertex kLowerJawShape[5][3] = {
    {{-0.4933f, -0.016f, 0.0f, -0.5897f, -0.7812f, 0.205f},  // column 0
     {-0.4961f, -0.0178f, -0.015f, -0.6232f, -0.6883f, -0.3713f},
     {-0.499f, 0.0f, -0.02f, -0.4788f, -0.3088f, -0.8218f}},
    {{-0.4632f, -0.0368f, 0.007f, -0.4889f, -0.8563f, 0.1663f},  // column 1
     {-0.4661f, -0.0409f, -0.0225f, -0.5263f, -0.6871f, -0.5008f},
     {-0.4689f, 0.0f, -0.0375f, -0.45f, -0.3352f, -0.8278f}},
    {{-0.4331f, -0.0476f, 0.014f, -0.3333f, -0.9333f, 0.1339f},  // column 2
     {-0.436f, -0.0529f, -0.03f, -0.4009f, -0.7616f, -0.5091f},
     {-0.4389f, 0.0f, -0.0527f, -0.4084f, -0.3785f, -0.8306f}},
    {{-0.4031f, -0.0563f, 0.021f, -0.2849f, -0.9515f, 0.1157f},  // column 3
     {-0.4059f, -0.0626f, -0.0375f, -0.361f, -0.7962f, -0.4855f},
     {-0.4088f, 0.0f, -0.0671f, -0.3888f, -0.4084f, -0.8259f}},
    {{-0.373f, -0.0639f, 0.028f, -0.2663f, -0.9583f, 0.1037f},  // column 4
     {-0.3759f, -0.071f, -0.045f, -0.3446f, -0.8176f, -0.4612f},
     {-0.3787f, 0.0f, -0.081f, -0.3791f, -0.4306f, -0.8191f}},
};
const MeshGrid<5, 3> kLowerJaw =
    Textured(kLowerJawShape, Project(skin::kLowerJaw, {Axis::X, -0.499f, -0.373f}, {Axis::Z, -0.081f, 0.028f}));

// The spiny dorsal fin: ray tips and notches alternate.
constexpr MeshPosition kDorsalFinShape[18][2] = {
    {{-0.1852f, 0.0f, 0.2093f}, {-0.201f, 0.0f, 0.113f}},  // column 0
    {{-0.1687f, 0.0f, 0.2033f}, {-0.1838f, 0.0f, 0.113f}},  // column 1
    {{-0.1522f, 0.0f, 0.2202f}, {-0.1666f, 0.0f, 0.113f}},  // column 2
    {{-0.1358f, 0.0f, 0.2105f}, {-0.1495f, 0.0f, 0.113f}},  // column 3
    {{-0.1193f, 0.0f, 0.224f}, {-0.1323f, 0.0f, 0.113f}},  // column 4
    {{-0.1028f, 0.0f, 0.211f}, {-0.1151f, 0.0f, 0.113f}},  // column 5
    {{-0.0863f, 0.0f, 0.2214f}, {-0.0979f, 0.0f, 0.1118f}},  // column 6
    {{-0.0698f, 0.0f, 0.2055f}, {-0.0807f, 0.0f, 0.1103f}},  // column 7
    {{-0.0533f, 0.0f, 0.2132f}, {-0.0636f, 0.0f, 0.1087f}},  // column 8
    {{-0.0369f, 0.0f, 0.1948f}, {-0.0464f, 0.0f, 0.1072f}},  // column 9
    {{-0.0204f, 0.0f, 0.2003f}, {-0.0292f, 0.0f, 0.1056f}},  // column 10
    {{-0.0039f, 0.0f, 0.18f}, {-0.012f, 0.0f, 0.1041f}},  // column 11
    {{0.0126f, 0.0f, 0.1838f}, {0.0052f, 0.0f, 0.1022f}},  // column 12
    {{0.0291f, 0.0f, 0.1622f}, {0.0223f, 0.0f, 0.102f}},  // column 13
    {{0.0456f, 0.0f, 0.1649f}, {0.0395f, 0.0f, 0.102f}},  // column 14
    {{0.062f, 0.0f, 0.1425f}, {0.0567f, 0.0f, 0.102f}},  // column 15
    {{0.0785f, 0.0f, 0.1447f}, {0.0739f, 0.0f, 0.102f}},  // column 16
    {{0.095f, 0.0f, 0.122f}, {0.0911f, 0.0f, 0.102f}},  // column 17
};
const MeshGrid<18, 2> kDorsalFin =
    Textured(kDorsalFinShape, kMidplane,
             Project(skin::kSpinyDorsal, {Axis::X, -0.201f, 0.095f}, {Axis::Z, 0.102f, 0.224f}));

// Variant 3's spiny dorsal fin, longer and taller.
constexpr MeshPosition kDorsalFinTallShape[18][2] = {
    {{-0.2851f, 0.0f, 0.2411f}, {-0.301f, 0.0f, 0.0927f}},  // column 0
    {{-0.26f, 0.0f, 0.2342f}, {-0.2752f, 0.0f, 0.0994f}},  // column 1
    {{-0.2349f, 0.0f, 0.2672f}, {-0.2493f, 0.0f, 0.1046f}},  // column 2
    {{-0.2098f, 0.0f, 0.2509f}, {-0.2235f, 0.0f, 0.1099f}},  // column 3
    {{-0.1846f, 0.0f, 0.276f}, {-0.1977f, 0.0f, 0.113f}},  // column 4
    {{-0.1595f, 0.0f, 0.2529f}, {-0.1719f, 0.0f, 0.113f}},  // column 5
    {{-0.1344f, 0.0f, 0.272f}, {-0.146f, 0.0f, 0.113f}},  // column 6
    {{-0.1093f, 0.0f, 0.2437f}, {-0.1202f, 0.0f, 0.113f}},  // column 7
    {{-0.0841f, 0.0f, 0.2582f}, {-0.0944f, 0.0f, 0.1115f}},  // column 8
    {{-0.059f, 0.0f, 0.2259f}, {-0.0686f, 0.0f, 0.1092f}},  // column 9
    {{-0.0339f, 0.0f, 0.237f}, {-0.0427f, 0.0f, 0.1069f}},  // column 10
    {{-0.0088f, 0.0f, 0.2018f}, {-0.0169f, 0.0f, 0.1045f}},  // column 11
    {{0.0164f, 0.0f, 0.2106f}, {0.0089f, 0.0f, 0.1016f}},  // column 12
    {{0.0415f, 0.0f, 0.1736f}, {0.0347f, 0.0f, 0.0974f}},  // column 13
    {{0.0666f, 0.0f, 0.181f}, {0.0606f, 0.0f, 0.0932f}},  // column 14
    {{0.0917f, 0.0f, 0.1431f}, {0.0864f, 0.0f, 0.092f}},  // column 15
    {{0.1169f, 0.0f, 0.15f}, {0.1122f, 0.0f, 0.092f}},  // column 16
    {{0.142f, 0.0f, 0.112f}, {0.138f, 0.0f, 0.092f}},  // column 17
};
const MeshGrid<18, 2> kDorsalFinTall =
    Textured(kDorsalFinTallShape, kMidplane,
             Project(skin::kSpinyDorsal, {Axis::X, -0.301f, 0.142f}, {Axis::Z, 0.092f, 0.276f}));

// The soft dorsal fin behind it, its rays sweeping back.
constexpr MeshPosition kSecondDorsalFinShape[8][2] = {
    {{0.073f, 0.0f, 0.1371f}, {0.073f, 0.0f, 0.0912f}},  // column 0
    {{0.1031f, 0.0f, 0.1432f}, {0.0952f, 0.0f, 0.0876f}},  // column 1
    {{0.1333f, 0.0f, 0.145f}, {0.1175f, 0.0f, 0.0828f}},  // column 2
    {{0.1634f, 0.0f, 0.1413f}, {0.1397f, 0.0f, 0.0752f}},  // column 3
    {{0.1936f, 0.0f, 0.1314f}, {0.162f, 0.0f, 0.0677f}},  // column 4
    {{0.2237f, 0.0f, 0.1154f}, {0.1842f, 0.0f, 0.0601f}},  // column 5
    {{0.2539f, 0.0f, 0.0938f}, {0.2064f, 0.0f, 0.0525f}},  // column 6
    {{0.284f, 0.0f, 0.068f}, {0.2287f, 0.0f, 0.048f}},  // column 7
};
const MeshGrid<8, 2> kSecondDorsalFin =
    Textured(kSecondDorsalFinShape, kMidplane,
             Project(skin::kSoftDorsal, {Axis::X, 0.073f, 0.284f}, {Axis::Z, 0.048f, 0.145f}));

// Variant 3's soft dorsal fin: a tall sail falling away to the rear.
constexpr MeshPosition kSecondDorsalFinTallShape[8][2] = {
    {{0.086f, 0.0f, 0.245f}, {0.086f, 0.0f, 0.0891f}},  // column 0
    {{0.1011f, 0.0f, 0.2293f}, {0.0963f, 0.0f, 0.0874f}},  // column 1
    {{0.1163f, 0.0f, 0.2063f}, {0.1066f, 0.0f, 0.0857f}},  // column 2
    {{0.1314f, 0.0f, 0.1795f}, {0.1169f, 0.0f, 0.083f}},  // column 3
    {{0.1466f, 0.0f, 0.1498f}, {0.1272f, 0.0f, 0.0795f}},  // column 4
    {{0.1617f, 0.0f, 0.1178f}, {0.1374f, 0.0f, 0.076f}},  // column 5
    {{0.1769f, 0.0f, 0.0838f}, {0.1477f, 0.0f, 0.0725f}},  // column 6
    {{0.192f, 0.0f, 0.048f}, {0.158f, 0.0f, 0.028f}},  // column 7
};
const MeshGrid<8, 2> kSecondDorsalFinTall =
    Textured(kSecondDorsalFinTallShape, kMidplane,
             Project(skin::kSoftDorsal, {Axis::X, 0.086f, 0.192f}, {Axis::Z, 0.028f, 0.245f}));

// The -y pectoral fin, a fan behind the gill cover.
constexpr MeshPosition kPectoralFinShape[11][2] = {
    {{-0.0842f, -0.105f, -0.008f}, {-0.208f, -0.07f, -0.0347f}},  // column 0
    {{-0.0683f, -0.1172f, -0.0154f}, {-0.2072f, -0.07f, -0.0389f}},  // column 1
    {{-0.0538f, -0.1275f, -0.024f}, {-0.2064f, -0.07f, -0.0432f}},  // column 2
    {{-0.0421f, -0.1354f, -0.0339f}, {-0.2055f, -0.07f, -0.0475f}},  // column 3
    {{-0.0343f, -0.1403f, -0.0447f}, {-0.2047f, -0.07f, -0.0517f}},  // column 4
    {{-0.031f, -0.142f, -0.056f}, {-0.2039f, -0.07f, -0.056f}},  // column 5
    {{-0.0326f, -0.1403f, -0.0673f}, {-0.2031f, -0.07f, -0.0603f}},  // column 6
    {{-0.0388f, -0.1354f, -0.0781f}, {-0.2022f, -0.07f, -0.0645f}},  // column 7
    {{-0.0489f, -0.1275f, -0.088f}, {-0.2014f, -0.07f, -0.0688f}},  // column 8
    {{-0.0617f, -0.1172f, -0.0966f}, {-0.2006f, -0.07f, -0.0731f}},  // column 9
    {{-0.076f, -0.105f, -0.104f}, {-0.1998f, -0.07f, -0.0773f}},  // column 10
};
const MeshGrid<11, 2> kPectoralFin =
    Textured(kPectoralFinShape, MeshNormal{-0.382f, -0.9234f, -0.038f},
             Project(skin::kPectoral, {Axis::X, -0.208f, -0.031f}, {Axis::Z, -0.104f, -0.008f}));

// The -y pelvic fin, hanging below the chest.
constexpr MeshPosition kPelvicFinShape[7][2] = {
    {{-0.1858f, -0.0677f, -0.1592f}, {-0.213f, -0.03f, -0.107f}},  // column 0
    {{-0.1672f, -0.0773f, -0.1931f}, {-0.208f, -0.03f, -0.1077f}},  // column 1
    {{-0.1485f, -0.0826f, -0.2157f}, {-0.2029f, -0.03f, -0.1083f}},  // column 2
    {{-0.1299f, -0.083f, -0.224f}, {-0.1979f, -0.03f, -0.109f}},  // column 3
    {{-0.1113f, -0.0783f, -0.217f}, {-0.1929f, -0.03f, -0.1096f}},  // column 4
    {{-0.0926f, -0.0693f, -0.1958f}, {-0.1878f, -0.03f, -0.1103f}},  // column 5
    {{-0.074f, -0.057f, -0.1632f}, {-0.1828f, -0.03f, -0.1109f}},  // column 6
};
const MeshGrid<7, 2> kPelvicFin =
    Textured(kPelvicFinShape, MeshNormal{0.1027f, -0.8817f, -0.4604f},
             Project(skin::kPelvic, {Axis::X, -0.213f, -0.074f}, {Axis::Z, -0.224f, -0.107f}));

// The anal fin in the midplane, rear column first.
constexpr MeshPosition kAnalFinShape[7][2] = {
    {{0.279f, 0.0f, -0.07f}, {0.2404f, 0.0f, -0.05f}},  // column 0
    {{0.2531f, 0.0f, -0.085f}, {0.2193f, 0.0f, -0.0559f}},  // column 1
    {{0.2272f, 0.0f, -0.099f}, {0.1983f, 0.0f, -0.0637f}},  // column 2
    {{0.2013f, 0.0f, -0.111f}, {0.1772f, 0.0f, -0.0717f}},  // column 3
    {{0.1754f, 0.0f, -0.1202f}, {0.1561f, 0.0f, -0.0798f}},  // column 4
    {{0.1495f, 0.0f, -0.126f}, {0.1351f, 0.0f, -0.0878f}},  // column 5
    {{0.1236f, 0.0f, -0.128f}, {0.114f, 0.0f, -0.0959f}},  // column 6
};
const MeshGrid<7, 2> kAnalFin =
    Textured(kAnalFinShape, kMidplane, Project(skin::kAnal, {Axis::X, 0.114f, 0.279f}, {Axis::Z, -0.128f, -0.05f}));

// Variant 3's deeper anal fin.
constexpr MeshPosition kAnalFinTallShape[7][2] = {
    {{0.289f, 0.0f, -0.07f}, {0.2481f, 0.0f, -0.05f}},  // column 0
    {{0.2615f, 0.0f, -0.0902f}, {0.2257f, 0.0f, -0.0537f}},  // column 1
    {{0.2341f, 0.0f, -0.109f}, {0.2034f, 0.0f, -0.0618f}},  // column 2
    {{0.2066f, 0.0f, -0.1252f}, {0.181f, 0.0f, -0.0703f}},  // column 3
    {{0.1792f, 0.0f, -0.1375f}, {0.1587f, 0.0f, -0.0788f}},  // column 4
    {{0.1517f, 0.0f, -0.1453f}, {0.1363f, 0.0f, -0.0873f}},  // column 5
    {{0.1242f, 0.0f, -0.148f}, {0.114f, 0.0f, -0.0959f}},  // column 6
};
const MeshGrid<7, 2> kAnalFinTall =
    Textured(kAnalFinTallShape, kMidplane, Project(skin::kAnal, {Axis::X, 0.114f, 0.289f}, {Axis::Z, -0.148f, -0.05f}));

// The tail fin, from the upper lobe round the shallow notch to the lower
// lobe.
constexpr MeshPosition kTailFinShape[9][2] = {
    {{0.4006f, 0.0f, 0.09f}, {0.359f, 0.0f, 0.045f}},  // column 0
    {{0.4513f, 0.0f, 0.1f}, {0.3629f, 0.0f, 0.0338f}},  // column 1
    {{0.4919f, 0.0f, 0.08f}, {0.3662f, 0.0f, 0.0225f}},  // column 2
    {{0.499f, 0.0f, 0.04f}, {0.3684f, 0.0f, 0.0112f}},  // column 3
    {{0.4868f, 0.0f, 0.0f}, {0.3691f, 0.0f, 0.0f}},  // column 4
    {{0.499f, 0.0f, -0.04f}, {0.3684f, 0.0f, -0.0112f}},  // column 5
    {{0.4919f, 0.0f, -0.08f}, {0.3662f, 0.0f, -0.0225f}},  // column 6
    {{0.4513f, 0.0f, -0.099f}, {0.3629f, 0.0f, -0.0338f}},  // column 7
    {{0.4006f, 0.0f, -0.09f}, {0.359f, 0.0f, -0.045f}},  // column 8
};
const MeshGrid<9, 2> kTailFin =
    Textured(kTailFinShape, kMidplane, Project(skin::kTail, {Axis::X, 0.359f, 0.499f}, {Axis::Z, -0.099f, 0.1f}));

// Variant 3's shorter tail fin.
constexpr MeshPosition kTailFinShortShape[9][2] = {
    {{0.3958f, 0.0f, 0.09f}, {0.359f, 0.0f, 0.045f}},  // column 0
    {{0.4408f, 0.0f, 0.1f}, {0.3624f, 0.0f, 0.0338f}},  // column 1
    {{0.4767f, 0.0f, 0.08f}, {0.3654f, 0.0f, 0.0225f}},  // column 2
    {{0.483f, 0.0f, 0.04f}, {0.3673f, 0.0f, 0.0112f}},  // column 3
    {{0.4722f, 0.0f, 0.0f}, {0.368f, 0.0f, 0.0f}},  // column 4
    {{0.483f, 0.0f, -0.04f}, {0.3673f, 0.0f, -0.0112f}},  // column 5
    {{0.4767f, 0.0f, -0.08f}, {0.3654f, 0.0f, -0.0225f}},  // column 6
    {{0.4408f, 0.0f, -0.099f}, {0.3624f, 0.0f, -0.0338f}},  // column 7
    {{0.3958f, 0.0f, -0.09f}, {0.359f, 0.0f, -0.045f}},  // column 8
};
const MeshGrid<9, 2> kTailFinShort =
    Textured(kTailFinShortShape, kMidplane, Project(skin::kTail, {Axis::X, 0.359f, 0.483f}, {Axis::Z, -0.099f, 0.1f}));

// The -y eye, flat on the head: rim, inner ring, centre; top, rear, bottom,
// front, top again. Seen from the side it lays over its skin disc.
constexpr MeshVertex kEyeShape[5][3] = {
    {{-0.361f, -0.066f, 0.074f, 0.0f, -1.0f, 0.0f},  // column 0
     {-0.361f, -0.066f, 0.0575f, 0.0f, -1.0f, 0.0f},
     {-0.361f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f}},
    {{-0.331f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f},  // column 1
     {-0.3475f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f},
     {-0.361f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f}},
    {{-0.361f, -0.066f, 0.014f, 0.0f, -1.0f, 0.0f},  // column 2
     {-0.361f, -0.066f, 0.0305f, 0.0f, -1.0f, 0.0f},
     {-0.361f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f}},
    {{-0.391f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f},  // column 3
     {-0.3745f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f},
     {-0.361f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f}},
    {{-0.361f, -0.066f, 0.074f, 0.0f, -1.0f, 0.0f},  // column 4
     {-0.361f, -0.066f, 0.0575f, 0.0f, -1.0f, 0.0f},
     {-0.361f, -0.066f, 0.044f, 0.0f, -1.0f, 0.0f}},
};
const MeshGrid<5, 3> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.391f, -0.331f}, {Axis::Z, 0.014f, 0.074f}));

}  // namespace FishModel05Mesh
