/*
 * Builds the trout's constant meshes from hand-placed shape tables. The body is lofted from a
 * nine-point cross-section, sized per column, between two shaped head columns and one shaped tail
 * column. The snout, lower jaw, five fins and left eye are given as grids of columns. Every grid
 * is passed with Project over one skin image and two axis ranges. The fin shapes, which hold
 * positions only, also take one normal for the whole fin. The tail and eye grids are first
 * assembled at compile time by constexpr fan builders.
 */
#include "models/FishAmagoMesh.h"

namespace FishAmagoMesh {

namespace skin = FishAmagoSkin;

// The body, column k on segment k: its cross-section, nine points from the
// back line down the -y flank to the belly line (the +y side mirrors it).
constexpr RingPoint kBodyRing[9] = {
    {0.0f, 1.0f}, {0.4864f, 0.9598f}, {0.7712f, 0.8448f}, {0.943f, 0.6728f}, {1.0f, 0.47f},
    {0.943f, 0.2901f}, {0.7712f, 0.1377f}, {0.4864f, 0.0357f}, {0.0f, 0.0f},
};

// The body columns on that ring: x, half-width, top, bottom.
constexpr LoftColumn kBodyColumns[11] = {
    {-0.35f, 0.0597f, 0.0773f, -0.077f},  // column 2
    {-0.282f, 0.0651f, 0.0932f, -0.0838f},  // column 3
    {-0.213f, 0.0677f, 0.0976f, -0.0868f},  // column 4
    {-0.144f, 0.0667f, 0.0973f, -0.0877f},  // column 5
    {-0.075f, 0.0629f, 0.0927f, -0.087f},  // column 6
    {-0.006f, 0.0576f, 0.0852f, -0.0863f},  // column 7
    {0.063f, 0.0511f, 0.0775f, -0.0813f},  // column 8
    {0.132f, 0.0419f, 0.0705f, -0.0675f},  // column 9
    {0.201f, 0.0331f, 0.0586f, -0.0406f},  // column 10
    {0.27f, 0.0233f, 0.0511f, -0.0245f},  // column 11
    {0.297f, 0.0181f, 0.0501f, -0.0241f},  // column 12
};

// The columns at the head and at the tail, shaped on their own.
constexpr MeshVertex kBodyHead[2][9] = {
    {{-0.4579f, 0.0f, 0.0329f, 0.0f, 0.0f, 1.0f},  // column 0
     {-0.4533f, -0.0084f, 0.0338f, 0.0f, -0.1883f, 0.9821f},
     {-0.4517f, -0.0233f, 0.026f, 0.0f, -0.5433f, 0.8395f},
     {-0.4512f, -0.0335f, 0.0126f, 0.0f, -0.829f, 0.5593f},
     {-0.4395f, -0.0397f, -0.0099f, 0.0f, -1.0f, 0.0025f},
     {-0.4345f, -0.0456f, -0.0336f, 0.0f, -0.8881f, -0.4596f},
     {-0.4297f, -0.0358f, -0.0541f, 0.0f, -0.6303f, -0.7764f},
     {-0.4223f, -0.0125f, -0.0642f, 0.0f, -0.2247f, -0.9744f},
     {-0.4246f, 0.0f, -0.0649f, 0.0f, 0.0f, -1.0f}},
    {{-0.417f, 0.0f, 0.0604f, 0.0f, 0.0f, 1.0f},  // column 1
     {-0.4145f, -0.0247f, 0.0551f, 0.0f, -0.3543f, 0.9351f},
     {-0.412f, -0.0391f, 0.0401f, 0.0f, -0.6155f, 0.7882f},
     {-0.4095f, -0.0478f, 0.0175f, 0.0f, -0.8664f, 0.4994f},
     {-0.407f, -0.0507f, -0.009f, 0.0f, -0.9998f, 0.0191f},
     {-0.4045f, -0.0478f, -0.0326f, 0.0f, -0.904f, -0.4275f},
     {-0.402f, -0.0391f, -0.0526f, 0.0f, -0.6764f, -0.7365f},
     {-0.3995f, -0.0247f, -0.0659f, 0.0f, -0.4036f, -0.9149f},
     {-0.397f, 0.0f, -0.0706f, 0.0f, 0.0f, -1.0f}},
};
// Column 13 is pinched nearly flat, its y never past −0.003. Its point 4 at x 0.3678 is the upper
// end of the body's x range in Project. Each vertex is a position followed by a unit normal.
constexpr MeshVertex kBodyTail[1][9] = {
    {{0.354f, 0.0f, 0.0506f, 0.0f, 0.0f, 1.0f},  // column 13
     {0.3648f, -0.0015f, 0.0476f, 0.0f, -0.0253f, 0.9997f},
     {0.3658f, -0.0023f, 0.039f, 0.0f, -0.0472f, 0.9989f},
     {0.3668f, -0.0028f, 0.0261f, 0.0f, -0.0782f, 0.9969f},
     {0.3678f, -0.003f, 0.0108f, 0.0f, -0.1424f, 0.9898f},
     {0.3668f, -0.0028f, -0.0026f, 0.0f, -0.3586f, 0.9335f},
     {0.3658f, -0.0023f, -0.0141f, 0.0f, -0.4936f, -0.8697f},
     {0.3648f, -0.0015f, -0.0217f, 0.0f, -0.1236f, -0.9923f},
     {0.356f, 0.0f, -0.0244f, 0.0f, 0.0f, -1.0f}},
};
// Two head columns, eleven ring columns and one tail column make the grid's 14 columns of nine
// points. In the ring the first value is 0 on the back and belly lines and 1 at point 4. The
// second value falls from 1 at the back to 0 at the belly, so the widest point sits at 0.47, a
// little below the middle. Columns 2 to 11 are 0.068 to 0.069 apart in x, and column 12 is only
// 0.027 behind 11. The back is highest at column 4, 0.0976, the top of the z range here.
const MeshGrid<14, 9> kBody =
    Loft(kBodyHead, kBodyColumns, kBodyTail, kBodyRing,
         Project(skin::kBody, {Axis::X, -0.5f, 0.3678f}, {Axis::Z, -0.0894f, 0.0976f}));

// Snout, from the body's first ring (its points 1 to 7) to the tip (upper
// four points) and the upper lip (lower three).
constexpr MeshVertex kUpperJawShape[4][7] = {
    {{-0.4579f, 0.0f, 0.0329f, 0.0f, 0.0f, 1.0f},  // column 0
     {-0.4533f, -0.0084f, 0.0338f, 0.0f, -0.1883f, 0.9821f},
     {-0.4517f, -0.0233f, 0.026f, 0.0f, -0.5433f, 0.8395f},
     {-0.4512f, -0.0335f, 0.0126f, 0.0f, -0.829f, 0.5593f},
     {-0.4395f, -0.0397f, -0.0099f, 0.0f, -1.0f, 0.0025f},
     {-0.4345f, -0.0456f, -0.0336f, 0.0f, -0.8881f, -0.4596f},
     {-0.4297f, -0.0358f, -0.0541f, 0.0f, -0.6303f, -0.7764f}},
    {{-0.4768f, 0.0f, 0.0265f, 0.0f, 0.0f, 1.0f},  // column 1
     {-0.4743f, -0.0069f, 0.0272f, 0.0f, -0.1824f, 0.9832f},
     {-0.4734f, -0.0192f, 0.0208f, 0.0f, -0.528f, 0.8492f},
     {-0.4732f, -0.0275f, 0.0098f, 0.0f, -0.8121f, 0.5835f},
     {-0.4665f, -0.0326f, -0.0101f, 0.0f, -1.0f, -0.0046f},
     {-0.4637f, -0.0375f, -0.0296f, 0.0f, -0.8859f, -0.4639f},
     {-0.4611f, -0.0294f, -0.0465f, 0.0f, -0.6278f, -0.7783f}},
    {{-0.4916f, 0.0f, 0.0143f, 0.0f, 0.0f, 1.0f},  // column 2
     {-0.4907f, -0.0041f, 0.0148f, 0.0f, -0.1625f, 0.9867f},
     {-0.4903f, -0.0113f, 0.011f, 0.0f, -0.4747f, 0.8801f},
     {-0.4902f, -0.0163f, 0.0045f, 0.0f, -0.7472f, 0.6646f},
     {-0.4875f, -0.0193f, -0.0106f, 0.0f, -0.9995f, -0.0321f},
     {-0.4865f, -0.0222f, -0.0221f, 0.0f, -0.8771f, -0.4804f},
     {-0.4855f, -0.0174f, -0.0321f, 0.0f, -0.6186f, -0.7857f}},
    {{-0.5f, 0.0f, -0.0032f, 0.0f, 0.0f, 1.0f},  // column 3
     {-0.5f, 0.0f, -0.0032f, 0.0f, 0.0f, 1.0f},
     {-0.5f, 0.0f, -0.0032f, 0.0f, 0.0f, 1.0f},
     {-0.5f, 0.0f, -0.0032f, 0.0f, 0.0f, 1.0f},
     {-0.4995f, 0.0f, -0.0113f, 0.0f, 0.0f, -1.0f},
     {-0.4995f, 0.0f, -0.0113f, 0.0f, 0.0f, -1.0f},
     {-0.4995f, 0.0f, -0.0113f, 0.0f, 0.0f, -1.0f}},
};
// Column 0 repeats the body's column 0 points 1 to 7 vertex for vertex, normals included, so the
// snout closes on the body's edge. Column 3 collapses the upper four points to (−0.5, 0, −0.0032)
// with normals straight up and the lower three to (−0.4995, 0, −0.0113) with normals straight
// down. It uses the body's skin and ranges, and its tip at −0.5 is the low end of the x range.
const MeshGrid<4, 7> kUpperJaw =
    Textured(kUpperJawShape, Project(skin::kBody, {Axis::X, -0.5f, 0.3678f}, {Axis::Z, -0.0894f, 0.0976f}));

// Lower jaw, from the body's first ring (its points 7 to 9) to the chin.
constexpr MeshVertex kLowerJawShape[4][3] = {
    {{-0.4297f, -0.0358f, -0.0541f, 0.0f, -0.8295f, -0.5584f},  // column 0
     {-0.4223f, -0.0125f, -0.0642f, 0.0f, -0.3433f, -0.9392f},
     {-0.4246f, 0.0f, -0.0649f, 0.0f, 0.0f, -1.0f}},
    {{-0.4606f, -0.0282f, -0.0466f, 0.0f, -0.8618f, -0.5072f},  // column 1
     {-0.4567f, -0.0099f, -0.0554f, 0.0f, -0.3623f, -0.9321f},
     {-0.4565f, 0.0f, -0.0574f, 0.0f, 0.0f, -1.0f}},
    {{-0.4847f, -0.0163f, -0.0348f, 0.0f, -0.9595f, -0.2819f},  // column 2
     {-0.4834f, -0.0057f, -0.0414f, 0.0f, -0.4463f, -0.8949f},
     {-0.4813f, 0.0f, -0.0454f, 0.0f, 0.0f, -1.0f}},
    {{-0.4984f, 0.0f, -0.0187f, 0.0f, 0.0f, 1.0f},  // column 3
     {-0.4987f, 0.0f, -0.0224f, 0.0f, 0.0f, 1.0f},
     {-0.4955f, 0.0f, -0.0292f, 0.0f, 0.0f, 1.0f}},
};
// Column 0 repeats the positions of the body's points 7 to 9 but carries normals of its own. The
// chin column's normals all point along +z.
const MeshGrid<4, 3> kLowerJaw =
    Textured(kLowerJawShape, Project(skin::kBody, {Axis::X, -0.5f, 0.3674f}, {Axis::Z, -0.0894f, 0.0977f}));

// Dorsal fin, 14 columns: row 0 the root, row 1 the edge.
constexpr MeshPosition kDorsalFinShape[14][2] = {
    {{-0.1083f, -0.0003f, 0.0911f}, {-0.0811f, -0.0003f, 0.1293f}},  // 0
    {{-0.0969f, -0.0003f, 0.0895f}, {-0.07f, -0.0011f, 0.142f}},  // 1
    {{-0.0856f, -0.0003f, 0.0878f}, {-0.058f, -0.0019f, 0.154f}},  // 2
    {{-0.0742f, -0.0003f, 0.0862f}, {-0.045f, -0.0026f, 0.1645f}},  // 3
    {{-0.0629f, -0.0003f, 0.0848f}, {-0.031f, -0.0031f, 0.173f}},  // 4
    {{-0.0515f, -0.0003f, 0.0835f}, {-0.016f, -0.0035f, 0.179f}},  // 5
    {{-0.0402f, -0.0003f, 0.0823f}, {0.002f, -0.0037f, 0.1825f}},  // 6
    {{-0.0288f, -0.0003f, 0.0813f}, {0.0215f, -0.0037f, 0.1834f}},  // 7
    {{-0.0175f, -0.0003f, 0.0806f}, {0.038f, -0.0035f, 0.179f}},  // 8
    {{-0.0061f, -0.0003f, 0.0801f}, {0.053f, -0.0031f, 0.17f}},  // 9
    {{0.0052f, -0.0003f, 0.0803f}, {0.068f, -0.0026f, 0.156f}},  // 10
    {{0.0166f, -0.0003f, 0.081f}, {0.08f, -0.0019f, 0.138f}},  // 11
    {{0.0279f, -0.0003f, 0.0821f}, {0.09f, -0.0011f, 0.118f}},  // 12
    {{0.0393f, -0.0003f, 0.0834f}, {0.0961f, -0.0003f, 0.0999f}},  // 13
};
// The root points all sit at y −0.0003 and step 0.0113 or 0.0114 in x. The edge bows out to y
// −0.0037 at columns 6 and 7 and peaks at z 0.1834 in column 7. The texture ranges are the shape's
// own extremes: x from root 0 to edge 13, z from root 9 to edge 7.
const MeshGrid<14, 2> kDorsalFin =
    Textured(kDorsalFinShape, kMidplane,
             Project(skin::kDorsal, {Axis::X, -0.1083f, 0.0961f}, {Axis::Z, 0.0801f, 0.1834f}));

// Small fin on the back before the tail, 9 columns: root, edge.
constexpr MeshPosition kRearDorsalFinShape[9][2] = {
    {{0.1775f, -0.0003f, 0.0606f}, {0.1946f, -0.0003f, 0.068f}},  // 0
    {{0.1873f, -0.0003f, 0.0593f}, {0.2045f, -0.0008f, 0.0745f}},  // 1
    {{0.1971f, -0.0003f, 0.058f}, {0.2145f, -0.0013f, 0.0795f}},  // 2
    {{0.2068f, -0.0003f, 0.0566f}, {0.2235f, -0.0016f, 0.0822f}},  // 3
    {{0.2166f, -0.0003f, 0.0553f}, {0.232f, -0.0017f, 0.0827f}},  // 4
    {{0.2264f, -0.0003f, 0.054f}, {0.241f, -0.0016f, 0.08f}},  // 5
    {{0.2361f, -0.0003f, 0.0527f}, {0.25f, -0.0013f, 0.0735f}},  // 6
    {{0.2459f, -0.0003f, 0.0513f}, {0.2604f, -0.0008f, 0.062f}},  // 7
    {{0.2557f, -0.0003f, 0.05f}, {0.2599f, -0.0003f, 0.0544f}},  // 8
};
// The edge peaks at column 4, z 0.0827. The last column's edge sits only 0.0044 above its root,
// which narrows the fin to a point at its back. The ranges are again the shape's bounds.
const MeshGrid<9, 2> kRearDorsalFin =
    Textured(kRearDorsalFinShape, kMidplane,
             Project(skin::kRearDorsal, {Axis::X, 0.1775f, 0.2604f}, {Axis::Z, 0.05f, 0.0827f}));

// Left side fin, 6 columns fanned from two root points: root, edge.
constexpr MeshPosition kPectoralFinShape[6][2] = {
    {{-0.3268f, -0.0196f, -0.0668f}, {-0.2413f, -0.1642f, -0.0214f}},  // 0
    {{-0.3268f, -0.0196f, -0.0668f}, {-0.227f, -0.156f, -0.033f}},  // 1
    {{-0.3268f, -0.0196f, -0.0668f}, {-0.215f, -0.142f, -0.048f}},  // 2
    {{-0.315f, -0.0254f, -0.0703f}, {-0.2057f, -0.125f, -0.064f}},  // 3
    {{-0.315f, -0.0254f, -0.0703f}, {-0.208f, -0.104f, -0.08f}},  // 4
    {{-0.315f, -0.0254f, -0.0703f}, {-0.2163f, -0.0833f, -0.0927f}},  // 5
};
// Columns 0–2 fan from one root point and columns 3–5 from a second, with a single normal for the
// flat fin. Unlike the other fins, its texture is projected on x and y, the plane the fin spreads
// in. The bounds come from root 0 and the edges of columns 0 and 3.
const MeshGrid<6, 2> kPectoralFin =
    Textured(kPectoralFinShape, MeshNormal{0.1881f, -0.2822f, -0.9407f},
             Project(skin::kSideFins, {Axis::X, -0.3268f, -0.2057f}, {Axis::Y, -0.1642f, -0.0196f}));

// Left belly fin, 8 columns fanned from two root points: root, edge.
constexpr MeshPosition kPelvicFinShape[8][2] = {
    {{-0.0439f, -0.0199f, -0.0818f}, {-0.0153f, -0.0572f, -0.1777f}},  // 0
    {{-0.0439f, -0.0199f, -0.0818f}, {-0.0047f, -0.0611f, -0.1834f}},  // 1
    {{-0.0439f, -0.0199f, -0.0818f}, {0.008f, -0.059f, -0.175f}},  // 2
    {{-0.0439f, -0.0199f, -0.0818f}, {0.02f, -0.056f, -0.16f}},  // 3
    {{-0.0324f, -0.0188f, -0.0714f}, {0.032f, -0.052f, -0.142f}},  // 4
    {{-0.0324f, -0.0188f, -0.0714f}, {0.042f, -0.048f, -0.123f}},  // 5
    {{-0.0324f, -0.0188f, -0.0714f}, {0.0481f, -0.044f, -0.106f}},  // 6
    {{-0.0324f, -0.0188f, -0.0714f}, {0.0442f, -0.0406f, -0.0916f}},  // 7
};
// Columns 0–3 share one root and columns 4–7 another. The z range is given from −0.0714 down to
// −0.1834, high end first, whereas the anal fin's runs from low to high.
const MeshGrid<8, 2> kPelvicFin =
    Textured(kPelvicFinShape, MeshNormal{0.0f, -0.9578f, -0.2873f},
             Project(skin::kBellyFins, {Axis::X, -0.0439f, 0.0481f}, {Axis::Z, -0.0714f, -0.1834f}));

// Anal fin, 14 columns: root, edge.
constexpr MeshPosition kAnalFinShape[14][2] = {
    {{0.1151f, 0.0003f, -0.069f}, {0.1913f, 0.0003f, -0.1102f}},  // 0
    {{0.1232f, 0.0003f, -0.066f}, {0.201f, 0.0009f, -0.1118f}},  // 1
    {{0.1313f, 0.0003f, -0.063f}, {0.21f, 0.0014f, -0.113f}},  // 2
    {{0.1394f, 0.0003f, -0.0599f}, {0.218f, 0.0019f, -0.1137f}},  // 3
    {{0.1475f, 0.0003f, -0.0569f}, {0.225f, 0.0023f, -0.1139f}},  // 4
    {{0.1556f, 0.0003f, -0.0539f}, {0.231f, 0.0026f, -0.112f}},  // 5
    {{0.1637f, 0.0003f, -0.0509f}, {0.237f, 0.0027f, -0.107f}},  // 6
    {{0.1718f, 0.0003f, -0.0478f}, {0.242f, 0.0027f, -0.099f}},  // 7
    {{0.1799f, 0.0003f, -0.0448f}, {0.247f, 0.0026f, -0.089f}},  // 8
    {{0.188f, 0.0003f, -0.0418f}, {0.251f, 0.0023f, -0.078f}},  // 9
    {{0.1961f, 0.0003f, -0.0388f}, {0.2545f, 0.0019f, -0.066f}},  // 10
    {{0.2042f, 0.0003f, -0.0357f}, {0.257f, 0.0014f, -0.054f}},  // 11
    {{0.2123f, 0.0003f, -0.0327f}, {0.2582f, 0.0009f, -0.043f}},  // 12
    {{0.2204f, 0.0003f, -0.0297f}, {0.2586f, 0.0003f, -0.0333f}},  // 13
};
// The roots step evenly, 0.0081 in x and about 0.003 in z per column. The normal faces +y, while
// the side and belly fin normals have negative y.
const MeshGrid<14, 2> kAnalFin =
    Textured(kAnalFinShape, MeshNormal{0.0f, 1.0f, 0.0f},
             Project(skin::kAnal, {Axis::X, 0.1151f, 0.2586f}, {Axis::Z, -0.1139f, -0.0297f}));

// Forked tail: the four root points on the tail stalk, each for five
// edge columns.
constexpr MeshPosition kTailRoots[4] = {
    {0.3043f, -0.0003f, 0.0469f},
    {0.3595f, -0.0003f, 0.0205f},
    {0.3562f, -0.0003f, 0.0033f},
    {0.3038f, -0.0003f, -0.0215f},
};

// Forked tail: the 20 edge points from the upper lobe over the fork to
// the lower lobe.
constexpr MeshPosition kTailEdge[20] = {
    {0.4764f, -0.0003f, 0.1336f},
    {0.4936f, -0.0009f, 0.1357f},
    {0.495f, -0.0015f, 0.115f},
    {0.488f, -0.002f, 0.095f},
    {0.48f, -0.0025f, 0.075f},
    {0.473f, -0.0029f, 0.058f},
    {0.468f, -0.0033f, 0.044f},
    {0.464f, -0.0036f, 0.033f},
    {0.4615f, -0.0038f, 0.026f},
    {0.4606f, -0.0039f, 0.0199f},
    {0.4608f, -0.0039f, 0.0044f},
    {0.4625f, -0.0038f, -0.005f},
    {0.466f, -0.0036f, -0.016f},
    {0.471f, -0.0033f, -0.03f},
    {0.477f, -0.0029f, -0.045f},
    {0.484f, -0.0025f, -0.06f},
    {0.492f, -0.002f, -0.076f},
    {0.5f, -0.0015f, -0.0914f},
    {0.488f, -0.0009f, -0.1114f},
    {0.4711f, -0.0003f, -0.1089f},
};
// The tail as a fan of 20 columns, each from its root point (five columns
// to a root) to its edge point.
struct TailFan {
    // Row 0 is the root point and row 1 the edge point, as in the other fin shapes.
    MeshPosition at[20][2];
};
// Being constexpr, kTailShape is filled during compilation and is ready when kTailFin is built.
constexpr TailFan FanOutTail() {
    TailFan fan{};
    for (int j = 0; j < 20; ++j) {
        // j / 5 maps columns 0–4 to root 0, 5–9 to root 1, 10–14 to root 2 and 15–19 to root 3.
        // Column 7, for example, runs from root 1 to edge 7. The same grouping picks each column's
        // segment in CFishAmago::DrawTailFin.
        fan.at[j][0] = kTailRoots[j / 5];
        fan.at[j][1] = kTailEdge[j];
    }
    return fan;
}
constexpr TailFan kTailShape = FanOutTail();
// The x range runs from the lowest root, 0.3038, to the edge's 0.5. The z range runs from the top
// of the upper lobe, 0.1357, down to the lower lobe's −0.1114.
const MeshGrid<20, 2> kTailFin =
    Textured(kTailShape.at, kMidplane, Project(skin::kTail, {Axis::X, 0.3038f, 0.5f}, {Axis::Z, 0.1357f, -0.1114f}));

// The left eye: three points near the middle (the pupil), the rim and the
// outer ring on the head, 8 points each.
constexpr MeshVertex kEyeMiddle[3] = {
    {-0.4295f, -0.0504f, -0.0083f, -0.0024f, -0.9999f, -0.01f},
    {-0.4174f, -0.0513f, 0.0018f, 0.0097f, -1.0f, 0.0001f},
    {-0.4267f, -0.0463f, 0.0135f, 0.0004f, -0.9999f, 0.0118f},
};
// The rim and the outer ring both start at their lowest-x point and go over the top first, so
// index i of each lies on the same spoke.
constexpr MeshVertex kEyeRim[8] = {
    {-0.4475f, -0.051f, 0.0017f, -0.0204f, -0.9998f, 0.0f},
    {-0.4415f, -0.0491f, 0.0163f, -0.0144f, -0.9998f, 0.0146f},
    {-0.4271f, -0.0445f, 0.0224f, 0.0f, -0.9998f, 0.0207f},
    {-0.4127f, -0.0399f, 0.0163f, 0.0144f, -0.9998f, 0.0146f},
    {-0.4067f, -0.038f, 0.0017f, 0.0204f, -0.9998f, 0.0f},
    {-0.4127f, -0.0399f, -0.0129f, 0.0144f, -0.9998f, -0.0146f},
    {-0.4271f, -0.0445f, -0.019f, 0.0f, -0.9998f, -0.0207f},
    {-0.4415f, -0.0491f, -0.0129f, -0.0144f, -0.9998f, -0.0146f},
};
// The outer ring sits nearer the midplane than the rim: y from −0.024 to −0.037, against the rim's
// −0.038 to −0.051.
constexpr MeshVertex kEyeOuter[8] = {
    {-0.4481f, -0.037f, -0.0009f, -0.021f, -0.9998f, -0.0026f},
    {-0.4411f, -0.0351f, 0.0164f, -0.014f, -0.9998f, 0.0147f},
    {-0.4244f, -0.0305f, 0.0235f, 0.0027f, -0.9998f, 0.0218f},
    {-0.4076f, -0.0259f, 0.0164f, 0.0195f, -0.9997f, 0.0146f},
    {-0.4006f, -0.024f, -0.0009f, 0.0265f, -0.9996f, -0.0026f},
    {-0.4076f, -0.0259f, -0.0182f, 0.0195f, -0.9996f, -0.0198f},
    {-0.4244f, -0.0305f, -0.0253f, 0.0027f, -0.9996f, -0.027f},
    {-0.4411f, -0.0351f, -0.0182f, -0.014f, -0.9997f, -0.0198f},
};

// The eye as a fan of 9 columns, each from a middle point over the rim to
// the outer ring; the last column closes on the first.
struct EyeFan {
    MeshVertex at[9][3];
};
constexpr EyeFan FanOut() {
    EyeFan fan{};
    for (int j = 0; j < 9; ++j) {
        // j / 4 gives 0 for columns 0–3, 1 for columns 4–7 and 2 for column 8, and the guard caps
        // it at 2. The first two middle points each start four columns, and the third starts only
        // the closing column.
        fan.at[j][0] = kEyeMiddle[j / 4 < 2 ? j / 4 : 2];
        // j % 8 wraps column 8 back to rim and outer point 0, closing the ring.
        fan.at[j][1] = kEyeRim[j % 8];
        fan.at[j][2] = kEyeOuter[j % 8];
    }
    return fan;
}
constexpr EyeFan kEyeShape = FanOut();
// The ranges are the outer ring's extremes: x from point 0 (−0.4481) to point 4 (−0.4006), z from
// point 6 (−0.0253) to point 2 (0.0235).
const MeshGrid<9, 3> kEye =
    Textured(kEyeShape.at, Project(skin::kEye, {Axis::X, -0.4481f, -0.4006f}, {Axis::Z, -0.0253f, 0.0235f}));

}  // namespace FishAmagoMesh
