#include "models/FishDemeKinMesh.h"

#include <cstddef>

namespace FishDemeKinMesh {

namespace skin = FishDemeKinSkin;

namespace {

// The body seen from the side across its rectangle, with a margin all
// round, so the back and the belly never take their colour from the
// rectangle's edge.
constexpr SkinMap kSideView = Project(skin::kBody, {Axis::X, -0.5f, 0.228f}, {Axis::Z, -0.27f, 0.2115f});

// The cross-section of the egg-shaped body: back, down the -y flank (widest
// at half height, the belly full and round), belly.
constexpr RingPoint kBodyRing[9] = {{0.0f, 1.0f},  {0.42f, 0.965f}, {0.74f, 0.87f}, {0.93f, 0.71f}, {1.0f, 0.5f},
                                    {0.95f, 0.3f}, {0.8f, 0.14f},   {0.5f, 0.035f}, {0.0f, 0.0f}};

// Station 0, the small face around the mouth.
constexpr MeshVertex kBodyHead[1][9] = {{{-0.48625f, 0.0f, -0.008f, -0.8f, 0.0f, 0.6f},
                                         {-0.48625f, -0.01092f, -0.01094f, -0.8f, -0.247f, 0.5468f},
                                         {-0.48625f, -0.01924f, -0.01892f, -0.8f, -0.4243f, 0.4243f},
                                         {-0.48625f, -0.02418f, -0.03236f, -0.8f, -0.5468f, 0.247f},
                                         {-0.48625f, -0.026f, -0.05f, -0.8f, -0.6f, 0.0f},
                                         {-0.48625f, -0.0247f, -0.0668f, -0.8f, -0.553f, -0.2328f},
                                         {-0.48625f, -0.0208f, -0.08024f, -0.8f, -0.446f, -0.4014f},
                                         {-0.48625f, -0.013f, -0.08906f, -0.8f, -0.2841f, -0.5285f},
                                         {-0.48625f, 0.0f, -0.092f, -0.8f, 0.0f, -0.6f}}};

// Stations 1 to 15: x, half-width, back, belly. The head widens quickly
// behind the mouth; the body is deepest and broadest just ahead of the
// middle, the belly hanging lower than the back rises.
constexpr LoftColumn kBodyColumns[15] = {
    {-0.47f, 0.038f, 0.012f, -0.108f},       // 1
    {-0.445f, 0.05f, 0.035f, -0.125f},       // 2
    {-0.41f, 0.062f, 0.058f, -0.145f},       // 3
    {-0.37f, 0.074f, 0.082f, -0.168f},       // 4: the eyes
    {-0.325f, 0.092f, 0.108f, -0.195f},      // 5
    {-0.275f, 0.11f, 0.135f, -0.22f},        // 6
    {-0.22f, 0.128f, 0.16f, -0.24f},         // 7
    {-0.16f, 0.142f, 0.18f, -0.2525f},       // 8
    {-0.1f, 0.14875f, 0.1935f, -0.25625f},   // 9: broadest, deepest
    {-0.04f, 0.146f, 0.1975f, -0.25f},       // 10
    {0.015f, 0.135f, 0.188f, -0.232f},       // 11
    {0.065f, 0.115f, 0.165f, -0.2f},         // 12
    {0.11f, 0.09f, 0.13f, -0.155f},          // 13
    {0.15f, 0.062f, 0.092f, -0.105f},        // 14
    {0.185f, 0.038f, 0.062f, -0.06f},        // 15
};

// Station 16, the tail root.
constexpr MeshVertex kBodyTail[1][9] = {{{0.21375f, 0.0f, 0.045f, 0.7f, 0.0f, 0.7141f},
                                         {0.21375f, -0.00924f, 0.0422f, 0.7f, -0.2939f, 0.6508f},
                                         {0.21375f, -0.01628f, 0.0346f, 0.7f, -0.505f, 0.505f},
                                         {0.21375f, -0.02046f, 0.0218f, 0.7f, -0.6508f, 0.2939f},
                                         {0.21375f, -0.022f, 0.005f, 0.7f, -0.7141f, 0.0f},
                                         {0.21375f, -0.0209f, -0.011f, 0.7f, -0.6582f, -0.2771f},
                                         {0.21375f, -0.0176f, -0.0238f, 0.7f, -0.5308f, -0.4777f},
                                         {0.21375f, -0.011f, -0.0322f, 0.7f, -0.3382f, -0.629f},
                                         {0.21375f, 0.0f, -0.035f, 0.7f, 0.0f, -0.7141f}}};

// The snout over the mouth: the lip edge, its middle and its top where it
// meets the face; each from the middle line out to the mouth corner, which
// droops.
constexpr MeshPosition kUpperJawShape[3][4] = {
    {{-0.5f, 0.0f, -0.072f}, {-0.497f, -0.02f, -0.077f}, {-0.487f, -0.037f, -0.088f}, {-0.47f, -0.05f, -0.1025f}},
    {{-0.495f, 0.0f, -0.04f}, {-0.491f, -0.024f, -0.044f}, {-0.48f, -0.045f, -0.056f}, {-0.463f, -0.059f, -0.075f}},
    {{-0.482f, 0.0f, -0.00125f}, {-0.478f, -0.031f, -0.006f}, {-0.468f, -0.054f, -0.02f},
     {-0.4525f, -0.0675f, -0.045f}},
};
// Across the lip from the middle line, back from the tip: the last point
// (the corner, farthest back) lands on the rectangle's top right corner.
constexpr SkinMap AcrossTheMiddle(SkinMap m) {
    m.absY = true;
    return m;
}
constexpr SkinMap kUpperLip =
    AcrossTheMiddle(Project(skin::kUpperJaw, {Axis::Y, 0.0f, 0.0675f}, {Axis::X, -0.5f, -0.4525f}));

// The chin up to the lip edge, which meets the upper lip when the mouth is
// shut.
constexpr MeshPosition kLowerJawShape[3][4] = {
    {{-0.462f, 0.0f, -0.1225f}, {-0.462f, -0.02f, -0.12f}, {-0.46f, -0.036f, -0.112f}, {-0.459f, -0.04375f, -0.1f}},
    {{-0.482f, 0.0f, -0.1f}, {-0.48f, -0.018f, -0.098f}, {-0.476f, -0.032f, -0.093f}, {-0.47f, -0.04f, -0.088f}},
    {{-0.495f, 0.0f, -0.07f}, {-0.493f, -0.015f, -0.06875f}, {-0.487f, -0.028f, -0.07f}, {-0.478f, -0.036f, -0.074f}},
};
constexpr SkinMap kLowerLip =
    AcrossTheMiddle(Project(skin::kLowerJaw, {Axis::Y, 0.0f, 0.04375f}, {Axis::X, -0.495f, -0.459f}));

constexpr MeshNormal kForward{-1.0f, 0.0f, 0.0f};

// The directions of seven equal steps round a circle, the first again at
// the end to close it.
constexpr float kAround7[8][2] = {{1.0f, 0.0f},          {0.62349f, 0.78183f},  {-0.22252f, 0.97493f},
                                  {-0.90097f, 0.43388f}, {-0.90097f, -0.43388f}, {-0.22252f, -0.97493f},
                                  {0.62349f, -0.78183f}, {1.0f, 0.0f}};

// A telescope eye: a short stalk out of the head swelling into a globe,
// then the pupil at its apex. Each ring: how far out, its radius, and how
// far from the pupil it lands in the skin (0 the centre, 1 the rim).
struct DomeRing {
    float y, radius, skinRadius;
};
constexpr DomeRing kDomeRings[4] = {
    {-0.0675f, 0.048f, 1.0f}, {-0.13f, 0.075f, 0.85f}, {-0.19f, 0.06f, 0.62f}, {-0.2125f, 0.0f, 0.0f}};
constexpr float kDomeX = -0.3895f, kDomeZ = -0.0355f;

constexpr MeshGrid<8, 4> MakeDome() {
    const SkinRect& r = skin::kHeadDome;
    const float cs = 0.5f * (r.s0 + r.s1), ct = 0.5f * (r.t0 + r.t1);
    const float hs = 0.5f * (r.s1 - r.s0), ht = 0.5f * (r.t1 - r.t0);
    MeshGrid<8, 4> g{};
    for (std::size_t c = 0; c < 8; ++c)
        for (std::size_t k = 0; k < 4; ++k) {
            const DomeRing& d = kDomeRings[k];
            const float ca = kAround7[c][0], sa = kAround7[c][1];
            g.at[c][k] = {kDomeX + d.radius * ca, d.y, kDomeZ + d.radius * sa, ca * 0.7f, -0.7f, sa * 0.7f,
                          cs + d.skinRadius * hs * ca, ct + d.skinRadius * ht * sa};
        }
    return g;
}

// Front fins: the root low on the flank behind the gill, the fan spread
// out, back and down.
constexpr MeshPosition kFrontFinShape[8][2] = {
    {{-0.26f, -0.086f, -0.141f}, {-0.255f, -0.12f, -0.17f}},   {{-0.25f, -0.087f, -0.142f}, {-0.245f, -0.175f, -0.2f}},
    {{-0.24f, -0.088f, -0.143f}, {-0.225f, -0.225f, -0.232f}}, {{-0.23f, -0.089f, -0.144f}, {-0.2f, -0.255f, -0.249f}},
    {{-0.22f, -0.09f, -0.145f}, {-0.175f, -0.261f, -0.245f}},  {{-0.21f, -0.091f, -0.146f}, {-0.158f, -0.245f, -0.228f}},
    {{-0.2f, -0.092f, -0.147f}, {-0.146f, -0.2f, -0.195f}},    {{-0.19f, -0.093f, -0.148f}, {-0.141f, -0.13f, -0.16f}},
};
constexpr SkinMap kFrontFinMap = Project(skin::kFrontFin, {Axis::X, -0.26f, -0.141f}, {Axis::Y, -0.086f, -0.261f});

// Middle fins: long, hanging from the belly; the last four columns fold
// the trailing edge back to the root and keep still.
constexpr MeshPosition kMidFinShape[14][2] = {
    {{-0.0925f, -0.011f, -0.175f}, {-0.085f, -0.05f, -0.25f}}, {{-0.085f, -0.013f, -0.177f}, {-0.07f, -0.085f, -0.3f}},
    {{-0.077f, -0.015f, -0.178f}, {-0.05f, -0.11f, -0.335f}},  {{-0.069f, -0.017f, -0.18f}, {-0.025f, -0.13f, -0.3575f}},
    {{-0.061f, -0.019f, -0.181f}, {0.0f, -0.144f, -0.3625f}},  {{-0.054f, -0.021f, -0.183f}, {0.025f, -0.14f, -0.355f}},
    {{-0.046f, -0.023f, -0.184f}, {0.045f, -0.13f, -0.335f}},  {{-0.038f, -0.025f, -0.186f}, {0.058f, -0.115f, -0.305f}},
    {{-0.031f, -0.027f, -0.187f}, {0.066f, -0.1f, -0.27f}},    {{-0.023f, -0.029f, -0.189f}, {0.06f, -0.085f, -0.24f}},
    {{-0.015f, -0.031f, -0.19f}, {0.045f, -0.07f, -0.225f}},   {{-0.008f, -0.033f, -0.192f}, {0.03f, -0.055f, -0.21f}},
    {{0.0f, -0.035f, -0.193f}, {0.02f, -0.045f, -0.2f}},       {{0.005f, -0.037f, -0.195f}, {0.015f, -0.04f, -0.195f}},
};

// Rear fins: the twin anal fins under the tail root.
constexpr MeshPosition kRearFinShape[7][2] = {
    {{0.07f, -0.00125f, -0.085f}, {0.1f, -0.02f, -0.13f}},    {{0.085f, -0.002f, -0.0765f}, {0.135f, -0.035f, -0.145f}},
    {{0.1f, -0.003f, -0.068f}, {0.17f, -0.046f, -0.15f}},     {{0.115f, -0.004f, -0.0595f}, {0.2f, -0.046f, -0.145f}},
    {{0.13f, -0.005f, -0.051f}, {0.222f, -0.04f, -0.13f}},    {{0.145f, -0.006f, -0.0425f}, {0.229f, -0.03f, -0.11f}},
    {{0.16f, -0.007f, -0.034f}, {0.22f, -0.02f, -0.085f}},
};

// A tail lobe: seven root points on the tail root from its top to its
// bottom, each serving three columns, and the flowing outline splayed out
// to the side, the lower half spread wide like a skirt: up to the upper
// tip, into the fork, out to the lower tip.
constexpr MeshPosition kTailRoots[7] = {{0.0975f, -0.004f, 0.11f}, {0.14f, -0.006f, 0.075f}, {0.18f, -0.008f, 0.04f},
                                        {0.205f, -0.01f, 0.0f},    {0.18f, -0.008f, -0.035f}, {0.14f, -0.006f, -0.065f},
                                        {0.1f, -0.004f, -0.09f}};
constexpr MeshPosition kTailOutline[21] = {
    {0.15f, -0.009f, 0.15f}, {0.21f, -0.021f, 0.18f}, {0.27f, -0.033f, 0.2f}, {0.33f, -0.048f, 0.212f},
    {0.39f, -0.063f, 0.2175f}, {0.45f, -0.078f, 0.21f}, {0.5f, -0.09f, 0.19f}, {0.49f, -0.124f, 0.15f},
    {0.46f, -0.165f, 0.105f}, {0.42f, -0.196f, 0.06f}, {0.38f, -0.221f, 0.015f}, {0.41f, -0.2576f, -0.03f},
    {0.45f, -0.3007f, -0.075f}, {0.49f, -0.3475f, -0.12f}, {0.5f, -0.34f, -0.16f}, {0.45f, -0.3f, -0.185f},
    {0.39f, -0.25f, -0.182f}, {0.33f, -0.2f, -0.172f}, {0.27f, -0.15f, -0.155f}, {0.2f, -0.09f, -0.13f},
    {0.14f, -0.04f, -0.11f},
};
constexpr MeshGrid<21, 2> MakeTail(const SkinMap& m) {
    MeshGrid<21, 2> g{};
    for (std::size_t c = 0; c < 21; ++c) {
        const MeshPosition& root = kTailRoots[c / 3];
        const MeshPosition& tip = kTailOutline[c];
        g.at[c][0] = Textured(MeshVertex{root.x, root.y, root.z, 0.0f, -1.0f, 0.0f}, m);
        g.at[c][1] = Textured(MeshVertex{tip.x, tip.y, tip.z, 0.0f, -1.0f, 0.0f}, m);
    }
    return g;
}

// Dorsal fin: tall in front, sloping back to the tail root.
constexpr MeshPosition kDorsalShape[10][2] = {
    {{-0.1675f, -0.00625f, 0.175f}, {-0.15f, 0.0f, 0.3f}},   {{-0.131f, -0.00625f, 0.186f}, {-0.12f, 0.0f, 0.345f}},
    {{-0.094f, -0.00625f, 0.192f}, {-0.08f, 0.0f, 0.3575f}}, {{-0.058f, -0.00625f, 0.194f}, {-0.04f, 0.0f, 0.35f}},
    {{-0.021f, -0.00625f, 0.192f}, {0.0f, 0.0f, 0.335f}},    {{0.016f, -0.00625f, 0.185f}, {0.04f, 0.0f, 0.315f}},
    {{0.052f, -0.00625f, 0.17f}, {0.08f, 0.0f, 0.29f}},      {{0.089f, -0.00625f, 0.146f}, {0.115f, 0.0f, 0.255f}},
    {{0.126f, -0.00625f, 0.11f}, {0.145f, 0.0f, 0.2f}},      {{0.1625f, -0.00625f, 0.06125f}, {0.1625f, 0.0f, 0.12f}},
};

// The directions of eighteen steps of 20 degrees, and of the eight rings
// of an ellipsoid (each halfway between two of eight steps from pole to
// pole, so the caps close small rings).
constexpr float kAround18[18][2] = {
    {1.0f, 0.0f},          {0.93969f, 0.34202f},   {0.76604f, 0.64279f},   {0.5f, 0.86603f},
    {0.17365f, 0.98481f},  {-0.17365f, 0.98481f},  {-0.5f, 0.86603f},      {-0.76604f, 0.64279f},
    {-0.93969f, 0.34202f}, {-1.0f, 0.0f},          {-0.93969f, -0.34202f}, {-0.76604f, -0.64279f},
    {-0.5f, -0.86603f},    {-0.17365f, -0.98481f}, {0.17365f, -0.98481f},  {0.5f, -0.86603f},
    {0.76604f, -0.64279f}, {0.93969f, -0.34202f}};
constexpr float kPoleToPole[8][2] = {{0.98079f, 0.19509f},  {0.83147f, 0.55557f},  {0.55557f, 0.83147f},
                                     {0.19509f, 0.98079f},  {-0.19509f, 0.98079f}, {-0.55557f, 0.83147f},
                                     {-0.83147f, 0.55557f}, {-0.98079f, 0.19509f}};

// An ellipsoid of the given radii; its picture is laid on in rings round
// the picture's centre, the first ring 0.17 out.
constexpr Ornament MakeEllipsoid(float rx, float ry, float rz) {
    Ornament o{};
    for (std::size_t k = 0; k < 8; ++k) {
        const float along = kPoleToPole[k][0], across = kPoleToPole[k][1];
        const float picture = 0.17f + 0.045f * static_cast<float>(k);
        for (std::size_t j = 0; j < 18; ++j) {
            const float ca = kAround18[j][0], sa = kAround18[j][1];
            o.ring[k][j] = {rx * across * ca, -ry * along, rz * across * sa};
            o.st[k][j][0] = 0.5f + picture * ca;
            o.st[k][j][1] = 0.5f + picture * sa;
        }
    }
    return o;
}

// The cone: a tip at -z widening to an open base, ten points round.
constexpr float kAround10[11][2] = {{1.0f, 0.0f},           {0.80902f, 0.58779f},  {0.30902f, 0.95106f},
                                    {-0.30902f, 0.95106f},  {-0.80902f, 0.58779f}, {-1.0f, 0.0f},
                                    {-0.80902f, -0.58779f}, {-0.30902f, -0.95106f}, {0.30902f, -0.95106f},
                                    {0.80902f, -0.58779f},  {1.0f, 0.0f}};
constexpr float kConeRings[6][2] = {{-0.5f, 0.0f}, {-0.38f, 0.06f}, {-0.24f, 0.11f},
                                    {-0.1f, 0.15f}, {0.02f, 0.18f},  {0.096f, 0.19f}};

constexpr Cone MakeCone() {
    Cone cone{};
    for (std::size_t k = 0; k < 6; ++k)
        for (std::size_t j = 0; j < 11; ++j) {
            const float ca = kAround10[j][0], sa = kAround10[j][1];
            const float r = kConeRings[k][1];
            cone.ring[k][j] = {r * ca, r * sa, kConeRings[k][0], 0.93f * ca, 0.93f * sa, -0.37f};
        }
    return cone;
}

}  // namespace

const MeshGrid<17, 9> kBody = Loft(kBodyHead, kBodyColumns, kBodyTail, kBodyRing, kSideView);
const MeshGrid<3, 4> kUpperJaw = Textured(kUpperJawShape, kForward, kUpperLip);
const MeshGrid<3, 4> kLowerJaw = Textured(kLowerJawShape, kForward, kLowerLip);
const MeshGrid<8, 4> kHeadDome = MakeDome();
const MeshGrid<8, 2> kFrontFin = Textured(kFrontFinShape, kMidplane, kFrontFinMap);
const MeshGrid<14, 2> kMidFin =
    Textured(kMidFinShape, kMidplane, Project(skin::kMidFin, {Axis::X, -0.0925f, 0.066f}, {Axis::Z, -0.3625f, -0.175f}));
const MeshGrid<7, 2> kRearFin =
    Textured(kRearFinShape, kMidplane, Project(skin::kRearFin, {Axis::X, 0.07f, 0.229f}, {Axis::Z, -0.15f, -0.034f}));
const MeshGrid<21, 2> kTailLobe = MakeTail(Project(skin::kTail, {Axis::X, 0.0975f, 0.5f}, {Axis::Z, -0.185f, 0.2175f}));
const MeshGrid<10, 2> kDorsalFin = Textured(
    kDorsalShape, kMidplane, Project(skin::kDorsal, {Axis::X, -0.1675f, 0.1625f}, {Axis::Z, 0.06125f, 0.3575f}));

const Ornament kEllipsoid = MakeEllipsoid(0.47093f, 0.5098f, 0.3514f);
const Ornament kFlatEllipsoid = MakeEllipsoid(0.5098f, 0.35686f, 0.175f);

const Cone kCone = MakeCone();

}  // namespace FishDemeKinMesh
