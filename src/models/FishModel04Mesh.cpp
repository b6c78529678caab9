#include "models/FishModel04Mesh.h"

// Each point: position at size 1, normal of the stored (-y) side, skin coordinate.

namespace FishModel04Mesh {

// The body, side -y: one row per column (column j on segment j), from the dorsal
// line down to the ventral line. The +y side mirrors it.
constexpr MeshVertex kBodyShape[12][5] = {
    {  // column 0
        {-0.4470f, 0.0000f, 0.0730f, -0.5563f, -0.6278f, 0.5444f},  // dorsal line
        {-0.4310f, -0.0610f, 0.0190f, -0.5886f, -0.7542f, 0.2910f},  // upper flank
        {-0.4130f, -0.0740f, -0.0500f, -0.4474f, -0.8862f, -0.1201f},  // widest line
        {-0.4050f, -0.0580f, -0.1000f, -0.9366f, -0.1680f, -0.3074f},  // lower flank
        {-0.4010f, 0.0000f, -0.1270f, -0.9964f, 0.0323f, -0.0782f},  // ventral line
    },
    {  // column 1
        {-0.4010f, 0.0000f, 0.1200f, -0.6328f, -0.4375f, 0.6388f},  // dorsal line
        {-0.3890f, -0.0683f, 0.0851f, -0.5400f, -0.7447f, 0.3923f},  // upper flank
        {-0.3810f, -0.0930f, -0.0290f, -0.2816f, -0.9595f, 0.0000f},  // widest line
        {-0.3890f, -0.0683f, -0.1431f, -0.4544f, -0.7768f, -0.4360f},  // lower flank
        {-0.3970f, 0.0000f, -0.1780f, -0.6625f, -0.4008f, -0.6328f},  // ventral line
    },
    {  // column 2
        {-0.3410f, 0.0000f, 0.1780f, -0.5173f, -0.4940f, 0.6989f},  // dorsal line
        {-0.3290f, -0.0741f, 0.1345f, -0.3232f, -0.8458f, 0.4245f},  // upper flank
        {-0.3210f, -0.1010f, -0.0080f, -0.0941f, -0.9956f, 0.0000f},  // widest line
        {-0.3290f, -0.0741f, -0.1505f, -0.1272f, -0.8762f, -0.4649f},  // lower flank
        {-0.3370f, 0.0000f, -0.1940f, -0.2161f, -0.5115f, -0.8316f},  // ventral line
    },
    {  // column 3
        {-0.2740f, 0.0000f, 0.2140f, -0.3346f, -0.5471f, 0.7673f},  // dorsal line
        {-0.2620f, -0.0771f, 0.1643f, -0.1704f, -0.8897f, 0.4236f},  // upper flank
        {-0.2540f, -0.1050f, 0.0015f, -0.0226f, -0.9997f, 0.0000f},  // widest line
        {-0.2620f, -0.0771f, -0.1613f, -0.0508f, -0.8969f, -0.4393f},  // lower flank
        {-0.2700f, 0.0000f, -0.2110f, -0.1245f, -0.5470f, -0.8278f},  // ventral line
    },
    {  // column 4
        {-0.2080f, 0.0000f, 0.2360f, -0.1432f, -0.5770f, 0.8041f},  // dorsal line
        {-0.1960f, -0.0763f, 0.1834f, -0.0384f, -0.9083f, 0.4164f},  // upper flank
        {-0.1880f, -0.1040f, 0.0110f, 0.0411f, -0.9992f, 0.0000f},  // widest line
        {-0.1960f, -0.0763f, -0.1614f, 0.0387f, -0.9060f, -0.4215f},  // lower flank
        {-0.2040f, 0.0000f, -0.2140f, 0.0056f, -0.5673f, -0.8235f},  // ventral line
    },
    {  // column 5
        {-0.1280f, 0.0000f, 0.2400f, 0.0519f, -0.5803f, 0.8128f},  // dorsal line
        {-0.1160f, -0.0727f, 0.1874f, 0.0646f, -0.9113f, 0.4067f},  // upper flank
        {-0.1080f, -0.0990f, 0.0150f, 0.0637f, -0.9980f, 0.0000f},  // widest line
        {-0.1160f, -0.0727f, -0.1574f, 0.0474f, -0.9130f, -0.4051f},  // lower flank
        {-0.1240f, 0.0000f, -0.2100f, 0.0172f, -0.5854f, -0.8106f},  // ventral line
    },
    {  // column 6
        {-0.0200f, 0.0000f, 0.2240f, 0.1941f, -0.5673f, 0.8003f},  // dorsal line
        {-0.0080f, -0.0675f, 0.1732f, 0.1615f, -0.9032f, 0.3978f},  // upper flank
        {0.0000f, -0.0920f, 0.0070f, 0.1228f, -0.9924f, 0.0000f},  // widest line
        {-0.0080f, -0.0675f, -0.1592f, 0.1147f, -0.9115f, -0.3949f},  // lower flank
        {-0.0160f, 0.0000f, -0.2100f, 0.0991f, -0.5905f, -0.8009f},  // ventral line
    },
    {  // column 7
        {0.0740f, 0.0000f, 0.1910f, 0.3861f, -0.5275f, 0.7567f},  // dorsal line
        {0.0860f, -0.0543f, 0.1470f, 0.2810f, -0.8824f, 0.3772f},  // upper flank
        {0.0940f, -0.0740f, 0.0030f, 0.2063f, -0.9785f, 0.0000f},  // widest line
        {0.0860f, -0.0543f, -0.1410f, 0.3032f, -0.8776f, -0.3713f},  // lower flank
        {0.0780f, 0.0000f, -0.1850f, 0.4240f, -0.5314f, -0.7333f},  // ventral line
    },
    {  // column 8
        {0.1270f, 0.0000f, 0.1490f, 0.6508f, -0.3189f, 0.6891f},  // dorsal line
        {0.1390f, -0.0448f, 0.1169f, 0.4488f, -0.7902f, 0.4174f},  // upper flank
        {0.1470f, -0.0610f, 0.0120f, 0.2341f, -0.9722f, 0.0000f},  // widest line
        {0.1390f, -0.0448f, -0.0929f, 0.3898f, -0.8235f, -0.4122f},  // lower flank
        {0.1310f, 0.0000f, -0.1250f, 0.5683f, -0.4094f, -0.7137f},  // ventral line
    },
    {  // column 9
        {0.1820f, 0.0000f, 0.0890f, 0.5438f, -0.3033f, 0.7825f},  // dorsal line
        {0.1940f, -0.0352f, 0.0670f, 0.4072f, -0.7754f, 0.4826f},  // upper flank
        {0.2020f, -0.0480f, -0.0050f, 0.2309f, -0.9730f, 0.0000f},  // widest line
        {0.1940f, -0.0352f, -0.0770f, 0.2840f, -0.8335f, -0.4740f},  // lower flank
        {0.1860f, 0.0000f, -0.0990f, 0.3509f, -0.4373f, -0.8281f},  // ventral line
    },
    {  // column 10
        {0.2450f, 0.0000f, 0.0670f, 0.1093f, -0.5248f, 0.8442f},  // dorsal line
        {0.2570f, -0.0242f, 0.0504f, 0.2475f, -0.8501f, 0.4648f},  // upper flank
        {0.2650f, -0.0330f, -0.0040f, 0.3029f, -0.9530f, 0.0000f},  // widest line
        {0.2570f, -0.0242f, -0.0584f, 0.2595f, -0.8521f, -0.4545f},  // lower flank
        {0.2490f, 0.0000f, -0.0750f, 0.1365f, -0.5293f, -0.8374f},  // ventral line
    },
    {  // column 11
        {0.3210f, 0.0000f, 0.0710f, 0.0000f, -1.0000f, 0.0000f},  // dorsal line
        {0.3400f, 0.0000f, 0.0537f, 0.2738f, -0.9545f, 0.1184f},  // upper flank
        {0.3530f, 0.0000f, -0.0030f, 0.3511f, -0.9363f, 0.0000f},  // widest line
        {0.3400f, 0.0000f, -0.0597f, 0.2764f, -0.9536f, -0.1195f},  // lower flank
        {0.3210f, 0.0000f, -0.0770f, 0.0000f, -1.0000f, 0.0000f},  // ventral line
    },
};
const MeshGrid<12, 5> kBody = Textured(kBodyShape, SkinMap{{1.15874f, 0.0f, 0.0f, 0.58523f}, {0.0f, 0.0f, 1.15874f, 1.25453f}});

// The upper jaw, side -y, from the snout tip back to body column 0 (rows 0 to 2).
constexpr MeshVertex kUpperJawShape[6][3] = {
    {  // column 0
        {-0.4880f, 0.0000f, -0.0050f, 0.0000f, -1.0000f, 0.0000f},  // dorsal line
        {-0.4940f, 0.0000f, -0.0120f, -0.7925f, -0.2431f, 0.5594f},  // upper side
        {-0.5000f, 0.0000f, -0.0220f, -0.7599f, -0.4634f, 0.4559f},  // mouth line
    },
    {  // column 1
        {-0.4798f, 0.0000f, 0.0165f, -0.8824f, -0.2689f, 0.3862f},  // dorsal line
        {-0.4814f, -0.0268f, -0.0058f, -0.8432f, -0.3991f, 0.3603f},  // upper side
        {-0.4826f, -0.0325f, -0.0261f, -0.7895f, -0.5769f, 0.2095f},  // mouth line
    },
    {  // column 2
        {-0.4716f, 0.0000f, 0.0325f, -0.8104f, -0.3884f, 0.4385f},  // dorsal line
        {-0.4688f, -0.0421f, 0.0004f, -0.7472f, -0.5536f, 0.3677f},  // upper side
        {-0.4652f, -0.0510f, -0.0313f, -0.6361f, -0.7584f, 0.1420f},  // mouth line
    },
    {  // column 3
        {-0.4634f, 0.0000f, 0.0468f, -0.7680f, -0.4521f, 0.4535f},  // dorsal line
        {-0.4562f, -0.0526f, 0.0066f, -0.6365f, -0.6666f, 0.3881f},  // upper side
        {-0.4478f, -0.0638f, -0.0372f, -0.4666f, -0.8742f, 0.1343f},  // mouth line
    },
    {  // column 4
        {-0.4552f, 0.0000f, 0.0602f, -0.7283f, -0.5112f, 0.4564f},  // dorsal line
        {-0.4436f, -0.0589f, 0.0128f, -0.4673f, -0.7762f, 0.4232f},  // upper side
        {-0.4304f, -0.0714f, -0.0434f, -0.2219f, -0.9614f, 0.1625f},  // mouth line
    },
    {  // column 5
        {-0.4470f, 0.0000f, 0.0730f, -0.6893f, -0.5731f, 0.4432f},  // dorsal line
        {-0.4310f, -0.0610f, 0.0190f, -0.3439f, -0.8436f, 0.4124f},  // upper side
        {-0.4130f, -0.0740f, -0.0500f, -0.0824f, -0.9831f, 0.1637f},  // mouth line
    },
};
const MeshGrid<6, 3> kUpperJaw = Textured(kUpperJawShape, SkinMap{{1.15874f, 0.0f, 0.0f, 0.58523f}, {0.0f, 0.0f, 1.15874f, 1.25453f}});

// The lower jaw, side -y, from the chin back to body column 0 (rows 2 to 4).
constexpr MeshVertex kLowerJawShape[6][3] = {
    {  // column 0
        {-0.4970f, 0.0000f, 0.0040f, -0.8319f, -0.5326f, 0.1560f},  // mouth line
        {-0.5000f, 0.0000f, -0.0120f, -0.8018f, -0.5976f, 0.0000f},  // lower side
        {-0.4970f, 0.0000f, -0.0180f, 0.0000f, -1.0000f, 0.0000f},  // ventral line
    },
    {  // column 1
        {-0.4802f, -0.0294f, -0.0068f, -0.8266f, -0.5597f, -0.0590f},  // mouth line
        {-0.4810f, -0.0255f, -0.0327f, -0.8251f, -0.4253f, -0.3719f},  // lower side
        {-0.4778f, 0.0000f, -0.0458f, -0.7759f, -0.2082f, -0.5956f},  // ventral line
    },
    {  // column 2
        {-0.4634f, -0.0473f, -0.0176f, -0.7299f, -0.6599f, -0.1782f},  // mouth line
        {-0.4620f, -0.0400f, -0.0506f, -0.7439f, -0.4504f, -0.4937f},  // lower side
        {-0.4586f, 0.0000f, -0.0680f, -0.7262f, -0.2222f, -0.6507f},  // ventral line
    },
    {  // column 3
        {-0.4466f, -0.0607f, -0.0284f, -0.6909f, -0.6786f, -0.2494f},  // mouth line
        {-0.4430f, -0.0500f, -0.0676f, -0.6863f, -0.4694f, -0.5556f},  // lower side
        {-0.4394f, 0.0000f, -0.0886f, -0.7029f, -0.2323f, -0.6723f},  // ventral line
    },
    {  // column 4
        {-0.4304f, -0.0714f, -0.0434f, -0.5381f, -0.7560f, -0.3728f},  // mouth line
        {-0.4240f, -0.0560f, -0.0840f, -0.6278f, -0.4716f, -0.6193f},  // lower side
        {-0.4202f, 0.0000f, -0.1082f, -0.6847f, -0.2493f, -0.6849f},  // ventral line
    },
    {  // column 5
        {-0.4130f, -0.0740f, -0.0500f, -0.2586f, -0.9073f, -0.3317f},  // mouth line
        {-0.4050f, -0.0580f, -0.1000f, -0.5734f, -0.5442f, -0.6124f},  // lower side
        {-0.4010f, 0.0000f, -0.1270f, -0.6736f, -0.2732f, -0.6868f},  // ventral line
    },
};
const MeshGrid<6, 3> kLowerJaw = Textured(kLowerJawShape, SkinMap{{1.15874f, 0.0f, 0.0f, 0.58523f}, {0.0f, 0.0f, 1.15874f, 1.25453f}});

}  // namespace FishModel04Mesh
