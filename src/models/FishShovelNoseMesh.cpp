#include "models/FishShovelNoseMesh.h"

namespace FishShovelNoseMesh {

namespace skin = FishShovelNoseSkin;

namespace {

// The back from the ridge (the top of its rectangle) out to the rim, the
// belly from the rim out to its midline (the bottom of its rectangle).
constexpr SkinMap FromMidline(const SkinRect& r, float midlineT, float rimT) {
    SkinMap m = Project(r, {Axis::X, -0.5f, 0.4699f}, {Axis::Y, 0.0f, 0.1721f});
    m.t[1] = (rimT - midlineT) / 0.1721f;
    m.t[3] = midlineT;
    m.absY = true;
    return m;
}
constexpr SkinMap kBackMap = FromMidline(skin::kBack, skin::kBack.t1, skin::kBack.t0);
constexpr SkinMap kBellyMap = FromMidline(skin::kBelly, skin::kBelly.t0, skin::kBelly.t1);
constexpr SkinMap kRowMaps[6] = {kBackMap, kBackMap, kBackMap, kBellyMap, kBellyMap, kBellyMap};

// The cross-section: a thin rim a little below the middle, the back rising
// gently to the ridge, the belly flat. The belly's rims lie on the back's,
// so the two halves close along the rim.
constexpr RingPoint kBodyRing[6] = {{-1.0f, 0.55f}, {0.0f, 1.0f}, {1.0f, 0.55f},
                                    {1.0f, 0.55f},  {0.0f, 0.0f}, {-1.0f, 0.55f}};

// Column 0, the point of the snout.
constexpr MeshVertex kBodySnout[1][6] = {
    {{-0.5f, 0.0f, -0.045f, -1.0f, 0.0f, 0.0f},
     {-0.5f, 0.0f, -0.045f, -1.0f, 0.0f, 0.0f},
     {-0.5f, 0.0f, -0.045f, -1.0f, 0.0f, 0.0f},
     {-0.5f, 0.0f, -0.045f, -1.0f, 0.0f, 0.0f},
     {-0.5f, 0.0f, -0.045f, -1.0f, 0.0f, 0.0f},
     {-0.5f, 0.0f, -0.045f, -1.0f, 0.0f, 0.0f}},  // 0
};

// Columns 1 to 30: x, half-width, ridge, belly. The wedge of the snout
// widens to the disc, broadest at column 15 (x -0.16); the disc ends by
// column 19 and the shark-like tail tapers from there.
constexpr LoftColumn kBodyColumns[30] = {
    {-0.48f, 0.012f, -0.042f, -0.052f},     // 1
    {-0.455f, 0.026f, -0.039f, -0.058f},    // 2
    {-0.43f, 0.04f, -0.036f, -0.064f},      // 3
    {-0.405f, 0.055f, -0.033f, -0.069f},    // 4
    {-0.38f, 0.07f, -0.03f, -0.074f},       // 5
    {-0.355f, 0.085f, -0.026f, -0.078f},    // 6
    {-0.33f, 0.1f, -0.022f, -0.082f},       // 7
    {-0.305f, 0.114f, -0.018f, -0.085f},    // 8
    {-0.28f, 0.127f, -0.012f, -0.088f},     // 9
    {-0.255f, 0.139f, -0.006f, -0.09f},     // 10
    {-0.23f, 0.15f, 0.0f, -0.092f},         // 11
    {-0.21f, 0.159f, 0.005f, -0.094f},      // 12
    {-0.19f, 0.166f, 0.0075f, -0.0955f},    // 13
    {-0.175f, 0.1705f, 0.0085f, -0.0965f},  // 14
    {-0.16f, 0.1721f, 0.0085f, -0.097f},    // 15
    {-0.13f, 0.158f, 0.0075f, -0.097f},     // 16
    {-0.1f, 0.125f, 0.006f, -0.0965f},      // 17
    {-0.075f, 0.092f, 0.005f, -0.095f},     // 18
    {-0.05f, 0.068f, 0.004f, -0.092f},      // 19
    {-0.012f, 0.052f, 0.002f, -0.088f},     // 20
    {0.0318f, 0.043f, 0.0f, -0.083f},       // 21
    {0.0756f, 0.037f, -0.003f, -0.078f},    // 22
    {0.1194f, 0.031f, -0.006f, -0.073f},    // 23
    {0.1632f, 0.026f, -0.01f, -0.068f},     // 24
    {0.207f, 0.021f, -0.014f, -0.064f},     // 25
    {0.2509f, 0.017f, -0.018f, -0.06f},     // 26
    {0.2947f, 0.013f, -0.022f, -0.056f},    // 27
    {0.3385f, 0.01f, -0.026f, -0.053f},     // 28
    {0.3823f, 0.007f, -0.03f, -0.05f},      // 29
    {0.4261f, 0.0045f, -0.034f, -0.047f},   // 30
};

// Column 31, the tail's tip.
constexpr MeshVertex kBodyTail[1][6] = {
    {{0.4699f, 0.002f, -0.0406f, 0.9909f, 0.1321f, 0.0264f},
     {0.4699f, 0.0f, -0.037f, 0.9662f, 0.0f, 0.2577f},
     {0.4699f, -0.002f, -0.0406f, 0.9909f, -0.1321f, 0.0264f},
     {0.4699f, -0.002f, -0.0406f, 0.9909f, -0.1321f, 0.0264f},
     {0.4699f, 0.0f, -0.045f, 0.9662f, 0.0f, -0.2577f},
     {0.4699f, 0.002f, -0.0406f, 0.9909f, 0.1321f, 0.0264f}},  // 0
};

// First dorsal fin, 4 columns on segments 19 to 22: base, tip.
constexpr MeshPosition kDorsalFinShape[4][2] = {
    {{-0.05f, 0.0f, -0.0093f}, {-0.036f, 0.0f, 0.05f}},  // 0
    {{-0.012f, 0.0f, -0.005f}, {0.004f, 0.0f, 0.1131f}},  // 1
    {{0.03f, 0.0f, -0.005f}, {0.042f, 0.0f, 0.058f}},  // 2
    {{0.052f, 0.0f, -0.006f}, {0.0714f, 0.0f, 0.012f}},  // 3
};

// Second dorsal fin, 3 columns on segments 25 to 27: base, tip.
constexpr MeshPosition kRearDorsalFinShape[3][2] = {
    {{0.1954f, -0.001f, -0.025f}, {0.214f, -0.0038f, 0.028f}},  // 0
    {{0.235f, -0.001f, -0.03f}, {0.25f, -0.003f, 0.0612f}},  // 1
    {{0.27f, 0.0f, -0.0345f}, {0.2996f, -0.002f, -0.006f}},  // 2
};

// Tail fin, 15 columns: the root (one point for columns 0 to 7, another
// for 8 to 14), the edge over the upper lobe, the tip and round the larger
// lower lobe.
constexpr MeshPosition kTailFinShape[15][2] = {
    {{0.37f, 0.0f, -0.036f}, {0.3573f, 0.0f, -0.02f}},  // 0
    {{0.37f, 0.0f, -0.036f}, {0.38f, 0.0f, 0.0f}},  // 1
    {{0.37f, 0.0f, -0.036f}, {0.41f, 0.0f, 0.018f}},  // 2
    {{0.37f, 0.0f, -0.036f}, {0.44f, 0.0f, 0.0311f}},  // 3
    {{0.37f, 0.0f, -0.036f}, {0.47f, 0.0f, 0.02f}},  // 4
    {{0.37f, 0.0f, -0.036f}, {0.5f, 0.0f, -0.005f}},  // 5
    {{0.37f, 0.0f, -0.036f}, {0.49f, 0.0f, -0.03f}},  // 6
    {{0.37f, 0.0f, -0.036f}, {0.475f, 0.0f, -0.05f}},  // 7
    {{0.4f, 0.0f, -0.05f}, {0.47f, 0.0f, -0.075f}},  // 8
    {{0.4f, 0.0f, -0.05f}, {0.465f, 0.0f, -0.1037f}},  // 9
    {{0.4f, 0.0f, -0.05f}, {0.445f, 0.0f, -0.095f}},  // 10
    {{0.4f, 0.0f, -0.05f}, {0.425f, 0.0f, -0.08f}},  // 11
    {{0.4f, 0.0f, -0.05f}, {0.405f, 0.0f, -0.068f}},  // 12
    {{0.4f, 0.0f, -0.05f}, {0.385f, 0.0f, -0.06f}},  // 13
    {{0.4f, 0.0f, -0.05f}, {0.365f, 0.0f, -0.052f}},  // 14
};

// The -y eye, a low dome on the head: inner ring, outer ring, apex.
constexpr MeshVertex kEyeShape[6][3] = {
    {{-0.3041f, -0.036f, -0.0323f, 0.8575f, -0.5145f, 0.0f},
     {-0.3094f, -0.0449f, -0.0323f, 0.4472f, -0.8944f, 0.0f},
     {-0.3174f, -0.0485f, -0.0323f, 0.0f, -1.0f, 0.0f}},  // 0
    {{-0.3133f, -0.036f, -0.0238f, 0.265f, -0.5145f, 0.8155f},
     {-0.315f, -0.0449f, -0.0272f, 0.1382f, -0.8944f, 0.4253f},
     {-0.3174f, -0.0485f, -0.0323f, 0.0f, -1.0f, 0.0f}},  // 1
    {{-0.3282f, -0.036f, -0.027f, -0.6937f, -0.5145f, 0.504f},
     {-0.3239f, -0.0449f, -0.0291f, -0.3618f, -0.8944f, 0.2629f},
     {-0.3174f, -0.0485f, -0.0323f, 0.0f, -1.0f, 0.0f}},  // 2
    {{-0.3282f, -0.036f, -0.0375f, -0.6937f, -0.5145f, -0.504f},
     {-0.3239f, -0.0449f, -0.0354f, -0.3618f, -0.8944f, -0.2629f},
     {-0.3174f, -0.0485f, -0.0323f, 0.0f, -1.0f, 0.0f}},  // 3
    {{-0.3133f, -0.036f, -0.0407f, 0.265f, -0.5145f, -0.8155f},
     {-0.315f, -0.0449f, -0.0373f, 0.1382f, -0.8944f, -0.4253f},
     {-0.3174f, -0.0485f, -0.0323f, 0.0f, -1.0f, 0.0f}},  // 4
    {{-0.3041f, -0.036f, -0.0323f, 0.8575f, -0.5145f, 0.0f},
     {-0.3094f, -0.0449f, -0.0323f, 0.4472f, -0.8944f, 0.0f},
     {-0.3174f, -0.0485f, -0.0323f, 0.0f, -1.0f, 0.0f}},  // 5
};

}  // namespace

const MeshGrid<32, 6> kBody = Loft(kBodySnout, kBodyColumns, kBodyTail, kBodyRing, kRowMaps);
const MeshGrid<4, 2> kDorsalFin =
    Textured(kDorsalFinShape, kMidplane,
             Project(skin::kDorsal, {Axis::X, -0.05f, 0.0714f}, {Axis::Z, -0.0093f, 0.1131f}));
const MeshGrid<3, 2> kRearDorsalFin =
    Textured(kRearDorsalFinShape, kMidplane,
             Project(skin::kRearDorsal, {Axis::X, 0.1954f, 0.2996f}, {Axis::Z, -0.0345f, 0.0612f}));
const MeshGrid<15, 2> kTailFin = Textured(kTailFinShape, kMidplane,
                                          Project(skin::kTail, {Axis::X, 0.3573f, 0.5f}, {Axis::Z, -0.1037f, 0.0311f}));
const MeshGrid<6, 3> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.3282f, -0.3041f}, {Axis::Z, -0.0407f, -0.0238f}));

const float kDorsalSegments[4] = {19, 20, 21, 22};
const float kRearDorsalSegments[3] = {25, 26, 27};

}  // namespace FishShovelNoseMesh
