/*
 * Holds the discus mesh at size 1. The body is lofted from a hand-set face column, twelve profile
 * columns and a tail-root column, swept round a nine-point ring. Every other part is a hand-set
 * grid that Textured pairs with skin coordinates projected from two of its axes onto a
 * FishTurquoiseDiscusSkin rectangle; two of those grids are reshaped copies. The segment tables at
 * the end name, column by column, the body segment each median fin rides, which the draw code
 * reads through OnSegments.
 */
#include "models/FishTurquoiseDiscusMesh.h"

namespace FishTurquoiseDiscusMesh {

namespace skin = FishTurquoiseDiscusSkin;

namespace {

// The x range runs from the face column's -0.411 to the tail root's 0.268. The z range sits just
// outside the highest top, 0.3207, and the lowest bottom, -0.3437, both reached at columns 6 and
// 7.
constexpr SkinMap kBodySide = Project(skin::kBody, {Axis::X, -0.411f, 0.268f}, {Axis::Z, -0.344f, 0.321f});

// The disc's cross-section: dorsal rim, down the -y flank (thickest in the
// middle), ventral rim.
constexpr RingPoint kBodyRing[9] = {{0.0f, 1.0f},       {0.5105f, 0.9619f}, {0.7846f, 0.8536f},
                                    {0.9461f, 0.6913f}, {1.0f, 0.5f},       {0.9461f, 0.3087f},
                                    {0.7846f, 0.1464f}, {0.5105f, 0.0381f}, {0.0f, 0.0f}};

// Column 0, the face behind the mouth.
constexpr MeshVertex kBodyFront[1][9] = {
    {{-0.411f, 0.0f, 0.014f, 0.0f, 0.0f, 1.0f},
     {-0.411f, -0.0123f, 0.0119f, 0.0f, -0.4836f, 0.8753f},
     {-0.411f, -0.0188f, 0.0061f, 0.0f, -0.7428f, 0.6695f},
     {-0.411f, -0.0227f, -0.0027f, 0.0f, -0.927f, 0.375f},
     {-0.411f, -0.024f, -0.013f, 0.0f, -1.0f, 0.0f},
     {-0.411f, -0.0227f, -0.0233f, 0.0f, -0.927f, -0.375f},
     {-0.411f, -0.0188f, -0.0321f, 0.0f, -0.7428f, -0.6695f},
     {-0.411f, -0.0123f, -0.0379f, 0.0f, -0.4836f, -0.8753f},
     {-0.411f, 0.0f, -0.04f, 0.0f, 0.0f, -1.0f}},  // 0
};

// Columns 1 to 12: x, half-width, top, bottom. A round disc, thickest in
// the middle, the rims thin.
constexpr LoftColumn kBodyColumns[12] = {
    {-0.3588f, 0.0492f, 0.1977f, -0.2207f},  // 1
    {-0.3065f, 0.0564f, 0.2543f, -0.2773f},  // 2
    {-0.2543f, 0.0622f, 0.287f, -0.31f},     // 3
    {-0.2021f, 0.0662f, 0.3063f, -0.3293f},  // 4
    {-0.1498f, 0.0685f, 0.3167f, -0.3397f},  // 5
    {-0.0976f, 0.0689f, 0.3207f, -0.3437f},  // 6
    {-0.0454f, 0.0675f, 0.3207f, -0.3437f},  // 7
    {0.0068f, 0.0642f, 0.3171f, -0.3401f},   // 8
    {0.0591f, 0.0591f, 0.3071f, -0.3301f},   // 9
    {0.1113f, 0.0525f, 0.2884f, -0.3114f},   // 10
    {0.1635f, 0.0445f, 0.2567f, -0.2797f},   // 11
    {0.2158f, 0.0352f, 0.2021f, -0.2251f},   // 12
};

// Column 13, the tail root.
constexpr MeshVertex kBodyRear[1][9] = {
    {{0.268f, 0.0f, 0.055f, 0.0f, 0.0f, 1.0f},
     {0.268f, -0.0123f, 0.0499f, 0.0f, -0.4836f, 0.8753f},
     {0.268f, -0.0188f, 0.0355f, 0.0f, -0.7428f, 0.6695f},
     {0.268f, -0.0227f, 0.0139f, 0.0f, -0.927f, 0.375f},
     {0.268f, -0.024f, -0.0115f, 0.0f, -1.0f, 0.0f},
     {0.268f, -0.0227f, -0.0369f, 0.0f, -0.927f, -0.375f},
     {0.268f, -0.0188f, -0.0585f, 0.0f, -0.7428f, -0.6695f},
     {0.268f, -0.0123f, -0.0729f, 0.0f, -0.4836f, -0.8753f},
     {0.268f, 0.0f, -0.078f, 0.0f, 0.0f, -1.0f}},  // 0
};

// Lower jaw, 4 columns from the front centre round to the corner of the
// mouth: lip, chin.
constexpr MeshVertex kLowerJawShape[4][2] = {
    {{-0.422f, 0.0f, -0.049f, -0.9806f, 0.0f, 0.1961f}, {-0.416f, 0.0f, -0.081f, -0.6f, 0.0f, -0.8f}},  // 0
    {{-0.4165f, -0.016f, -0.0477f, -0.8492f, -0.4903f, 0.1961f},
     {-0.4125f, -0.0128f, -0.077f, -0.5196f, -0.3f, -0.8f}},  // 1
    {{-0.4015f, -0.0277f, -0.0463f, -0.4903f, -0.8492f, 0.1961f},
     {-0.3995f, -0.0222f, -0.073f, -0.3f, -0.5196f, -0.8f}},                                                   // 2
    {{-0.381f, -0.032f, -0.045f, 0.0f, -0.9806f, 0.1961f}, {-0.381f, -0.0256f, -0.069f, 0.0f, -0.6f, -0.8f}},  // 3
};

// Upper jaw, 4 columns from the front centre round to the corner: lip,
// snout.
constexpr MeshVertex kUpperJawShape[4][2] = {
    {{-0.42f, 0.0f, -0.049f, -0.9806f, 0.0f, -0.1961f}, {-0.412f, 0.0f, 0.003f, -0.6f, 0.0f, 0.8f}},  // 0
    {{-0.4158f, -0.016f, -0.047f, -0.8492f, -0.4903f, -0.1961f},
     {-0.4105f, -0.0112f, -0.0003f, -0.5196f, -0.3f, 0.8f}},  // 1
    {{-0.4045f, -0.0277f, -0.045f, -0.4903f, -0.8492f, -0.1961f},
     {-0.4018f, -0.0194f, -0.0037f, -0.3f, -0.5196f, 0.8f}},                                                   // 2
    {{-0.389f, -0.032f, -0.043f, 0.0f, -0.9806f, -0.1961f}, {-0.389f, -0.0224f, -0.007f, 0.0f, -0.6f, 0.8f}},  // 3
};

// Front dorsal fin, 4 columns on the upper rim: outer edge, base.
constexpr MeshPosition kDorsalFinFrontShape[4][2] = {
    {{-0.23f, -0.001f, 0.43f}, {-0.2f, 0.0f, 0.282f}},      // 0
    {{-0.14f, -0.002f, 0.475f}, {-0.125f, 0.0f, 0.3013f}},  // 1
    {{-0.045f, -0.002f, 0.497f}, {-0.05f, 0.0f, 0.3028f}},  // 2
    {{0.054f, -0.001f, 0.49f}, {0.03f, 0.0f, 0.2956f}},     // 3
};

// Rear dorsal fin, 7 columns from the top of the disc back over the tail
// root: outer edge, base.
constexpr MeshPosition kDorsalFinRearShape[7][2] = {
    {{-0.05f, -0.002f, 0.493f}, {-0.07f, 0.0f, 0.309f}},  // 0
    {{0.03f, -0.004f, 0.49f}, {0.0f, 0.0f, 0.3059f}},     // 1
    {{0.11f, -0.004f, 0.47f}, {0.06f, 0.0f, 0.2949f}},    // 2
    {{0.18f, -0.004f, 0.43f}, {0.12f, 0.0f, 0.2721f}},    // 3
    {{0.245f, -0.004f, 0.37f}, {0.175f, 0.0f, 0.2352f}},  // 4
    {{0.295f, -0.004f, 0.28f}, {0.225f, 0.0f, 0.1761f}},  // 5
    {{0.321f, -0.002f, 0.16f}, {0.262f, 0.0f, 0.097f}},   // 6
};

// Front anal fin, 4 columns on the lower rim: base, outer edge.
constexpr MeshPosition kAnalFinFrontShape[4][2] = {
    {{-0.1f, 0.0f, -0.289f}, {-0.126f, 0.0f, -0.36f}},       // 0
    {{-0.055f, 0.0f, -0.3139f}, {-0.05f, 0.001f, -0.395f}},  // 1
    {{-0.01f, 0.0f, -0.3118f}, {0.04f, 0.001f, -0.409f}},    // 2
    {{0.035f, 0.0f, -0.3057f}, {0.147f, 0.0f, -0.4f}},       // 3
};

// Rear anal fin, 5 columns from the front fin's last base point back under
// the tail root: base on the lower rim, outer edge.
constexpr MeshPosition kAnalFinRearShape[5][2] = {
    {{0.035f, 0.0f, -0.3057f}, {0.147f, 0.001f, -0.396f}},  // 0
    {{0.14f, 0.0f, -0.286f}, {0.215f, 0.002f, -0.36f}},     // 1
    {{0.195f, 0.0f, -0.2408f}, {0.27f, 0.003f, -0.3f}},     // 2
    {{0.24f, 0.0f, -0.1731f}, {0.31f, 0.003f, -0.22f}},     // 3
    {{0.262f, 0.0f, -0.047f}, {0.334f, 0.002f, -0.14f}},    // 4
};

// Left pectoral fin, 16 columns: outer edge, base (one for each two columns).
constexpr MeshPosition kPectoralFinShape[16][2] = {
    {{-0.0728f, -0.1888f, 0.026f}, {-0.185f, -0.03f, 0.02f}},      // 0
    {{-0.0668f, -0.1973f, 0.0159f}, {-0.185f, -0.03f, 0.02f}},     // 1
    {{-0.0615f, -0.2051f, 0.0059f}, {-0.181f, -0.03f, 0.008f}},    // 2
    {{-0.0568f, -0.2118f, -0.0042f}, {-0.181f, -0.03f, 0.008f}},   // 3
    {{-0.0529f, -0.2175f, -0.0143f}, {-0.177f, -0.03f, -0.004f}},  // 4
    {{-0.0498f, -0.2221f, -0.0243f}, {-0.177f, -0.03f, -0.004f}},  // 5
    {{-0.0475f, -0.2253f, -0.0344f}, {-0.173f, -0.03f, -0.016f}},  // 6
    {{-0.047f, -0.226f, -0.0445f}, {-0.173f, -0.03f, -0.016f}},    // 7
    {{-0.0502f, -0.2214f, -0.0545f}, {-0.169f, -0.03f, -0.028f}},  // 8
    {{-0.0541f, -0.2157f, -0.0646f}, {-0.169f, -0.03f, -0.028f}},  // 9
    {{-0.0588f, -0.2088f, -0.0747f}, {-0.165f, -0.03f, -0.04f}},   // 10
    {{-0.0643f, -0.201f, -0.0847f}, {-0.165f, -0.03f, -0.04f}},    // 11
    {{-0.0703f, -0.1923f, -0.0948f}, {-0.161f, -0.03f, -0.052f}},  // 12
    {{-0.0769f, -0.1829f, -0.1049f}, {-0.161f, -0.03f, -0.052f}},  // 13
    {{-0.084f, -0.173f, -0.1149f}, {-0.157f, -0.03f, -0.064f}},    // 14
    {{-0.0915f, -0.1628f, -0.125f}, {-0.157f, -0.03f, -0.064f}},   // 15
};

// Left pelvic fin, 5 columns from the root down to the long tip: front
// edge, rear edge.
constexpr MeshPosition kPelvicFinShape[5][2] = {
    {{-0.252f, -0.019f, -0.208f}, {-0.2f, -0.019f, -0.208f}},        // 0
    {{-0.2256f, -0.0419f, -0.281f}, {-0.1578f, -0.0419f, -0.281f}},  // 1
    {{-0.2027f, -0.0717f, -0.354f}, {-0.1265f, -0.0717f, -0.354f}},  // 2
    {{-0.181f, -0.1047f, -0.427f}, {-0.0983f, -0.1047f, -0.427f}},   // 3
    {{-0.16f, -0.14f, -0.5f}, {-0.072f, -0.14f, -0.5f}},             // 4
};

// Tail fin, 20 columns: outer point from the top along the rounded
// trailing edge to the bottom, root (one for each two columns).
constexpr MeshPosition kTailFinShape[20][2] = {
    {{0.29f, 0.0f, 0.11f}, {0.244f, 0.0f, 0.06f}},              // 0
    {{0.3433f, 0.0f, 0.1307f}, {0.244f, 0.0f, 0.06f}},          // 1
    {{0.3766f, -0.001f, 0.1414f}, {0.2461f, 0.0f, 0.0478f}},    // 2
    {{0.405f, -0.001f, 0.15f}, {0.2461f, 0.0f, 0.0478f}},       // 3
    {{0.4088f, -0.001f, 0.1298f}, {0.2479f, 0.0f, 0.0356f}},    // 4
    {{0.4124f, -0.001f, 0.1095f}, {0.2479f, 0.0f, 0.0356f}},    // 5
    {{0.4156f, -0.001f, 0.0893f}, {0.2492f, 0.0f, 0.0233f}},    // 6
    {{0.4182f, -0.001f, 0.0691f}, {0.2492f, 0.0f, 0.0233f}},    // 7
    {{0.42f, -0.001f, 0.0488f}, {0.2499f, 0.0f, 0.0111f}},      // 8
    {{0.4209f, -0.001f, 0.0286f}, {0.2499f, 0.0f, 0.0111f}},    // 9
    {{0.4209f, -0.001f, 0.0084f}, {0.2499f, 0.0f, -0.0011f}},   // 10
    {{0.42f, -0.001f, -0.0118f}, {0.2499f, 0.0f, -0.0011f}},    // 11
    {{0.4182f, -0.001f, -0.0321f}, {0.2492f, 0.0f, -0.0133f}},  // 12
    {{0.4156f, -0.001f, -0.0523f}, {0.2492f, 0.0f, -0.0133f}},  // 13
    {{0.4124f, -0.001f, -0.0725f}, {0.2479f, 0.0f, -0.0256f}},  // 14
    {{0.4088f, -0.001f, -0.0928f}, {0.2479f, 0.0f, -0.0256f}},  // 15
    {{0.405f, -0.001f, -0.113f}, {0.2461f, 0.0f, -0.0378f}},    // 16
    {{0.3766f, -0.001f, -0.107f}, {0.2461f, 0.0f, -0.0378f}},   // 17
    {{0.3433f, 0.0f, -0.0995f}, {0.244f, 0.0f, -0.05f}},        // 18
    {{0.29f, 0.0f, -0.085f}, {0.244f, 0.0f, -0.05f}},           // 19
};

// The left eye, a low dome: inner points (each for two columns, the last
// the apex), a ring of eight, the rim on the head; column 8 closes it.
constexpr MeshVertex kEyeShape[9][3] = {
    {{-0.314f, -0.074f, 0.049f, 0.0f, -1.0f, 0.0f},
     {-0.29f, -0.066f, 0.045f, 0.507f, -0.8619f, 0.0f},
     {-0.275f, -0.049f, 0.045f, 0.9285f, -0.3714f, 0.0f}},  // 0
    {{-0.314f, -0.074f, 0.049f, 0.0f, -1.0f, 0.0f},
     {-0.2959f, -0.066f, 0.0595f, 0.3585f, -0.8619f, 0.3585f},
     {-0.2853f, -0.049f, 0.0705f, 0.6565f, -0.3714f, 0.6565f}},  // 1
    {{-0.306f, -0.074f, 0.049f, 0.0f, -1.0f, 0.0f},
     {-0.31f, -0.066f, 0.0655f, 0.0f, -0.8619f, 0.507f},
     {-0.31f, -0.049f, 0.081f, 0.0f, -0.3714f, 0.9285f}},  // 2
    {{-0.306f, -0.074f, 0.049f, 0.0f, -1.0f, 0.0f},
     {-0.3241f, -0.066f, 0.0595f, -0.3585f, -0.8619f, 0.3585f},
     {-0.3347f, -0.049f, 0.0705f, -0.6565f, -0.3714f, 0.6565f}},  // 3
    {{-0.31f, -0.074f, 0.041f, 0.0f, -1.0f, 0.0f},
     {-0.33f, -0.066f, 0.045f, -0.507f, -0.8619f, 0.0f},
     {-0.345f, -0.049f, 0.045f, -0.9285f, -0.3714f, 0.0f}},  // 4
    {{-0.31f, -0.074f, 0.041f, 0.0f, -1.0f, 0.0f},
     {-0.3241f, -0.066f, 0.0305f, -0.3585f, -0.8619f, -0.3585f},
     {-0.3347f, -0.049f, 0.0195f, -0.6565f, -0.3714f, -0.6565f}},  // 5
    {{-0.31f, -0.074f, 0.045f, 0.0f, -1.0f, 0.0f},
     {-0.31f, -0.066f, 0.0245f, 0.0f, -0.8619f, -0.507f},
     {-0.31f, -0.049f, 0.009f, 0.0f, -0.3714f, -0.9285f}},  // 6
    {{-0.31f, -0.074f, 0.045f, 0.0f, -1.0f, 0.0f},
     {-0.2959f, -0.066f, 0.0305f, 0.3585f, -0.8619f, -0.3585f},
     {-0.2853f, -0.049f, 0.0195f, 0.6565f, -0.3714f, -0.6565f}},  // 7
    {{-0.314f, -0.074f, 0.049f, 0.0f, -1.0f, 0.0f},
     {-0.29f, -0.066f, 0.045f, 0.507f, -0.8619f, 0.0f},
     {-0.275f, -0.049f, 0.045f, 0.9285f, -0.3714f, 0.0f}},  // 8
};

}  // namespace

// Fourteen columns of nine rows: the face, the twelve profiles, then the tail root. The hand-set
// end columns follow the ring, with the half-width scaling y and the second number blending bottom
// to top. At the face (half-width 0.024, top 0.014, bottom -0.04), row 1 is y -0.5105 * 0.024 =
// -0.0123 and z -0.04 + 0.9619 * 0.054 = 0.0119. Row 4 is y -0.024 and z -0.013, halfway down.
const MeshGrid<14, 9> kBody = Loft(kBodyFront, kBodyColumns, kBodyRear, kBodyRing, kBodySide);
// Each jaw vertex carries six numbers, a point and a unit normal, and no normal is passed. The
// bounds are this jaw's extremes: x from the front lip's -0.422 to the corner's -0.381, z from the
// chin's -0.081 to the corner lip's -0.045.
const MeshGrid<4, 2> kLowerJaw =
    Textured(kLowerJawShape, Project(skin::kLowerJaw, {Axis::X, -0.422f, -0.381f}, {Axis::Z, -0.081f, -0.045f}));
// The bounds are the upper jaw's extremes: x from -0.42 at the front lip to -0.389 at the corner,
// z from -0.049 at the lip to 0.003 at the snout.
const MeshGrid<4, 2> kUpperJaw =
    Textured(kUpperJawShape, Project(skin::kUpperJaw, {Axis::X, -0.42f, -0.389f}, {Axis::Z, -0.049f, 0.003f}));
// The x bounds come from the outer edge (-0.23 to 0.054); the z bounds come from the lowest base
// point, 0.282, and the highest edge point, 0.497.
const MeshGrid<4, 2> kDorsalFinFront = Textured(
    kDorsalFinFrontShape, kMidplane, Project(skin::kDorsalFront, {Axis::X, -0.23f, 0.054f}, {Axis::Z, 0.282f, 0.497f}));
const MeshGrid<7, 2> kDorsalFinRear = Textured(
    kDorsalFinRearShape, kMidplane, Project(skin::kDorsalRear, {Axis::X, -0.07f, 0.321f}, {Axis::Z, 0.097f, 0.493f}));
// The pectoral spreads sideways, so its skin is projected from y and z rather than x. The y range
// is given root first, from -0.03 out to the farthest edge point, -0.226 at column 7. The z range
// runs from column 15's -0.125 to column 0's 0.026. One fixed normal serves the whole fin.
const MeshGrid<16, 2> kPectoralFin =
    Textured(kPectoralFinShape, MeshNormal{0.2f, -0.3f, 0.9f},
             Project(skin::kPectoral, {Axis::Y, -0.03f, -0.226f}, {Axis::Z, -0.125f, 0.026f}));
// Every point's z halved, both rows.
const MeshGrid<16, 2> kFlatPectoralFin = Reshaped(Reshaped(kPectoralFin, 0, [](int, MeshPoint& p) { p.z *= 0.5f; }), 1,
                                                  [](int, MeshPoint& p) { p.z *= 0.5f; });
// One normal along -y serves the whole fin. The x bounds run from -0.252 (front edge at the root)
// to -0.072 (rear edge at the tip); the z bounds run from -0.5 at the tip to -0.208 at the root.
const MeshGrid<5, 2> kPelvicFin =
    Textured(kPelvicFinShape, MeshNormal{0.0f, -1.0f, 0.0f},
             Project(skin::kPelvic, {Axis::X, -0.252f, -0.072f}, {Axis::Z, -0.5f, -0.208f}));
// The x bounds and the lowest z (-0.409) come from the outer edge; the top z (-0.289) comes from
// the first base point.
const MeshGrid<4, 2> kAnalFinFront = Textured(
    kAnalFinFrontShape, kMidplane, Project(skin::kAnalFront, {Axis::X, -0.126f, 0.147f}, {Axis::Z, -0.409f, -0.289f}));
// Column 0 repeats the front anal fin's last base point (0.035, 0, -0.3057), so the two anal fins
// meet on the rim. The bounds run from that point's x to the edge's 0.334, and from z -0.396 at
// the first edge point to -0.047 at the last base point.
const MeshGrid<5, 2> kAnalFinRear = Textured(
    kAnalFinRearShape, kMidplane, Project(skin::kAnalRear, {Axis::X, 0.035f, 0.334f}, {Axis::Z, -0.396f, -0.047f}));
// The x bound 0.421 rounds up the farthest outer point, 0.4209 at columns 9 and 10. The z bounds
// run from column 16's -0.113 to column 3's 0.15.
const MeshGrid<20, 2> kTailFin =
    Textured(kTailFinShape, kMidplane, Project(skin::kTail, {Axis::X, 0.244f, 0.421f}, {Axis::Z, -0.113f, 0.15f}));
// Only row 0, the outer points, is scaled, so the root keeps its place while the edge moves away
// from z 0. Column 3's point rises from 0.15 to 0.375, and column 16's drops from -0.113 to
// -0.2825. Variant 6 draws this in place of kTailFin.
const MeshGrid<20, 2> kTallTailFin = Reshaped(kTailFin, 0, [](int, MeshPoint& outer) { outer.z *= 2.5f; });
// The bounds come from the rim row: x from column 4's -0.345 to column 0's -0.275, z from column
// 6's 0.009 to column 2's 0.081. The inner points and the ring all lie within these.
const MeshGrid<9, 3> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.345f, -0.275f}, {Axis::Z, 0.009f, 0.081f}));

// One whole segment for each of the fin's four columns; segment 7 is also the rear dorsal fin's
// first.
const float kDorsalFrontSegments[4] = {4, 5, 6, 7};
// Seven entries for seven columns; the last, 13, is the final segment of the discus's 14.
const float kDorsalRearSegments[7] = {7, 8, 9, 10, 11, 12, 13};
const float kAnalFrontSegments[4] = {6, 7, 8, 9};
// Starts at 9, the segment of the front anal fin's last column, so the point the two fins share
// rides the same segment in both. Ends at 13, the last segment.
const float kAnalRearSegments[5] = {9, 10, 11, 12, 13};

}  // namespace FishTurquoiseDiscusMesh
