/*
 * Builds the designed meshes of CFishModel09 once, at static initialisation. The body is lofted
 * around a 7-point ring from a face column, 29 stations and a tail-root column, and the jaws and
 * the eye are explicit vertex grids. Each fin is built from a few keyed base and outline points
 * joined by Catmull-Rom curves. Every part is textured by projecting its x and z onto its skin
 * rectangle. The station tables at the end tell Draw which body station each fin column bends
 * with, one entry per column.
 */
#include "models/FishModel09Mesh.h"

#include <cstddef>

namespace FishModel09Mesh {

namespace skin = FishModel09Skin;

namespace {

// The body and both jaws: one side view across the body's rectangle, the
// jaws landing on its strip left of the head.
constexpr SkinMap kSideView = Project(skin::kBody, {Axis::X, -0.5f, 0.318f}, {Axis::Z, -0.189f, 0.255f});

// The body's cross-section: dorsal midline, down the -y flank (fullest
// below the middle, at the cheeks and the belly), ventral midline.
constexpr RingPoint kBodyRing[7] = {{0.0f, 1.0f},  {0.5f, 0.95f}, {0.85f, 0.8f}, {1.0f, 0.52f},
                                    {0.9f, 0.25f}, {0.55f, 0.07f}, {0.0f, 0.0f}};

// The face (station 0) bulges a little ahead of its midline.
constexpr MeshVertex kBodyHead[1][7] = {{{-0.444f, 0.0f, 0.116f, -0.7071f, 0.0f, 0.7071f},
     {-0.449f, -0.018f, 0.106f, -0.6319f, -0.5266f, 0.5687f},
     {-0.449f, -0.0306f, 0.0758f, -0.545f, -0.7721f, 0.327f},
     {-0.449f, -0.036f, 0.0195f, -0.5144f, -0.8573f, 0.0206f},
     {-0.448f, -0.0324f, -0.0348f, -0.5345f, -0.8018f, -0.2673f},
     {-0.446f, -0.0198f, -0.0709f, -0.6226f, -0.5707f, -0.5354f},
     {-0.444f, 0.0f, -0.085f, -0.7071f, 0.0f, -0.7071f}}};

// Stations 1 to 29: x, half-width, top, bottom. The head is deep and broad
// at the gill covers (station 6), the back humped, the tail root slender.
constexpr LoftColumn kBodyColumns[29] = {
    {-0.435f, 0.0405f, 0.1326f, -0.0993f},  // 1
    {-0.421f, 0.0473f, 0.1591f, -0.1221f},  // 2
    {-0.408f, 0.055f, 0.178f, -0.138f},  // 3
    {-0.377f, 0.082f, 0.2055f, -0.1594f},  // 4
    {-0.339f, 0.106f, 0.228f, -0.175f},  // 5
    {-0.314f, 0.117f, 0.2379f, -0.181f},  // 6
    {-0.289f, 0.1177f, 0.2443f, -0.1844f},  // 7
    {-0.2639f, 0.1161f, 0.249f, -0.1864f},  // 8
    {-0.2389f, 0.1142f, 0.253f, -0.1884f},  // 9
    {-0.2138f, 0.1124f, 0.2552f, -0.1898f},  // 10
    {-0.1888f, 0.1103f, 0.2549f, -0.19f},  // 11
    {-0.1637f, 0.1077f, 0.2524f, -0.1884f},  // 12
    {-0.1387f, 0.1045f, 0.2482f, -0.1858f},  // 13
    {-0.1136f, 0.1011f, 0.2421f, -0.1825f},  // 14
    {-0.0886f, 0.0974f, 0.2339f, -0.1784f},  // 15
    {-0.0635f, 0.0935f, 0.2224f, -0.1733f},  // 16
    {-0.0385f, 0.0893f, 0.2094f, -0.1669f},  // 17
    {-0.0135f, 0.0847f, 0.1968f, -0.1589f},  // 18
    {0.0116f, 0.0795f, 0.1849f, -0.1494f},  // 19
    {0.0366f, 0.0734f, 0.173f, -0.1389f},  // 20
    {0.0617f, 0.0667f, 0.1607f, -0.1275f},  // 21
    {0.0867f, 0.0597f, 0.1478f, -0.1142f},  // 22
    {0.1118f, 0.0531f, 0.1335f, -0.1f},  // 23
    {0.1368f, 0.0469f, 0.118f, -0.0865f},  // 24
    {0.1619f, 0.0408f, 0.1025f, -0.0746f},  // 25
    {0.1869f, 0.0349f, 0.088f, -0.0639f},  // 26
    {0.212f, 0.0293f, 0.0759f, -0.0543f},  // 27
    {0.237f, 0.024f, 0.067f, -0.046f},  // 28
    {0.272f, 0.0186f, 0.0609f, -0.0392f},  // 29
};

// The tail root (station 30) swells back under the tail fin.
constexpr MeshVertex kBodyTail[1][7] = {{{0.295f, 0.0f, 0.058f, 0.1644f, 0.0f, 0.9864f},
     {0.307f, -0.0077f, 0.0533f, 0.1346f, -0.6732f, 0.7271f},
     {0.316f, -0.0132f, 0.0392f, 0.1077f, -0.9155f, 0.3877f},
     {0.318f, -0.0155f, 0.0129f, 0.0995f, -0.9948f, 0.0239f},
     {0.315f, -0.014f, -0.0125f, 0.1048f, -0.9435f, -0.3145f},
     {0.305f, -0.0085f, -0.0294f, 0.1314f, -0.723f, -0.6783f},
     {0.295f, 0.0f, -0.036f, 0.1644f, 0.0f, -0.9864f}}};

// The snout: columns from the tip round to the mouth corner, each from the
// lip line up over the snout to the forehead.
constexpr MeshVertex kUpperJawShape[7][5] = {
    {{-0.5f, 0.0f, -0.049f, -0.7122f, 0.0f, -0.702f},
     {-0.4956f, 0.0f, 0.0134f, -0.9949f, 0.0f, -0.1005f},
     {-0.483f, 0.0f, 0.0663f, -0.7535f, 0.0f, 0.6575f},
     {-0.4642f, 0.0f, 0.1016f, -0.3865f, 0.0f, 0.9223f},
     {-0.442f, 0.0f, 0.114f, -0.1266f, 0.0f, 0.9919f}},
    {{-0.4981f, -0.0166f, -0.0486f, -0.6823f, -0.249f, -0.6873f},
     {-0.4938f, -0.0146f, 0.0101f, -0.9356f, -0.3216f, -0.1457f},
     {-0.4817f, -0.0127f, 0.0598f, -0.7606f, -0.2801f, 0.5858f},
     {-0.4635f, -0.0107f, 0.093f, -0.4085f, -0.1967f, 0.8913f},
     {-0.442f, -0.0088f, 0.1047f, -0.1387f, -0.1525f, 0.9785f}},
    {{-0.4925f, -0.032f, -0.0474f, -0.6027f, -0.4629f, -0.6499f},
     {-0.4887f, -0.0282f, 0.0075f, -0.7987f, -0.577f, -0.1705f},
     {-0.4777f, -0.0245f, 0.054f, -0.6898f, -0.5314f, 0.4917f},
     {-0.4613f, -0.0207f, 0.0851f, -0.3983f, -0.3957f, 0.8275f},
     {-0.442f, -0.017f, 0.096f, -0.148f, -0.3146f, 0.9376f}},
    {{-0.4836f, -0.0453f, -0.0455f, -0.4941f, -0.6257f, -0.6036f},
     {-0.4804f, -0.04f, 0.0058f, -0.6336f, -0.7529f, -0.1783f},
     {-0.4714f, -0.0346f, 0.0493f, -0.5703f, -0.7156f, 0.4033f},
     {-0.4579f, -0.0293f, 0.0783f, -0.3569f, -0.5626f, 0.7457f},
     {-0.442f, -0.024f, 0.0885f, -0.1531f, -0.4601f, 0.8746f}},
    {{-0.472f, -0.0554f, -0.043f, -0.3735f, -0.7393f, -0.5602f},
     {-0.4697f, -0.0489f, 0.0052f, -0.4686f, -0.8659f, -0.1752f},
     {-0.4632f, -0.0424f, 0.046f, -0.435f, -0.8337f, 0.3402f},
     {-0.4535f, -0.0359f, 0.0732f, -0.296f, -0.6796f, 0.6712f},
     {-0.442f, -0.0294f, 0.0828f, -0.1544f, -0.5682f, 0.8083f}},
    {{-0.4585f, -0.0618f, -0.0401f, -0.2497f, -0.8126f, -0.5267f},
     {-0.4572f, -0.0546f, 0.0056f, -0.3114f, -0.9358f, -0.1651f},
     {-0.4537f, -0.0473f, 0.0443f, -0.3008f, -0.9024f, 0.3086f},
     {-0.4483f, -0.0401f, 0.0701f, -0.2277f, -0.7478f, 0.6236f},
     {-0.442f, -0.0328f, 0.0792f, -0.1539f, -0.6318f, 0.7597f}},
    {{-0.444f, -0.064f, -0.037f, -0.1244f, -0.8532f, -0.5066f},
     {-0.4438f, -0.0565f, 0.007f, -0.1594f, -0.9758f, -0.1496f},
     {-0.4434f, -0.049f, 0.0443f, -0.1707f, -0.9355f, 0.3095f},
     {-0.4428f, -0.0415f, 0.0692f, -0.1588f, -0.7743f, 0.6126f},
     {-0.442f, -0.034f, 0.078f, -0.1535f, -0.6525f, 0.7421f}},
};

// The lower jaw juts a little: lip line down to the chin, below the throat.
constexpr MeshVertex kLowerJawShape[6][3] = {
    {{-0.497f, 0.0f, -0.025f, -0.9972f, 0.0f, 0.0744f},
     {-0.4832f, 0.0f, -0.0837f, -0.7041f, 0.0f, -0.7101f},
     {-0.45f, 0.0f, -0.108f, -0.2484f, 0.0f, -0.9687f}},
    {{-0.4943f, -0.0198f, -0.0253f, -0.906f, -0.418f, 0.0663f},
     {-0.4793f, -0.0167f, -0.0798f, -0.6626f, -0.3361f, -0.6693f},
     {-0.4432f, -0.0136f, -0.1024f, -0.1728f, -0.2669f, -0.9481f}},
    {{-0.4865f, -0.0376f, -0.0261f, -0.7067f, -0.7059f, 0.0482f},
     {-0.472f, -0.0317f, -0.0765f, -0.5337f, -0.6047f, -0.5912f},
     {-0.4371f, -0.0259f, -0.0974f, -0.0905f, -0.4967f, -0.8632f}},
    {{-0.4743f, -0.0518f, -0.0275f, -0.4955f, -0.8681f, 0.0282f},
     {-0.462f, -0.0437f, -0.0741f, -0.3753f, -0.7689f, -0.5176f},
     {-0.4322f, -0.0356f, -0.0934f, -0.0265f, -0.6437f, -0.7648f}},
    {{-0.459f, -0.0609f, -0.0291f, -0.3027f, -0.9531f, 0.0089f},
     {-0.4502f, -0.0514f, -0.0728f, -0.2238f, -0.852f, -0.4733f},
     {-0.4291f, -0.0418f, -0.0909f, 0.0106f, -0.7178f, -0.6962f}},
    {{-0.442f, -0.064f, -0.031f, -0.124f, -0.9922f, -0.0103f},
     {-0.4379f, -0.054f, -0.0727f, -0.0859f, -0.8813f, -0.4648f},
     {-0.428f, -0.044f, -0.09f, 0.0224f, -0.7398f, -0.6725f}},
};

// A bulging eye: rim on the head, two rings, the apex; the first column
// closes each ring.
constexpr MeshVertex kEyeShape[9][4] = {
    {{-0.372f, -0.05f, 0.064f, 0.6247f, -0.7809f, 0.0f},
     {-0.3802f, -0.075f, 0.064f, 0.5094f, -0.8605f, 0.0f},
     {-0.3909f, -0.0875f, 0.064f, 0.3048f, -0.9524f, 0.0f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.3812f, -0.05f, 0.0859f, 0.4417f, -0.7809f, 0.4417f},
     {-0.387f, -0.075f, 0.0802f, 0.3602f, -0.8605f, 0.3602f},
     {-0.3946f, -0.0875f, 0.0728f, 0.2155f, -0.9524f, 0.2155f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.4035f, -0.05f, 0.095f, 0.0f, -0.7809f, 0.6247f},
     {-0.4035f, -0.075f, 0.0869f, 0.0f, -0.8605f, 0.5094f},
     {-0.4035f, -0.0875f, 0.0764f, 0.0f, -0.9524f, 0.3048f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.4258f, -0.05f, 0.0859f, -0.4417f, -0.7809f, 0.4417f},
     {-0.42f, -0.075f, 0.0802f, -0.3602f, -0.8605f, 0.3602f},
     {-0.4124f, -0.0875f, 0.0728f, -0.2155f, -0.9524f, 0.2155f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.435f, -0.05f, 0.064f, -0.6247f, -0.7809f, 0.0f},
     {-0.4268f, -0.075f, 0.064f, -0.5094f, -0.8605f, 0.0f},
     {-0.4161f, -0.0875f, 0.064f, -0.3048f, -0.9524f, 0.0f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.4258f, -0.05f, 0.0421f, -0.4417f, -0.7809f, -0.4417f},
     {-0.42f, -0.075f, 0.0478f, -0.3602f, -0.8605f, -0.3602f},
     {-0.4124f, -0.0875f, 0.0552f, -0.2155f, -0.9524f, -0.2155f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.4035f, -0.05f, 0.033f, 0.0f, -0.7809f, -0.6247f},
     {-0.4035f, -0.075f, 0.0411f, 0.0f, -0.8605f, -0.5094f},
     {-0.4035f, -0.0875f, 0.0516f, 0.0f, -0.9524f, -0.3048f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.3812f, -0.05f, 0.0421f, 0.4417f, -0.7809f, -0.4417f},
     {-0.387f, -0.075f, 0.0478f, 0.3602f, -0.8605f, -0.3602f},
     {-0.3946f, -0.0875f, 0.0552f, 0.2155f, -0.9524f, -0.2155f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
    {{-0.372f, -0.05f, 0.064f, 0.6247f, -0.7809f, 0.0f},
     {-0.3802f, -0.075f, 0.064f, 0.5094f, -0.8605f, 0.0f},
     {-0.3909f, -0.0875f, 0.064f, 0.3048f, -0.9524f, 0.0f},
     {-0.4035f, -0.091f, 0.064f, 0.0f, -1.0f, 0.0f}},
};

// A point of a fin's base or outline at a column; the columns between keys
// follow a smooth curve through them (Catmull-Rom), so an outline is a
// handful of designed points.
struct FinKey {
    // Keys must come in strictly rising column order, with at least two per curve. Along divides
    // by the column gap between neighbours, so two keys on the same column would divide by zero.
    int column;
    float x, y, z;
};

// Finds the last key at or before c, stopping at the second-to-last key, and blends the four keys
// around it with the uniform Catmull-Rom polynomial. That polynomial gives p1 at t = 0 and p2 at t
// = 1, so the curve passes through every key. At the ends the missing neighbour repeats the end
// key. Every table below ends on its fin's last column, so t never goes past 1.
template <std::size_t K>
constexpr MeshPosition Along(const FinKey (&k)[K], int c) {
    std::size_t i = 0;
    while (i + 2 < K && k[i + 1].column <= c) ++i;
    const FinKey& p1 = k[i];
    const FinKey& p2 = k[i + 1];
    const FinKey& p0 = i > 0 ? k[i - 1] : p1;
    const FinKey& p3 = i + 2 < K ? k[i + 2] : p2;
    // Example: kPectoralBase at column 28 has t = 28 / 35 = 0.8. With both end keys repeated, the
    // blend reduces to b + (d - b)(0.5t + 1.5t² - t³) = b + 0.848(d - b), so x = -0.29 + 0.02 ×
    // 0.848 ≈ -0.273.
    const float t = static_cast<float>(c - p1.column) / static_cast<float>(p2.column - p1.column);
    const auto blend = [t](float a, float b, float d, float e) {
        return 0.5f * (2 * b + (d - a) * t + (2 * a - 5 * b + 4 * d - e) * t * t + (3 * b - a - 3 * d + e) * t * t * t);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y), blend(p0.z, p1.z, p2.z, p3.z)};
}

// at[c][0] is the base and at[c][1] the outline of column c, the two rows of a fin's MeshGrid<C,
// 2>.
template <std::size_t C>
struct FinShape {
    MeshPosition at[C][2];
};

// A fin of C columns from its base to its outline; `share` consecutive
// columns share one base point (a fan on a short root).
template <std::size_t C, std::size_t B, std::size_t O>
constexpr FinShape<C> Fan(const FinKey (&base)[B], const FinKey (&outline)[O], int share = 1) {
    // share rounds the base column down to a multiple of share. With 7, as for the pectoral fin,
    // columns 0 to 6 root at base column 0, columns 7 to 13 at 7, and column 35 alone at 35, while
    // every outline point keeps its own column.
    FinShape<C> f{};
    for (std::size_t c = 0; c < C; ++c) {
        const int column = static_cast<int>(c);
        f.at[c][0] = Along(base, column / share * share);
        f.at[c][1] = Along(outline, column);
    }
    return f;
}

// The spiny dorsal fin: a spine tip on every even column, the membrane's
// notch behind it, the spines tallest at the third and fourth.
constexpr FinKey kDorsalBase[] = {
    {0, -0.275f, -0.002f, 0.244f}, {6, -0.183f, -0.002f, 0.251f}, {12, -0.091f, -0.002f, 0.232f},
    {17, -0.014f, -0.002f, 0.194f}};
// One height per spine pair: column c reads kSpine[c / 2], at full height on even columns and half
// height on odd ones. The final 0 closes the fin at columns 16 and 17.
constexpr float kSpine[9] = {0.044f, 0.05f, 0.053f, 0.052f, 0.047f, 0.041f, 0.035f, 0.03f, 0.0f};

// Builds eighteen columns, one for each entry of kDorsalStations and of the dorsal wave.
constexpr FinShape<18> SpinyFin() {
    FinShape<18> f{};
    for (int c = 0; c < 18; ++c) {
        const MeshPosition b = Along(kDorsalBase, c);
        // Column 4 rises 0.053 and column 5, the notch behind it, 0.0265.
        const float h = kSpine[c / 2] * (c % 2 == 0 ? 1.0f : 0.5f);
        f.at[c][0] = b;
        // Each outline point sits 0.003 above its height and leans back, by 0.014 at a spine tip
        // and 0.006 at a notch, at one y for all columns.
        f.at[c][1] = {b.x + (c % 2 == 0 ? 0.014f : 0.006f), -0.005f, b.z + h + 0.003f};
    }
    return f;
}

// Thirty-two columns, matching the second-dorsal wave whose last five values Animate holds still.
constexpr FinKey kSecondDorsalBase[] = {
    {0, -0.043f, -0.002f, 0.207f}, {10, 0.02f, -0.002f, 0.181f}, {20, 0.11f, -0.002f, 0.131f},
    {31, 0.19f, -0.002f, 0.083f}};
// The last key lies 0.076 behind and 0.036 below the base's last key, so the fin's rear edge
// slants back and down.
constexpr FinKey kSecondDorsalOutline[] = {
    {0, -0.036f, -0.006f, 0.212f}, {8, 0.035f, -0.006f, 0.213f}, {16, 0.105f, -0.006f, 0.19f},
    {24, 0.185f, -0.006f, 0.15f},  {28, 0.232f, -0.006f, 0.108f}, {31, 0.266f, -0.006f, 0.047f}};

// A rounded fan on a short root just behind the gill cover.
constexpr FinKey kPectoralBase[] = {{0, -0.29f, -0.1f, 0.026f}, {35, -0.27f, -0.1f, -0.04f}};
// The outline starts beside the root's top, runs out and back toward the tail to its widest point
// at column 20 (y -0.231), and returns to the root's foot at column 35.
constexpr FinKey kPectoralOutline[] = {
    {0, -0.287f, -0.108f, 0.04f},   {6, -0.222f, -0.16f, 0.068f},   {14, -0.14f, -0.21f, 0.044f},
    {20, -0.099f, -0.231f, -0.012f}, {27, -0.116f, -0.216f, -0.086f}, {32, -0.182f, -0.17f, -0.143f},
    {35, -0.262f, -0.116f, -0.062f}};

// With share 8 in kPelvicFin, the 32 columns root only at base columns 0, 8, 16 and 24.
constexpr FinKey kPelvicBase[] = {{0, -0.272f, -0.018f, -0.16f}, {31, -0.222f, -0.04f, -0.165f}};
// The fin is longest at columns 16 to 20, where the outline reaches z -0.29 and x about -0.06,
// well behind the root.
constexpr FinKey kPelvicOutline[] = {
    {0, -0.281f, -0.011f, -0.172f}, {8, -0.222f, -0.04f, -0.245f}, {16, -0.112f, -0.074f, -0.288f},
    {20, -0.056f, -0.098f, -0.29f}, {25, -0.09f, -0.09f, -0.258f},  {31, -0.2f, -0.058f, -0.19f}};

// Thirty-eight columns; Draw feeds them from anal[10] onward, so the 48-value wave lines up with
// them column for column.
constexpr FinKey kAnalBase[] = {
    {0, -0.007f, 0.002f, -0.153f}, {12, 0.05f, 0.002f, -0.131f}, {25, 0.12f, 0.002f, -0.093f},
    {37, 0.19f, 0.002f, -0.059f}};
// The fin is deepest at column 15 (z -0.185), and its rear tip at column 37 trails to x 0.282,
// past the base's end at 0.19.
constexpr FinKey kAnalOutline[] = {
    {0, -0.002f, 0.007f, -0.16f}, {5, 0.03f, 0.007f, -0.176f},  {15, 0.1f, 0.007f, -0.185f},
    {27, 0.19f, 0.007f, -0.168f}, {33, 0.25f, 0.007f, -0.118f}, {37, 0.282f, 0.007f, -0.045f}};

// The rounded tail: its root along the tail root, its outline from the
// lower corner by the root round to the upper one.
constexpr FinKey kTailBase[] = {{0, 0.262f, -0.002f, -0.032f}, {45, 0.242f, -0.002f, 0.012f},
                                {89, 0.262f, -0.002f, 0.058f}};
// The keys at columns 5 and 85 mark the lower and upper corners of the rounded edge. DrawTailFin
// sways columns 5 to 85 with station 30 and the rest with station 29.
constexpr FinKey kTailOutline[] = {
    {0, 0.272f, -0.004f, -0.038f}, {5, 0.33f, -0.004f, -0.099f},  {15, 0.39f, -0.004f, -0.094f},
    {28, 0.432f, -0.004f, -0.06f}, {45, 0.447f, -0.004f, 0.014f}, {62, 0.436f, -0.004f, 0.085f},
    {75, 0.4f, -0.004f, 0.12f},    {85, 0.345f, -0.004f, 0.127f}, {89, 0.275f, -0.004f, 0.062f}};

// A unit normal (0.6² + 0.8² = 1), tilted down and out on the -y side; both paired fins share it.
constexpr MeshNormal kPairedFin{0.0f, -0.6f, 0.8f};
// Used only by the anal fin; the other median fins take kMidplane.
constexpr MeshNormal kPlusY{0.0f, 1.0f, 0.0f};

}  // namespace

// 31 columns (the face, 29 stations and the tail root), one per body segment, and 7 rows from the
// ring.
const MeshGrid<31, 7> kBody = Loft(kBodyHead, kBodyColumns, kBodyTail, kBodyRing, kSideView);
// The jaws reuse kSideView, so their skin lands on the same side view as the body's.
const MeshGrid<7, 5> kUpperJaw = Textured(kUpperJawShape, kSideView);
const MeshGrid<6, 3> kLowerJaw = Textured(kLowerJawShape, kSideView);
// The projection spans the base from column 0 to column 17, and z from the base's lowest point up
// to about the tallest spine tip.
const MeshGrid<18, 2> kDorsalFin =
    Textured(SpinyFin().at, kMidplane, Project(skin::kDorsal, {Axis::X, -0.275f, -0.014f}, {Axis::Z, 0.194f, 0.305f}));
const MeshGrid<32, 2> kSecondDorsalFin = Textured(Fan<32>(kSecondDorsalBase, kSecondDorsalOutline).at, kMidplane,
                                                  Project(skin::kSecondDorsal, {Axis::X, -0.043f, 0.266f},
                                                          {Axis::Z, 0.044f, 0.213f}));
// The projection's box bounds the outline keys, x -0.293 to -0.098 and z -0.145 to 0.069, just
// outside the extreme keys.
const MeshGrid<36, 2> kPectoralFin =
    Textured(Fan<36>(kPectoralBase, kPectoralOutline, 7).at, kPairedFin,
             Project(skin::kPectoral, {Axis::X, -0.293f, -0.098f}, {Axis::Z, -0.145f, 0.069f}));
const MeshGrid<32, 2> kPelvicFin =
    Textured(Fan<32>(kPelvicBase, kPelvicOutline, 8).at, kPairedFin,
             Project(skin::kPelvic, {Axis::X, -0.281f, -0.053f}, {Axis::Z, -0.293f, -0.158f}));
const MeshGrid<38, 2> kAnalFin = Textured(Fan<38>(kAnalBase, kAnalOutline).at, kPlusY,
                                          Project(skin::kAnal, {Axis::X, -0.007f, 0.282f}, {Axis::Z, -0.185f, -0.041f}));
const MeshGrid<90, 2> kTailFin = Textured(Fan<90>(kTailBase, kTailOutline).at, kMidplane,
                                          Project(skin::kTail, {Axis::X, 0.242f, 0.447f}, {Axis::Z, -0.101f, 0.129f}));
// Nine columns run round the eye (the last repeats the first) and four rows run out to the apex,
// all projected onto the eye's skin square.
const MeshGrid<9, 4> kEye =
    Textured(kEyeShape, Project(skin::kEye, {Axis::X, -0.435f, -0.372f}, {Axis::Z, 0.033f, 0.095f}));

// The station each dorsal column bends with, from 7 to 18 along the back. The columns go in pairs,
// so each spine and its notch bend together.
const float kDorsalStations[18] = {7, 7, 9, 9, 10, 10, 11, 11, 13, 13, 14, 14, 16, 16, 17, 17, 18, 18};
// Stations 17 to 26, one per second-dorsal column.
const float kSecondDorsalStations[32] = {17, 17, 18, 18, 18, 18, 19, 19, 20, 20, 20, 20, 21, 21, 22, 22,
                                         22, 22, 23, 23, 23, 23, 24, 24, 24, 24, 25, 25, 25, 25, 26, 26};
// Stations 17 to 25 for the 38 anal columns, under the same stretch of body as the second dorsal
// fin.
const float kAnalStations[38] = {17, 17, 18, 18, 18, 19, 19, 19, 19, 19, 19, 20, 20, 20, 21, 21, 21, 21, 21,
                                 21, 22, 22, 22, 22, 22, 22, 23, 23, 23, 23, 23, 23, 24, 24, 24, 25, 25, 25};

}  // namespace FishModel09Mesh
